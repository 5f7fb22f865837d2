// The import of an address book of 10,000 vCards at one level, against the files it must make with the syncs it
// must pay, made by bare calls: the reads of the contact file, the base, the chain and the listing of clients, the
// plan file and the intent record, each package created, written and synced, clients synced, the records appended
// in one write and synced, the plan and the intent removed.
#include "bench/fixtures.h"
#include "bench/paired.h"
#include "bench/raw_floors.h"
#include "bench/rows.h"

#include "exchange/contact_file.h"
#include "records/client_base.h"
#include "records/level_file.h"
#include "samples/scratch_folder.h"
#include "workflow/import.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kContacts = 10'000;
constexpr long long kBaseRecords = 1000;

// vCards as phones and address books write them: a name in N and FN, two e-mails, a telephone and a note.
std::string address_book() {
    std::string file;
    for (int i = 0; i < kContacts; ++i) {
        const std::string n = std::to_string(i);
        file += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Client" + n + ";Imported;;;\r\nFN:imported" + n +
                "\r\nEMAIL;TYPE=INTERNET;TYPE=pref:c" + n + "@example.org\r\nEMAIL;TYPE=INTERNET:home" + n +
                "@example.net\r\nTEL;TYPE=CELL:+1 555 01" + n +
                "\r\nNOTE:met at the seminar\\, call back\r\n"
                "END:VCARD\r\n";
    }
    return file;
}

void import_vcards(benchmark::State& state) {
    const auto& w = workspace(1, kBaseRecords, 0);
    static const samples::ScratchFolder contacts("bench-contacts");
    contacts.write("contacts.vcf", address_book());
    const auto base = w.native(records::kClientBasePath);
    const auto length = std::filesystem::file_size(base);
    const auto clients = w.native(records::kClientsFolder);
    std::vector<std::filesystem::path> packages;
    for (int m = 1; m <= kContacts; ++m) {
        packages.push_back(w.native(records::package_path(1, m)));
    }
    ImportFiles files{contacts.native("contacts.vcf"),
                      base,
                      w.native(records::level_file_path(1)),
                      clients,
                      packages,
                      clients / "~floor.import",
                      clients / "~floor.intent"};
    // Each pass leaves 10,000 packages and their records; each starts from the same files, synced.
    const auto undo = [&] {
        for (const auto& package : packages) {
            std::filesystem::remove(package);
        }
        std::filesystem::resize_file(base, length);
        sync_path(base);
        sync_path(clients);
    };
    const AlignedBlock block(records::kScanBlockBytes);
    // The plan file the import writes: a line, the chain and 184 bytes a contact.
    const std::size_t plan_bytes = 20 + 4 * records::kCardSize + kContacts * (8 + records::kClientRecord);
    Parts parts;
    bool failed = false;
    run_paired(state,
               timed(
                   [&] {
                       const auto read = exchange::read_contact_file(contacts.folder(), "contacts.vcf", "contacts.vcf");
                       workflow::Session session;
                       session.working_level = 1;
                       const auto plan =
                           workflow::plan_import(w.folder(), 1, exchange::import_contacts(read.read.contacts));
                       const auto report = workflow::run_import(w.folder(), session, plan);
                       failed = failed || report.registered != kContacts;
                   },
                   undo),
               [&] {
                   const double floor = timed([&] { import_floor(files, block, plan_bytes); }, undo)();
                   parts.add("bare creates, writes and syncs of the packages alone",
                             timed([&] { packages_floor(files); }, undo)());
                   return floor;
               });
    undo();
    parts.report(state);
    if (failed) {
        state.SkipWithError("an import did not register every contact");
    }
}

} // namespace

void register_imports() {
    add_row({.label = "import of 10000 vCards, base of 1000 records",
             .floor_does = "read of the file, the base and 4 level records, listing of clients; plan file and "
                           "intent written+synced; 10000 packages created+written+synced; clients synced; 10000 "
                           "records in one write+sync; plan and intent removed",
             .ratio_target = 1.3},
            import_vcards, 5);
}

} // namespace bench
