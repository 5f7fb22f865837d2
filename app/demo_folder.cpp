// Writes sample level files 1 and 2 into a working folder, so a newcomer sees a working level at once:
//   ladderwise-demo-folder FOLDER
// With --limits it writes all seven level files and a full client base instead, for measurements:
//   ladderwise-demo-folder --limits FOLDER
#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/file_system.h"
#include "records/level_file.h"
#include "samples/sample_files.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

records::ContactCard person(const char* name, const char* email, const char* icq, const char* wmid, const char* other) {
    using records::StoredText;
    // The texts go by position, so their order matters; the third one is left empty for every demo
    // card.
    return records::card_from_texts(
        {StoredText(name), StoredText(email), StoredText(), StoredText(icq), StoredText(wmid), StoredText(other)});
}

void write_demo(const records::Folder& folder) {
    const auto member = person("demo.member", "member@example.org", "1234567", "Z100200300400", "Evenings only");
    samples::make_working_folders(folder);
    samples::write_level_file(
        folder, 1,
        {.cards = {member, person("sam.sponsor", "sponsor@example.org", "7654321", "Z200300400500", "Sponsor"),
                   person("uma.upline", "uma@example.org", "1111111", "Z300400500600", "First upline"),
                   person("otto.upline", "otto@example.org", "2222222", "Z400500600700", "Second upline"),
                   person("ida.upline", "ida@example.org", "3333333", "Z500600700800", "Third upline")}});
    samples::write_level_file(
        folder, 2,
        {.cards = {member, person("uma.upline", "uma@example.org", "1111111", "Z300400500600", "Sponsor at 2"),
                   person("otto.upline", "otto@example.org", "2222222", "Z400500600700", "First upline"),
                   person("ida.upline", "ida@example.org", "3333333", "Z500600700800", "Second upline"),
                   person("max.top", "max@example.org", "4444444", "Z600700800900", "Third upline")}});
}

} // namespace

int main(int argc, char* argv[]) {
    // The option counts only when a folder follows it; three words that begin with anything else
    // end in the usage line.
    const bool limits = argc == 3 && std::string(argv[1]) == "--limits";
    if (argc != 2 && !limits) {
        std::cerr << "usage: ladderwise-demo-folder [--limits] FOLDER\n";
        return 2;
    }
    try {
        // The folder is the last argument in both forms: argv[1] alone, or argv[2] after --limits.
        const std::filesystem::path root(argv[argc - 1]);
        // A folder that already exists is no error here; a failure throws and ends in the catch
        // below.
        std::filesystem::create_directories(root);
        const records::Folder folder{root};
        if (limits) {
            // The sizes come from the limits in records, so this folder grows with them when they
            // change.
            samples::write_sized_folder(folder, records::kHighestLevel, records::kMaxClients, 0);
        } else {
            write_demo(folder);
        }
    } catch (const std::exception& error) {
        // Status 1 means the work failed, which may leave part of the folder written; 2 is kept
        // for wrong arguments.
        std::cerr << "ladderwise-demo-folder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
