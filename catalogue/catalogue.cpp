// The machinery of the words: a language's pattern for a message or a phrase, the one fallback for a word a
// language lacks, the filling of "{path}", "{number}", "{reason}" and "{entry}", and a message's lines. The words
// themselves are in one file per language (catalogue/tables.h).
#include "catalogue/catalogue.h"
#include "catalogue/phrases.h"
#include "catalogue/tables.h"

#include <string_view>

namespace catalogue {

using messages::MessageId;

namespace {

// Russian, the language of the program's sources and the one that has every word, stands in for any word another
// language lacks: the one rule for it, for the messages and the phrases alike.
template <typename Key> std::string_view pattern(Key key, Language language) {
    const std::string_view own = tables::own(key, language);
    return own.empty() ? tables::russian(key) : own;
}

// The arguments of a message in the places of its pattern's placeholders.
std::string fill_message(std::string_view pattern, const messages::Message& arguments) {
    return fill(pattern, {{"{path}", arguments.path},
                          {"{number}", std::to_string(arguments.number)},
                          {"{reason}", arguments.reason},
                          {"{entry}", arguments.entry}});
}

} // namespace

std::vector<std::string> lines(const messages::Message& message, Language language) {
    std::vector<std::string> out{fill_message(pattern(message.id, language), message)};
    // Each detail on a line of its own, its file first when its own words leave the file out (as a check's
    // findings do).
    for (const messages::Message& detail : message.details) {
        std::vector<std::string> under = lines(detail, language);
        if (!detail.path.empty() && pattern(detail.id, language).find("{path}") == std::string_view::npos) {
            under.front().insert(0, detail.path + ": ");
        }
        out.insert(out.end(), under.begin(), under.end());
    }
    return out;
}

std::string text(const messages::Message& message, Language language) {
    const std::vector<std::string> all = lines(message, language);
    std::string words = all.front();
    for (std::size_t i = 1; i < all.size(); ++i) {
        words += "\n" + all[i];
    }
    return words;
}

std::string text(Phrase phrase, Language language) {
    return fill_message(pattern(phrase, language), {});
}

std::string text(Phrase phrase, const messages::Message& arguments, Language language) {
    return fill_message(pattern(phrase, language), arguments);
}

std::string fill(std::string_view text, const std::map<std::string, std::string>& values) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto open = text.find('{');
        out.append(text.substr(0, open));
        if (open == std::string_view::npos) {
            break;
        }
        text.remove_prefix(open);
        const auto close = text.find('}');
        const auto found =
            close == std::string_view::npos ? values.end() : values.find(std::string(text.substr(0, close + 1)));
        if (found != values.end()) {
            out += found->second;
            text.remove_prefix(close + 1);
        } else {
            out += '{';
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace catalogue
