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

// One pass over the pattern: an argument's own text is never searched for placeholders.
std::string fill(std::string_view pattern, const messages::Message& arguments) {
    std::string out;
    out.reserve(pattern.size() + arguments.path.size() + arguments.reason.size() + arguments.entry.size());
    while (!pattern.empty()) {
        const auto open = pattern.find('{');
        out.append(pattern.substr(0, open));
        if (open == std::string_view::npos) {
            break;
        }
        pattern.remove_prefix(open);
        if (pattern.starts_with("{path}")) {
            out += arguments.path;
            pattern.remove_prefix(6);
        } else if (pattern.starts_with("{number}")) {
            out += std::to_string(arguments.number);
            pattern.remove_prefix(8);
        } else if (pattern.starts_with("{reason}")) {
            out += arguments.reason;
            pattern.remove_prefix(8);
        } else if (pattern.starts_with("{entry}")) {
            out += arguments.entry;
            pattern.remove_prefix(7);
        } else {
            out += '{';
            pattern.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> lines(const messages::Message& message, Language language) {
    std::vector<std::string> out{fill(pattern(message.id, language), message)};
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
    return fill(pattern(phrase, language), {});
}

std::string text(Phrase phrase, const messages::Message& arguments, Language language) {
    return fill(pattern(phrase, language), arguments);
}

} // namespace catalogue
