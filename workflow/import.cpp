// The texts are decoded from UTF-8 here by hand: the rule and the field widths are judged per character before
// the conversion to windows-1251, which turns a character it lacks into "?" (a character the rule would pass),
// and the standard library offers no decoder that is not deprecated.
#include "workflow/import.h"

#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"

#include <string_view>
#include <unordered_set>

namespace workflow {

using messages::MessageId;
using messages::Outcome;
using records::Field;
using records::FileError;
using records::Folder;

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of UTF-8 text; a byte that does not begin a well-formed sequence is one U+FFFD.
std::u32string decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2, cp = b & 0x1Fu, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, cp = b & 0x0Fu, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, cp = b & 0x07u, least = 0x10000;
        }
        bool ok = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            ok = (c & 0xC0u) == 0x80u;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out += ok ? cp : kReplacement;
        i += ok ? length : 1;
    }
    return out;
}

// Spaces trimmed at both ends when asked; CR LF, a lone CR and a lone LF all become CR LF, as a box stores a line
// break.
std::u32string as_typed(std::u32string_view text, Spaces spaces) {
    while (spaces == Spaces::Trimmed && !text.empty() && text.front() == U' ') {
        text.remove_prefix(1);
    }
    while (spaces == Spaces::Trimmed && !text.empty() && text.back() == U' ') {
        text.remove_suffix(1);
    }
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' || text[i] == U'\n') {
            out += U"\r\n";
            if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

bool keeps_rule(std::u32string_view text, bool multi_line) {
    for (const char32_t c : text) {
        const bool line_break = c == U'\r' || c == U'\n' || c == U'\t';
        if (c >= 0x80 || c == 0x7F || (c < 0x20 && !(multi_line && line_break))) {
            return false;
        }
    }
    return true;
}

} // namespace

TypedContact typed_contact(const std::array<std::string, 6>& utf8, Spaces spaces) {
    TypedContact typed;
    for (const Field f : records::kCardFields) {
        const auto i = static_cast<std::size_t>(f);
        std::u32string text = as_typed(decode(utf8[i]), spaces);
        const std::size_t width = records::field_width(f);
        if (text.size() > width) {
            typed.longer[i] = true;
            // A line break is two characters stored and goes whole, as the Other box cuts a paste.
            const bool splits_break = text[width - 1] == U'\r' && text[width] == U'\n';
            text.resize(splits_break ? width - 1 : width);
        }
        if (!keeps_rule(text, f == Field::Other)) {
            typed.outside_rule = true;
        }
        typed.texts[i] = records::cp1251::encode(text);
    }
    return typed;
}

messages::Message too_long(Field field) {
    constexpr std::array<MessageId, 6> ids = {MessageId::NameTooLong,   MessageId::Email1TooLong,
                                              MessageId::Email2TooLong, MessageId::IcqTooLong,
                                              MessageId::WmidTooLong,   MessageId::OtherTooLong};
    return {.id = ids[static_cast<std::size_t>(field)],
            .number = static_cast<std::int64_t>(records::field_width(field))};
}

std::int64_t ImportPlan::registering() const {
    std::int64_t n = 0;
    for (const auto& c : contacts) {
        n += c.registers ? 1 : 0;
    }
    return n;
}

namespace {

// What the registrations will meet: the names in the base, where its next record goes, the free package numbers.
class Registrations {
public:
    Registrations(const Folder& folder, int level, std::string_view base) : folder_(folder), level_(level) {
        for (std::size_t at = 0; at + records::kClientRecord <= base.size(); at += records::kClientRecord) {
            const records::ClientRecordView record(base.data() + at);
            names_.emplace(records::trim_spaces(record.stored_name()));
        }
        // As ClientBase::free_slot: a partial last record of half a record or more counts as a record.
        position_ = static_cast<std::int64_t>(
            records::round_half_even(static_cast<double>(base.size()) / records::kClientRecord + 1.0));
    }

    bool name_taken(const records::StoredText& name) const { return names_.contains(name.bytes()); }
    bool base_full() const { return position_ > records::kMaxClients; }

    std::string take(const records::StoredText& name) {
        names_.insert(name.bytes());
        ++position_;
        while (records::is_present(folder_, records::package_path(level_, package_))) {
            ++package_;
        }
        return records::package_path(level_, package_++);
    }

private:
    const Folder& folder_;
    int level_;
    std::unordered_set<std::string> names_;
    std::int64_t position_ = 1;
    long long package_ = 1;
};

std::optional<messages::Message> refusal(const TypedContact& typed, const Registrations& registrations) {
    const auto& name = typed.texts[static_cast<std::size_t>(Field::Name)];
    if (name.empty()) {
        return messages::Message{.id = MessageId::EnterName};
    }
    for (const Field f : {Field::Name, Field::Email1, Field::Email2, Field::ICQ, Field::WMID}) {
        if (typed.longer[static_cast<std::size_t>(f)]) {
            return too_long(f);
        }
    }
    if (typed.outside_rule) {
        return messages::Message{.id = MessageId::BadCharacters};
    }
    if (registrations.name_taken(name)) {
        return messages::Message{.id = MessageId::NameTaken};
    }
    if (registrations.base_full()) {
        return messages::Message{.id = MessageId::BaseFull, .number = records::kMaxClients};
    }
    return std::nullopt;
}

} // namespace

messages::Result<std::vector<int>> import_levels(const Folder& folder) {
    try {
        return {.value = records::held_levels(folder), .failure = Outcome::nothing()};
    } catch (const FileError& error) {
        return {.value = {}, .failure = Outcome::failed(error.message())};
    }
}

ImportPlan plan_import(const Folder& folder, int level, const std::vector<ImportContact>& contacts) {
    ImportPlan plan;
    plan.level = level;
    try {
        if (level < records::kLowestLevel || level > records::kHighestLevel || !records::level_held(folder, level)) {
            plan.failure = Outcome::refused({.id = MessageId::LevelNotHeld, .number = level});
            return plan;
        }
        Registrations registrations(folder, level, records::read_client_base_bytes(folder).bytes);
        plan.contacts.reserve(contacts.size());
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            const TypedContact typed = typed_contact(contacts[i].texts);
            PlannedContact& planned = plan.contacts.emplace_back();
            planned.number = static_cast<std::int64_t>(i) + 1;
            planned.line = contacts[i].line;
            planned.typed = typed.texts;
            planned.message = refusal(typed, registrations);
            if (planned.message) {
                continue;
            }
            planned.registers = true;
            planned.package = registrations.take(typed.texts[static_cast<std::size_t>(Field::Name)]);
            if (typed.longer[static_cast<std::size_t>(Field::Other)]) {
                planned.message = messages::Message{
                    .id = MessageId::OtherCut, .number = static_cast<std::int64_t>(records::field_width(Field::Other))};
            }
        }
    } catch (const FileError& error) {
        plan.contacts.clear();
        plan.failure = Outcome::failed(error.message());
    }
    return plan;
}

ImportReport run_import(const Folder& folder, Session& session, const ImportPlan& plan,
                        const ImportProgress& progress) {
    ImportReport report;
    report.outcomes.resize(plan.contacts.size());
    Session at_level = session;
    at_level.working_level = static_cast<std::int16_t>(plan.level);
    for (std::size_t i = 0; i < plan.contacts.size(); ++i) {
        const PlannedContact& contact = plan.contacts[i];
        Outcome& outcome = report.outcomes[i];
        outcome = contact.registers ? register_client(folder, at_level, contact.typed)
                                    : Outcome::refused(contact.message.value_or(messages::Message{}));
        if (outcome.kind == Outcome::Kind::Done) {
            ++report.registered;
        } else if (outcome.kind == Outcome::Kind::Refused) {
            ++report.refused;
        } else if (outcome.kind == Outcome::Kind::Failed) {
            report.failure = outcome;
            break;
        }
        if (progress && !progress(i + 1) && i + 1 < plan.contacts.size()) {
            report.stopped = true;
            break;
        }
    }
    if (report.registered > 0) {
        const RefreshResult refreshed = refresh(folder, at_level);
        session.own_card = at_level.own_card;
        report.notices = refreshed.notices;
        if (refreshed.failure.kind == Outcome::Kind::Failed && report.failure.kind != Outcome::Kind::Failed) {
            report.failure = refreshed.failure;
        }
    }
    return report;
}

} // namespace workflow
