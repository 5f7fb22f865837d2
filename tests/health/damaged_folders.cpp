/*
 * Builds the table of damaged working folders that the health tests run through. Each entry has a
 * name, a function that damages a folder, and the problems a check must then report, with the fix
 * offered for each. The functions expect a freshly laid healthy sample folder, which the first
 * entry leaves untouched, and change it through the small helpers for patching, cutting and
 * encoding fields. A final true marks the entries that create symbolic links. An entry must list
 * every consequence of its damage, since one change often shows up in several files.
 */
#include "tests/health/damaged_folders.h"

#include "catalogue/catalogue.h"
#include "records/client_base.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "samples/sample_files.h"
#include "workflow/ordering.h"
#include "workflow/registration.h"

#include <cmath>
#include <filesystem>
#include <limits>

// GoogleTest finds this printer by argument-dependent lookup, which is why it belongs to the
// namespace of Problem. A failed comparison then shows the file, the message text and the fix as
// its enum number instead of raw bytes.
void health::PrintTo(const Problem& problem, std::ostream* out) {
    *out << problem.file() << ": " << catalogue::text(problem.what, catalogue::Language::Russian) << " [fix "
         << static_cast<int>(problem.fix) << "]";
}

namespace health_testing {

namespace fs = std::filesystem;
using health::Fix;
using health::Problem;
using messages::MessageId;
using namespace testing_support;

namespace {

// Builds an expected problem. What number and entry hold depends on the message: number may be a
// file size, a record's position or an order count, and entry a client's name or the other file
// involved. Without a fix argument the entry states that no repair is offered.
Problem problem(MessageId id, std::string path, std::int64_t number = 0, std::string entry = {}, Fix fix = Fix::None) {
    return {{.id = id, .path = std::move(path), .number = number, .entry = std::move(entry)}, fix};
}

// Overwrites bytes in place and leaves the rest of the file alone. A patch that runs past the end
// first grows the file with zero bytes, so a wrong offset does not fail but changes the file's
// length.
void patch(const TempFolder& t, const std::string& path, std::size_t at, std::string_view bytes) {
    std::string content = t.read(path);
    if (content.size() < at + bytes.size()) {
        content.resize(at + bytes.size(), '\0');
    }
    content.replace(at, bytes.size(), bytes);
    t.write(path, content);
}

// Keeps the first length bytes; a file that is already shorter stays as it is.
void cut(const TempFolder& t, const std::string& path, std::size_t length) {
    t.write(path, t.read(path).substr(0, length));
}

// Encoded by the program's own writer, so that a patched field has the byte layout the readers
// expect.
std::string int16(std::int16_t value) {
    std::string bytes(2, '\0');
    records::write_int16(bytes.data(), value);
    return bytes;
}

// The eight bytes of a stored date. Any double is taken, also infinity and values that are not a
// number, which the order date entries rely on.
std::string date(double value) {
    std::string bytes(8, '\0');
    records::write_double(bytes.data(), value);
    return bytes;
}

// Byte offsets of a base record's fields.
std::size_t record_at(int record) {
    // Records are counted from 1 and take 176 bytes each, so record 2 starts at 176 and record 3
    // at 352. Within a record the entries below patch Number at 0, Level at 2 and PackagePath at
    // 4: the wrong level of record 2 goes to byte 178.
    return static_cast<std::size_t>(record - 1) * 176;
}

// Problems name files with backslashes, so expected paths are written that way, while the damaging
// functions use forward slashes for the files on disk.
const std::string kKey1 = "keys\\key1.lvk";
const std::string kKey2 = "keys\\key2.lvk";

} // namespace

const std::vector<DamagedFolder>& damaged_folders() {
    // Level files are patched in steps of 152 bytes: the holder's card is record 3 at 304, the
    // chain records 4 to 7 from 456, the order date is at 1064 and the order count at 1216. A cut
    // to 100 or 300 bytes therefore loses the card and the chain together. Cutting level file 1
    // also loses its stamp, so level2.txt is reported too. A date's whole part is the day: kToday
    // + 0.99 is still today, kToday + 1 is not.
    static const std::vector<DamagedFolder> table = {
        {"healthy", [](const TempFolder&) {}, {}},
        {"level file cut before record 3",
         [](const TempFolder& t) { cut(t, "keys/key2.lvk", 100); },
         {problem(MessageId::LevelFileShort, kKey2, 100, kKey1, Fix::CopyCard),
          problem(MessageId::LevelChainEmpty, kKey2)}},
        {"level file 1 cut: the card is taken from the highest whole one",
         [](const TempFolder& t) { cut(t, "keys/key1.lvk", 300); },
         {problem(MessageId::LevelFileShort, kKey1, 300, kKey2, Fix::CopyCard),
          problem(MessageId::LevelChainEmpty, kKey1),
          problem(MessageId::OrderFileWithoutStamp, "level2.txt", 0, kKey1)}},
        {"records 4 to 7 empty",
         [](const TempFolder& t) { patch(t, "keys/key2.lvk", 3 * 152, std::string(4 * 152, '\0')); },
         {problem(MessageId::LevelChainEmpty, kKey2)}},
        {"record 3 differs from level file 1",
         [](const TempFolder& t) {
             // The buffer has the size of one card record, so the patch replaces record 3 exactly
             // and leaves records 2 and 4 whole.
             std::string other(152, ' ');
             card("someone.else").to_bytes(other.data());
             patch(t, "keys/key2.lvk", 2 * 152, other);
         },
         {problem(MessageId::HolderCardDiffers, kKey2, 0, kKey1, Fix::CopyCard)}},
        {"record 3 of level file 1 only zero bytes: the card is the highest level file's that holds one",
         [](const TempFolder& t) { patch(t, "keys/key1.lvk", 2 * 152, std::string(152, '\0')); },
         {problem(MessageId::HolderCardDiffers, kKey1, 0, kKey2, Fix::CopyCard)}},
        {"record 3 only zero bytes in every level file: no card to copy",
         [](const TempFolder& t) {
             // Both cards have to go: with one left, as in the entry before, the check names that
             // file as the source and offers to copy from it.
             patch(t, "keys/key1.lvk", 2 * 152, std::string(152, '\0'));
             patch(t, "keys/key2.lvk", 2 * 152, std::string(152, '\0'));
         },
         {problem(MessageId::HolderCardEmpty, kKey1), problem(MessageId::HolderCardEmpty, kKey2)}},
        {"order date not a number",
         [](const TempFolder& t) { patch(t, "keys/key2.lvk", 7 * 152, date(std::nan(""))); },
         {problem(MessageId::OrderDateNotADate, kKey2)}},
        {"order date infinite",
         [](const TempFolder& t) { patch(t, "keys/key2.lvk", 7 * 152, date(std::numeric_limits<double>::infinity())); },
         {problem(MessageId::OrderDateNotADate, kKey2)}},
        {"order date in the future",
         [](const TempFolder& t) { patch(t, "keys/key1.lvk", 7 * 152, date(kToday + 1)); },
         {problem(MessageId::OrderDateInFuture, kKey1)}},
        {"order date today is no problem",
         [](const TempFolder& t) { patch(t, "keys/key1.lvk", 7 * 152, date(kToday + 0.99)); },
         {}},
        {"order count above 3",
         [](const TempFolder& t) { patch(t, "keys/key2.lvk", 8 * 152, int16(4)); },
         {problem(MessageId::OrderCountOutOfRange, kKey2, 4)}},
        {"order count below 0",
         [](const TempFolder& t) { patch(t, "keys/key1.lvk", 8 * 152, int16(-1)); },
         {problem(MessageId::OrderCountOutOfRange, kKey1, -1)}},
        {"order file without a stamp",
         [](const TempFolder& t) { t.write("level3.txt", workflow::order_text(sample_chain()[2]).bytes()); },
         {problem(MessageId::OrderFileWithoutStamp, "level3.txt", 0, kKey2)}},
        {"order file naming another contact than the stamp",
         [](const TempFolder& t) { t.write("level2.txt", workflow::order_text(sample_chain()[3]).bytes()); },
         {problem(MessageId::OrderFileNotStamped, "level2.txt", 0, kKey1)}},
        {"stamp without its order file",
         [](const TempFolder& t) {
             fs::remove(t.native("level2.txt"));
             // The missing order file counts only while the next level is not held, so level file
             // 2 has to go as well. The next entry removes level2.txt alone and expects no
             // problem.
             fs::remove(t.native("keys/key2.lvk"));
         },
         {problem(MessageId::StampWithoutOrderFile, kKey1, 1, "level2.txt")}},
        {"order file gone once the next level is held",
         [](const TempFolder& t) { fs::remove(t.native("level2.txt")); },
         {}},
        {"base with a trailing fragment",
         [](const TempFolder& t) { t.write("base.lvk", t.read("base.lvk") + std::string(100, 'x')); },
         {problem(MessageId::BaseFragment, "base.lvk", 100, "", Fix::CutFragment)}},
        {"Number not the record's position",
         [](const TempFolder& t) { patch(t, "base.lvk", record_at(2), int16(7)); },
         {problem(MessageId::RecordNumberWrong, "base.lvk", 2)}},
        {"Level outside 1..7",
         [](const TempFolder& t) { patch(t, "base.lvk", record_at(2) + 2, int16(9)); },
         {problem(MessageId::RecordLevelWrong, "base.lvk", 2),
          problem(MessageId::PackageWithoutRecord, "clients\\key1_2.lvk", 0, "client2")}},
        {"PackagePath of another level",
         [](const TempFolder& t) { patch(t, "base.lvk", record_at(3) + 4, "clients\\key2_3.lvk "); },
         {problem(MessageId::RecordPathWrong, "base.lvk", 3, "clients\\key2_3.lvk"),
          problem(MessageId::PackageWithoutRecord, "clients\\key1_3.lvk", 0, "client3")}},
        {"PackagePath cut at 20 characters from package 1000 on",
         [](const TempFolder& t) {
             const auto client = client_card("thousandth");
             // The full path, clients\key1_1000.lvk, has 21 characters and loses its last one in
             // the record. The record goes to position 4, right after the three sample clients, so
             // its Number is correct.
             t.write("base.lvk", t.read("base.lvk") + base_record(4, 1, records::package_path(1, 1000), client));
             // On disk the package keeps its full name, and the check must match it to the
             // shortened path: neither a wrong path nor a package without a record may be
             // reported.
             t.write("clients/key1_1000.lvk", package_bytes(client));
         },
         {}},
        {"the same name stored twice",
         [](const TempFolder& t) {
             const auto client = client_card("client1");
             // Number, path and package of the added record are all in order, which leaves the
             // repeated name as the only damage. It is reported at the later record, 4, not at the
             // first holder of the name.
             t.write("base.lvk", t.read("base.lvk") + base_record(4, 1, records::package_path(1, 4), client));
             t.write("clients/key1_4.lvk", package_bytes(client));
         },
         {problem(MessageId::NameStoredTwice, "base.lvk", 4, "client1")}},
        {"base longer than a base may be",
         [](const TempFolder& t) {
             // One record more than the limit is enough. The problem's number is the limit itself,
             // not the count of records found.
             t.write("base.lvk", samples::client_base_bytes(records::kMaxClients + 1));
             for (int i = 1; i <= 3; ++i) {
                 // The sample packages belong to the base that was just replaced. Left in place,
                 // they would not fit the new records and would add problems of their own.
                 fs::remove(t.native("clients/key1_" + std::to_string(i) + ".lvk"));
             }
         },
         {problem(MessageId::BaseOverLimit, "base.lvk", records::kMaxClients)}},
        {"package cut short",
         [](const TempFolder& t) { cut(t, "clients/key1_2.lvk", 1000); },
         {problem(MessageId::PackageSize, "clients\\key1_2.lvk", 1000)}},
        {"package longer than 1064 bytes",
         [](const TempFolder& t) { t.write("clients/key1_2.lvk", t.read("clients/key1_2.lvk") + "extra"); },
         {problem(MessageId::PackageSize, "clients\\key1_2.lvk", 1069)}},
        {"package whose card differs from its record",
         [](const TempFolder& t) { t.write("clients/key1_2.lvk", package_bytes(client_card("changed"))); },
         {problem(MessageId::PackageCardDiffers, "clients\\key1_2.lvk", 2)}},
        {"package no record names",
         [](const TempFolder& t) { t.write("clients/key1_4.lvk", package_bytes(client_card("orphan"))); },
         {problem(MessageId::PackageWithoutRecord, "clients\\key1_4.lvk", 0, "orphan", Fix::AddRecord)}},
        {"package no record names, cut short: never re-added",
         [](const TempFolder& t) {
             // The first 500 of 1064 bytes still hold the client's name, so the problem can show
             // it, but an incomplete package must not offer AddRecord as the whole one in the
             // entry before does.
             t.write("clients/key1_4.lvk", package_bytes(client_card("orphan")).substr(0, 500));
         },
         {problem(MessageId::PackageSize, "clients\\key1_4.lvk", 500),
          problem(MessageId::PackageWithoutRecord, "clients\\key1_4.lvk", 0, "orphan")}},
        {"two packages of one name that no record names: only the first can be re-added",
         [](const TempFolder& t) {
             // Adding records for both would store one name twice, which is itself a problem the
             // check reports. The fix therefore goes to key1_4 and the second package is only
             // listed.
             t.write("clients/key1_4.lvk", package_bytes(client_card("twin")));
             t.write("clients/key1_5.lvk", package_bytes(client_card("twin")));
         },
         {problem(MessageId::PackageWithoutRecord, "clients\\key1_4.lvk", 0, "twin", Fix::AddRecord),
          problem(MessageId::PackageWithoutRecord, "clients\\key1_5.lvk", 0, "twin")}},
        {"names like earlier versions' temporary files: the member's",
         [](const TempFolder& t) {
             // These names lack the prefix of the program's own temporary files, so they are
             // treated as the member's: the fix moves them aside and does not delete them. The one
             // in clients is not taken for a package either.
             t.write("level2.txt.tmp~", "half an order");
             t.write("keys/key1.lvk.old~", "an old level file");
             t.write("clients/key1_9.lvk.old~", "a package?");
         },
         {problem(MessageId::StrayTemporaryName, "level2.txt.tmp~", 0, "", Fix::Move),
          problem(MessageId::StrayTemporaryName, "keys\\key1.lvk.old~", 0, "", Fix::Move),
          problem(MessageId::StrayTemporaryName, "clients\\key1_9.lvk.old~", 0, "", Fix::Move)}},
        {"what an ended run left: an operation's record and the program's own temporary files",
         [](const TempFolder& t) {
             // A whole record names its operation and the package concerned, so the check can
             // report a pending registration together with the package path, though no such
             // package exists in the folder.
             records::Intent intent;
             intent.fields[records::kOperationField] = workflow::registration_intent::kOperation;
             intent.fields[workflow::registration_intent::kPackage] = "clients\\key1_4.lvk";
             t.write("clients/~ladderwise-00000000000000a1.intent", records::encode_intent(intent));
             // This one cannot be decoded, so nothing is known of its operation and it counts as a
             // plain leftover. It shares Fix::AtStart with the others: they are left to the
             // program's start, not to the repair.
             t.write("clients/~ladderwise-00000000000000a2.intent", "cut short");
             t.write("~ladderwise-00000000000000a3.tmp", "half an order");
         },
         {problem(MessageId::ProgramLeftover, "~ladderwise-00000000000000a3.tmp", 0, "", Fix::AtStart),
          problem(MessageId::PendingRegistration, "clients\\~ladderwise-00000000000000a1.intent", 0,
                  "clients\\key1_4.lvk", Fix::AtStart),
          problem(MessageId::ProgramLeftover, "clients\\~ladderwise-00000000000000a2.intent", 0, "", Fix::AtStart)}},
        {"a folder named like the next package",
         [](const TempFolder& t) { t.write("clients/key1_4.lvk/inside.txt", "kept"); },
         {problem(MessageId::PackageNameInTheWay, "clients\\key1_4.lvk", 0, "", Fix::Move)}},
        {"a dangling link named like a package",
         [](const TempFolder& t) { fs::create_symlink("nowhere", t.native("clients/key1_4.lvk")); },
         {problem(MessageId::PackageLink, "clients\\key1_4.lvk", 0, "", Fix::Move)},
         true},
        {"a link to a package elsewhere, which would count as a sale",
         [](const TempFolder& t) {
             // The target is a whole package that no record names. As a regular file in clients it
             // would be offered for adding; reached through a link it must be offered for moving
             // only.
             t.write("elsewhere.lvk", package_bytes(client_card("linked")));
             fs::create_symlink(t.native("elsewhere.lvk"), t.native("clients/key1_4.lvk"));
         },
         {problem(MessageId::PackageLink, "clients\\key1_4.lvk", 0, "", Fix::Move)},
         true},
        {"a folder in keys",
         [](const TempFolder& t) { t.make_dirs("keys/old"); },
         {problem(MessageId::NotARegularFile, "keys\\old")}},
        {"a level file that is a link: read, never written",
         [](const TempFolder& t) {
             std::string other(152, ' ');
             card("someone.else").to_bytes(other.data());
             // The card has to differ before the file is moved, so that there is something a
             // repair would want to write. The same difference in a regular level file offers
             // CopyCard; here it is expected without a fix.
             patch(t, "keys/key2.lvk", 2 * 152, other);
             fs::rename(t.native("keys/key2.lvk"), t.native("elsewhere.bin"));
             // A relative target is resolved from the folder that holds the link, so ../ leads
             // from keys to the working folder, where the file was moved.
             fs::create_symlink("../elsewhere.bin", t.native("keys/key2.lvk"));
         },
         {problem(MessageId::NotARegularFile, kKey2), problem(MessageId::HolderCardDiffers, kKey2, 0, kKey1)},
         true},
        {"an order file that is a folder",
         [](const TempFolder& t) { t.make_dirs("level3.txt"); },
         {problem(MessageId::NotARegularFile, "level3.txt")}},
        {"keys is a file",
         [](const TempFolder& t) {
             // The folder has to be removed with its contents first, since a file cannot take the
             // name of an existing folder.
             fs::remove_all(t.native("keys"));
             // With keys unreadable as a folder there are no level files and no stamps, so the
             // sample's level2.txt is reported as well, still naming level file 1 as the place
             // where its stamp belongs.
             t.write("keys", "not a folder");
         },
         {problem(MessageId::FolderNotAFolder, "keys"),
          problem(MessageId::OrderFileWithoutStamp, "level2.txt", 0, kKey1)}},
    };
    return table;
}

} // namespace health_testing
