// The command line's sources hold no word of any language and choose no language: every word it prints comes from
// the catalogue, in the language the catalogue is asked for. A Cyrillic letter in a source there, or a comparison
// with a language, is a word or a choice that has escaped the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> sources() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LADDERWISE_CLI_SOURCES)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line of the first Cyrillic letter (U+0400 to U+052F, lead bytes D0 to D4 in UTF-8), or 0.
int first_cyrillic_line(const std::string& text) {
    int line = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD4 && (next & 0xC0) == 0x80) {
            return line;
        }
        line += text[i] == '\n' ? 1 : 0;
    }
    return 0;
}

} // namespace

TEST(CommandLineSources, HoldNoWordOfAnyLanguage) {
    const auto files = sources();
    ASSERT_FALSE(files.empty()) << LADDERWISE_CLI_SOURCES;
    for (const auto& file : files) {
        EXPECT_EQ(first_cyrillic_line(read(file)), 0) << file << ": a Cyrillic letter on this line";
    }
}

TEST(CommandLineSources, ChooseNoLanguage) {
    for (const auto& file : sources()) {
        const std::string text = read(file);
        for (const char* choice : {"Language::Russian", "Language::English"}) {
            EXPECT_EQ(text.find(choice), std::string::npos) << file << " names " << choice;
        }
    }
}

TEST(CommandLineSources, TheCheckFindsALetter) {
    EXPECT_EQ(first_cyrillic_line("int a;\n// plain\n"), 0);
    EXPECT_EQ(first_cyrillic_line("int a;\nauto s = \"\xD0\x94\xD0\xB0\";\n"), 2); // "Да"
    EXPECT_EQ(first_cyrillic_line("\xC3\xA9t\xC3\xA9"), 0);                        // "été": Latin, not a word here
}
