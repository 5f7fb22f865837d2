// The texts are decoded from UTF-8 here by hand: the rule and the field widths are judged per character before
// the conversion to windows-1251, which turns a character it lacks into "?" (a character the rule would pass),
// and the standard library offers no decoder that is not deprecated.
#include "workflow/import.h"

#include "workflow/folder_guard.h"
#include "workflow/import_batch.h"
#include "workflow/refresh.h"

#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/file_names.h"
#include "records/file_system.h"
#include "records/level_file.h"
#include "records/numbers.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

namespace workflow {

using messages::Message;
using messages::MessageId;
using messages::Outcome;
using records::Field;
using records::FileError;
using records::Folder;

namespace {

// Lies above 0x7F, so keeps_rule turns down badly encoded text, which would otherwise reach the
// base as "?".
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
        // The smallest code point that needs this many bytes. It rules out overlong spellings: E0
        // 81 81 would come to U+0041, below 0x800, and is not taken for "A".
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
        // length is still 0 for a stray continuation byte or an impossible lead byte; the second
        // test catches a sequence cut off by the end of the text.
        bool ok = length > 0 && i + length <= utf8.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            ok = (c & 0xC0u) == 0x80u;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out += ok ? cp : kReplacement;
        // A bad sequence costs one byte only, so what follows is read afresh: C3 41 gives U+FFFD
        // and then "A".
        i += ok ? length : 1;
    }
    return out;
}

std::string utf8_of(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        records::cp1251::append_utf8(out, c);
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

// The first character the rule refuses, if any.
std::optional<char32_t> outside_rule(std::u32string_view text, bool multi_line) {
    for (const char32_t c : text) {
        const bool line_break = c == U'\r' || c == U'\n' || c == U'\t';
        if (c >= 0x80 || c == 0x7F || (c < 0x20 && !(multi_line && line_break))) {
            return c;
        }
    }
    return std::nullopt;
}

// A text cut to width characters, a line break never split, the spaces the cut leaves at its end trimmed.
std::u32string cut_to(std::u32string text, std::size_t width) {
    if (text.size() > width) {
        const bool splits_break = text[width - 1] == U'\r' && text[width] == U'\n';
        text.resize(splits_break ? width - 1 : width);
    }
    while (!text.empty() && text.back() == U' ') {
        text.pop_back();
    }
    return text;
}

// A value as a note names it: on one line, and a long one cut short.
std::string shown_value(std::string_view utf8) {
    std::u32string text = decode(utf8);
    for (char32_t& c : text) {
        c = c == U'\r' || c == U'\n' || c == U'\t' ? U' ' : c;
    }
    constexpr std::size_t kShown = 40;
    if (text.size() > kShown) {
        text.resize(kShown - 1);
        text += U'…';
    }
    return utf8_of(text);
}

// The part of an address before the "@", as a name.
std::u32string name_of_address(std::string_view address) {
    const auto at = address.find('@');
    if (at == std::string_view::npos) {
        return {};
    }
    return as_typed(decode(address.substr(0, at)), Spaces::Trimmed);
}

} // namespace

TypedContact typed_contact(const std::array<std::string, 6>& utf8, Spaces spaces) {
    TypedContact typed;
    std::array<std::u32string, 6> texts;
    for (const Field f : records::kCardFields) {
        const auto i = static_cast<std::size_t>(f);
        texts[i] = as_typed(decode(utf8[i]), spaces);
        const std::size_t width = records::field_width(f);
        if (texts[i].size() > width) {
            typed.longer[i] = true;
            // A line break is two characters stored and goes whole, as the Other box cuts a paste.
            const bool splits_break = texts[i][width - 1] == U'\r' && texts[i][width] == U'\n';
            texts[i].resize(splits_break ? width - 1 : width);
        }
        typed.texts[i] = records::cp1251::encode(texts[i]);
    }
    for (const Field f : {Field::Email1, Field::Email2, Field::ICQ, Field::WMID, Field::Name, Field::Other}) {
        if (const auto c = outside_rule(texts[static_cast<std::size_t>(f)], f == Field::Other)) {
            typed.outside_rule = TypedContact::Refused{f, *c};
            break;
        }
    }
    return typed;
}

// The ids stand in the order of Field's values, which index them; a field added or moved there
// must be matched here. The message's number is the width allowed.
messages::Message too_long(Field field) {
    constexpr std::array<MessageId, 6> ids = {MessageId::NameTooLong,   MessageId::Email1TooLong,
                                              MessageId::Email2TooLong, MessageId::IcqTooLong,
                                              MessageId::WmidTooLong,   MessageId::OtherTooLong};
    return {.id = ids[static_cast<std::size_t>(field)],
            .number = static_cast<std::int64_t>(records::field_width(field))};
}

messages::Message bad_character(Field field, char32_t character) {
    constexpr std::array<MessageId, 6> ids = {MessageId::NameBadCharacter,   MessageId::Email1BadCharacter,
                                              MessageId::Email2BadCharacter, MessageId::IcqBadCharacter,
                                              MessageId::WmidBadCharacter,   MessageId::OtherBadCharacter};
    std::string shown;
    if (character < 0x20 || character == 0x7F || (character >= 0x80 && character < 0xA0)) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        shown = "U+00";
        shown += kDigits[(character >> 4) & 0xF];
        shown += kDigits[character & 0xF];
    } else {
        records::cp1251::append_utf8(shown, character);
    }
    return {.id = ids[static_cast<std::size_t>(field)], .entry = shown};
}

std::int64_t ImportPlan::registering() const {
    return std::count_if(contacts.begin(), contacts.end(), [](const PlannedContact& c) { return c.registers; });
}

std::int64_t ImportPlan::offered(MessageId offer) const {
    return std::count_if(contacts.begin(), contacts.end(), [&](const PlannedContact& c) {
        return std::any_of(c.notes.begin(), c.notes.end(), [&](const Message& m) { return m.id == offer; });
    });
}

namespace {

// What the registrations will meet, as "Создать ключ" would meet it one contact after another: the names in the
// base and those taken earlier from the file, where the next record goes, the package names present and taken
// in clients, read from one listing.
class Registrations {
public:
    Registrations(const Folder& folder, int level, std::string_view base) : level_(level) {
        base_exists_ = records::exists_any(folder, records::kClientBasePath);
        for (std::size_t at = 0; at + records::kClientRecord <= base.size(); at += records::kClientRecord) {
            const records::ClientRecordView record(base.data() + at);
            base_names_.emplace(records::trim_spaces(record.stored_name()));
        }
        slot_.length = base.size();
        // As ClientBase::free_slot: a partial last record of half a record or more counts as a record.
        slot_.position = static_cast<std::int64_t>(
            records::round_half_even(static_cast<double>(base.size()) / records::kClientRecord + 1.0));
        position_ = slot_.position;
        for (const records::Entry& entry : records::list_entries(folder, records::kClientsFolder)) {
            const auto package = records::package_of(entry.name);
            if (entry.present && package && package->level == level) {
                present_.insert(package->number);
            }
            taken_.insert(entry.name);
        }
    }

    // Why a contact cannot be registered now, past the checks of its texts: its name taken, no room, the package's
    // name in the way.
    std::optional<Message> refusal(const records::StoredText& name) const {
        if (base_names_.contains(name.bytes())) {
            return Message{.id = MessageId::NameInBase, .entry = records::cp1251::utf8_text(name)};
        }
        if (const auto earlier = file_names_.find(name.bytes()); earlier != file_names_.end()) {
            return Message{.id = MessageId::NameEarlierInFile,
                           .number = earlier->second,
                           .entry = records::cp1251::utf8_text(name)};
        }
        if (position_ > records::kMaxClients) {
            return Message{.id = MessageId::BaseFull, .number = records::kMaxClients};
        }
        if (taken_.contains(records::listing_form(records::package_file_name(level_, next_number())))) {
            return Message{.id = MessageId::EntryInTheWay, .path = records::package_path(level_, next_number())};
        }
        return std::nullopt;
    }

    // Takes the name and the next package; returns the package's number.
    long long take(const records::StoredText& name, std::int64_t line) {
        file_names_.emplace(name.bytes(), line);
        ++position_;
        const long long number = next_number();
        present_.insert(number);
        return number;
    }

    const records::FreeSlot& slot() const { return slot_; }
    bool base_exists() const { return base_exists_; }

private:
    // The lowest number not present; numbers only ever become present, so the search goes on from the last one.
    long long next_number() const {
        while (present_.contains(next_)) {
            ++next_;
        }
        return next_;
    }

    int level_;
    bool base_exists_ = false;
    std::set<std::string> base_names_;
    std::unordered_map<std::string, std::int64_t> file_names_;
    records::FreeSlot slot_;
    std::int64_t position_ = 1;
    std::set<long long> present_;
    mutable long long next_ = 1;
    std::set<std::string> taken_;
};

// The refusals that need no file: a name must be given, no name or address may be cut, every character must keep
// the rule.
std::optional<Message> refusal_of_texts(const TypedContact& typed) {
    if (typed.texts[static_cast<std::size_t>(Field::Name)].empty()) {
        return Message{.id = MessageId::EnterName};
    }
    for (const Field f : {Field::Name, Field::Email1, Field::Email2, Field::ICQ, Field::WMID}) {
        if (typed.longer[static_cast<std::size_t>(f)]) {
            return too_long(f);
        }
    }
    if (typed.outside_rule) {
        return bad_character(typed.outside_rule->field, typed.outside_rule->character);
    }
    return std::nullopt;
}

// The contact as typed, with what the member accepted applied to its name, and the notes of both.
TypedContact typed_with_options(const ImportContact& contact, const ImportOptions& options,
                                std::vector<Message>& notes) {
    std::array<std::string, 6> texts = contact.texts;
    std::u32string name = as_typed(decode(texts[0]), Spaces::Trimmed);
    constexpr std::size_t kNameWidth = records::field_width(Field::Name);
    if (name.empty()) {
        for (const std::size_t email : {1u, 2u}) {
            if (std::u32string from = name_of_address(contact.texts[email]); !from.empty() && name.empty()) {
                name = std::move(from);
                notes.push_back(
                    {.id = options.name_from_email ? MessageId::NameFromEmail : MessageId::NameFromEmailOffer,
                     .entry = utf8_of(name.size() > kNameWidth && options.cut_long_names ? cut_to(name, kNameWidth)
                                                                                         : name)});
            }
        }
        if (options.name_from_email) {
            texts[0] = utf8_of(name);
        }
    }
    if (const std::u32string stated = as_typed(decode(texts[0]), Spaces::Trimmed); stated.size() > kNameWidth) {
        const std::string cut = utf8_of(cut_to(stated, kNameWidth));
        notes.push_back({.id = options.cut_long_names ? MessageId::NameCut : MessageId::NameCutOffer,
                         .number = static_cast<std::int64_t>(kNameWidth),
                         .entry = cut});
        if (options.cut_long_names) {
            texts[0] = cut;
        }
    }
    return typed_contact(texts);
}

void note_left_out(const ImportContact& contact, std::vector<Message>& notes) {
    for (const auto& left : contact.left_out) {
        MessageId id = MessageId::EmailLeftOut;
        switch (left.field) {
        case Field::ICQ:
            id = MessageId::IcqLeftOut;
            break;
        case Field::WMID:
            id = MessageId::WmidLeftOut;
            break;
        case Field::Other:
            id = MessageId::OtherLeftOut;
            break;
        case Field::Name:
        case Field::Email1:
        case Field::Email2:
            break;
        }
        notes.push_back({.id = id, .entry = shown_value(left.value)});
    }
}

// The level file holds the member's card (else nothing can be registered at the level), and its chain.
std::optional<records::Chain> chain_of(const Folder& folder, int level) {
    const auto level_file = records::LevelFile::open(folder, level, false);
    if (!level_file.holds_card(records::kHolderRecord)) {
        return std::nullopt;
    }
    return records::read_chain(level_file);
}

} // namespace

messages::Result<std::vector<int>> import_levels(const Folder& folder) {
    try {
        return {.value = records::held_levels(folder), .failure = Outcome::nothing()};
    } catch (const FileError& error) {
        return {.value = {}, .failure = records::outcome_of(error)};
    }
}

ImportPlan plan_import(const Folder& folder, int level, const std::vector<ImportContact>& contacts,
                       const ImportOptions& options) {
    ImportPlan plan;
    plan.level = level;
    plan.options = options;
    try {
        if (level < records::kLowestLevel || level > records::kHighestLevel || !records::level_held(folder, level)) {
            plan.failure = Outcome::refused({.id = MessageId::LevelNotHeld, .number = level});
            return plan;
        }
        if (!chain_of(folder, level)) {
            plan.failure =
                Outcome::refused({.id = MessageId::LevelFileDamaged, .path = records::level_file_path(level)});
            return plan;
        }
        Registrations registrations(folder, level, records::read_client_base_bytes(folder).bytes);
        plan.contacts.reserve(contacts.size());
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            PlannedContact& planned = plan.contacts.emplace_back();
            planned.number = static_cast<std::int64_t>(i) + 1;
            planned.line = contacts[i].line;
            const TypedContact typed = typed_with_options(contacts[i], options, planned.notes);
            planned.typed = typed.texts;
            planned.refusal = refusal_of_texts(typed);
            if (!planned.refusal) {
                planned.refusal = registrations.refusal(typed.texts[static_cast<std::size_t>(Field::Name)]);
            }
            if (!planned.refusal) {
                planned.registers = true;
                planned.package = records::package_path(
                    level, registrations.take(typed.texts[static_cast<std::size_t>(Field::Name)], planned.line));
                if (typed.longer[static_cast<std::size_t>(Field::Other)]) {
                    planned.notes.insert(planned.notes.begin(), Message{.id = MessageId::OtherCut,
                                                                        .number = static_cast<std::int64_t>(
                                                                            records::field_width(Field::Other))});
                }
            }
            note_left_out(contacts[i], planned.notes);
        }
    } catch (const FileError& error) {
        plan.contacts.clear();
        plan.failure = records::outcome_of(error);
    }
    return plan;
}

namespace {

// The contacts that still register, as entries of one batch, and the planned contact of each.
struct Entries {
    std::vector<BatchEntry> entries;
    std::vector<std::size_t> of_entry;
};

// The checks of the button, made again now (what the plan expected may have changed since): the refused contacts
// told in the report, the others made entries.
Entries recheck(const ImportPlan& plan, const std::optional<records::Chain>& chain, Registrations& registrations,
                ImportReport& report) {
    Entries made;
    for (std::size_t i = 0; i < plan.contacts.size(); ++i) {
        const PlannedContact& contact = plan.contacts[i];
        std::optional<Message> refusal = contact.refusal;
        if (contact.registers) {
            const auto& name = contact.typed[static_cast<std::size_t>(Field::Name)];
            if (!chain) {
                refusal = Message{.id = MessageId::LevelFileDamaged, .path = records::level_file_path(plan.level)};
            } else if (name.empty()) {
                refusal = Message{.id = MessageId::EnterName};
            } else if (records::first_non_latin(contact.typed)) {
                refusal = Message{.id = MessageId::BadCharacters};
            } else {
                refusal = registrations.refusal(name);
            }
            if (!refusal) {
                BatchEntry& entry = made.entries.emplace_back();
                entry.number = registrations.take(name, contact.line);
                entry.path = records::package_path(plan.level, entry.number);
                entry.record.level = static_cast<std::int16_t>(plan.level);
                entry.record.store_package_path(entry.path);
                entry.record.card = records::card_from_texts(contact.typed);
                made.of_entry.push_back(i);
                continue;
            }
        }
        report.outcomes[i] = Outcome::refused(refusal.value_or(Message{}));
        ++report.refused;
    }
    return made;
}

// What the batch did, contact by contact: the registered ones, the one a failure hit, and the contacts after the
// one the import ended at, refused or not, as not dealt with.
void account(const BatchResult& batch, const Entries& made, const ImportPlan& plan, ImportReport& report) {
    for (std::size_t k = 0; k < batch.registered; ++k) {
        report.outcomes[made.of_entry[k]] =
            Outcome::done({.id = MessageId::PackageReady, .path = made.entries[k].path});
        ++report.registered;
    }
    if (batch.error) {
        report.failure = records::outcome_of(*batch.error);
        const std::size_t at = batch.at_package ? batch.registered : 0;
        if (at < made.of_entry.size()) {
            report.outcomes[made.of_entry[at]] = report.failure;
        }
    }
    report.stopped = batch.stopped;
    if (!batch.stopped && !batch.error) {
        return;
    }
    const std::size_t ended = batch.stopped ? made.of_entry[batch.registered - 1]
                              : batch.at_package && batch.registered < made.of_entry.size()
                                  ? made.of_entry[batch.registered]
                                  : made.of_entry.front();
    for (std::size_t i = ended + 1; i < plan.contacts.size(); ++i) {
        if (report.outcomes[i].kind == Outcome::Kind::Refused) {
            report.outcomes[i] = Outcome::nothing();
            --report.refused;
        }
    }
}

} // namespace

ImportReport run_import(const Folder& folder, Session& session, const ImportPlan& plan,
                        const ImportProgress& progress) {
    ImportReport report;
    report.outcomes.resize(plan.contacts.size());
    Session at_level = session;
    at_level.working_level = static_cast<std::int16_t>(plan.level);
    {
        const FolderWork work;
        std::optional<records::Chain> chain;
        std::optional<Registrations> registrations;
        try {
            if (plan.registering() > 0) {
                chain = chain_of(folder, plan.level);
                registrations.emplace(folder, plan.level, records::read_client_base_bytes(folder).bytes);
            }
        } catch (const FileError& error) {
            report.failure = records::outcome_of(error);
            return report;
        }
        const Entries made = registrations ? recheck(plan, chain, *registrations, report) : Entries{};
        if (!registrations) {
            for (std::size_t i = 0; i < plan.contacts.size(); ++i) {
                report.outcomes[i] = Outcome::refused(plan.contacts[i].refusal.value_or(Message{}));
                ++report.refused;
            }
        }
        // Progress counts the contacts dealt with: the refused ones before an entry count with it.
        const auto step = [&](std::size_t written) {
            const std::size_t done = written < made.of_entry.size() ? made.of_entry[written] : plan.contacts.size();
            return !progress || progress(done);
        };
        if (made.entries.empty() && progress && !plan.contacts.empty()) {
            progress(plan.contacts.size());
        }
        const BatchResult batch = made.entries.empty() ? BatchResult{}
                                                       : write_batch(folder, plan.level, *chain, registrations->slot(),
                                                                     registrations->base_exists(), made.entries, step);
        account(batch, made, plan, report);
    }
    if (report.registered > 0) {
        const RefreshResult refreshed = refresh(folder, at_level);
        session.own_card = at_level.own_card;
        report.notices = refreshed.notices;
        if (refreshed.failure.went_wrong() && !report.failure.went_wrong()) {
            report.failure = refreshed.failure;
        }
    }
    return report;
}

} // namespace workflow
