/*
 * Builds the letter from a client's record: works out the package the record names, makes sure it
 * is in the folder, picks an address and fills the template. The record can come from
 * client_of_row directly or through find_client. The letter is filled in stages, so a refusal
 * returns what was known by then.
 */
#include "mail/client_letter.h"

#include "health/names.h"
#include "records/client_base.h"
#include "records/cp1251.h"
#include "records/file_system.h"
#include "records/level_file.h"

#include <map>
#include <system_error>

namespace mail {

using messages::MessageId;
using messages::Outcome;

namespace {

std::string field(const tools::ClientDetails& client, records::Field f) {
    return records::cp1251::utf8_text(client.card[static_cast<std::size_t>(f)]);
}

// If the current folder can't be found, the path stays as the folder gives it and nothing is
// thrown for it. Normalising works on the text alone, without following links.
std::filesystem::path full_path(const records::Folder& folder, std::string_view relative) {
    std::error_code no_current_folder;
    const std::filesystem::path native = folder.native(relative);
    const std::filesystem::path full = std::filesystem::absolute(native, no_current_folder);
    return (no_current_folder ? native : full).lexically_normal();
}

} // namespace

tools::ClientDetails client_of_row(const tools::ClientIndex& index, std::int32_t row) {
    tools::ClientDetails details;
    details.package_path = records::StoredText(index.package(row));
    details.level = index.level(row);
    for (const records::Field f : records::kCardFields) {
        details.card[static_cast<std::size_t>(f)] = records::StoredText(index.text(row, f));
    }
    return details;
}

std::optional<tools::ClientDetails> find_client(const tools::ClientIndex& index, std::string_view name) {
    const records::StoredText stored = records::cp1251::stored_text(name);
    // From the last row back, so the latest of several clients with one name wins. The name is
    // compared in its stored form, exactly.
    for (std::int32_t row = index.size() - 1; row >= 0; --row) {
        if (index.text(row, records::Field::Name) == stored.view()) {
            return client_of_row(index, row);
        }
    }
    return std::nullopt;
}

std::string package_of_record(const tools::ClientDetails& client) {
    std::string stored(client.package_path.view());
    if (stored.size() > records::kPackagePathWidth) {
        return stored; // a whole path, never stored cut
    }
    // Padded back to the full field width: clients\key2_5.lvk has 18 characters and gets two
    // spaces. The level goes along to help complete a path the field cut; one that is not
    // recognised is returned without its padding.
    stored.resize(records::kPackagePathWidth, ' ');
    if (const auto package = health::package_of_stored_path(stored, client.level)) {
        return records::package_path(package->level, package->number);
    }
    return std::string(records::trim_spaces(stored));
}

messages::Result<ClientLetter> client_letter(const records::Folder& folder, const tools::ClientDetails& client,
                                             const LetterTemplate& words, std::string_view my_name) {
    ClientLetter made;
    made.package = package_of_record(client);
    try {
        if (!records::is_present(folder, made.package)) {
            return {made, Outcome::refused({.id = MessageId::PackageMissing, .path = made.package})};
        }
    } catch (const records::FileError& error) {
        return {made, records::outcome_of(error)};
    }
    // Set before the address is looked for, so that the result for a client without one still
    // carries the full path.
    made.letter.attachment = full_path(folder, made.package);
    const std::string name = field(client, records::Field::Name);
    // The first address that is not empty is taken, never both.
    for (const records::Field f : {records::Field::Email1, records::Field::Email2}) {
        if (const std::string address = field(client, f); !address.empty()) {
            made.letter.to.push_back(address);
            break;
        }
    }
    if (made.letter.to.empty()) {
        return {made, Outcome::refused({.id = MessageId::ClientNoEmail, .path = made.package, .entry = name})};
    }
    // The file name alone: clients\key2_5.lvk gives key2_5.lvk for {key}.
    const std::string key = made.package.substr(made.package.rfind('\\') + 1);
    const std::map<std::string, std::string> values = {{"{name}", name},
                                                       {"{level}", std::to_string(client.level)},
                                                       {"{key}", key},
                                                       {"{my_name}", std::string(my_name)}};
    made.letter.subject = catalogue::fill(words.subject, values);
    made.letter.body = catalogue::fill(words.body, values);
    return {made, Outcome::nothing()};
}

} // namespace mail
