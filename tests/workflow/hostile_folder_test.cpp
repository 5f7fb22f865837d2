// Working folders that other people or accidents have made hostile: links out of the folder, entries that are not
// files where files are expected, damaged and oversized files. Each case checks what the member is told, what the
// folder holds afterwards, and that nothing outside the folder changed.
#include "records/client_base.h"
#include "records/level_file.h"
#include "records/numbers.h"
#include "tests/support/temp_folder.h"
#include "tools/client_queries.h"
#include "workflow/ordering.h"
#include "workflow/recovery.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using messages::Outcome;
namespace fs = std::filesystem;

namespace {

// A fixed day, so that the orders do not depend on the clock.
constexpr double kToday = 46378;

// Everything one case works with. The second folder plays the part of files that are not the
// member's: links lead into it, and its snapshot shows whether anything was written through them.
struct Setting {
    TempFolder folder;
    TempFolder outside{"outside"};
    Session session;
};

// What the member is told by one step: its messages, the outcome's first.
using Told = std::vector<Message>;

// An outcome without a message becomes an empty list, so that results can be joined without a
// special case.
Told told_by(const Outcome& outcome) {
    return outcome.message ? Told{*outcome.message} : Told{};
}

// The start-up as far as files go, and what it tells.
Told start(Setting& s) {
    Told told;
    told_by(create_folders(s.folder.folder()));
    for (const auto& message : recover_folder(s.folder.folder()).told) {
        told.push_back(message);
    }
    // The base is checked after the recovery, which may have changed it, and before the scan.
    for (const auto& message : told_by(check_client_base(s.folder.folder()))) {
        told.push_back(message);
    }
    startup_scan(s.folder.folder(), s.session);
    const auto refreshed = refresh(s.folder.folder(), s.session);
    // The order of these appends matters, because a case compares the whole list in sequence:
    // recovery, base check, the refresh's notices and at last its failure.
    told.insert(told.end(), refreshed.notices.begin(), refreshed.notices.end());
    for (const auto& message : told_by(refreshed.failure)) {
        told.push_back(message);
    }
    return told;
}

Told register_one(Setting& s, const char* name) {
    // Several cases register without a start, so no scan has chosen a level for them. Level 1 is
    // also why the packages in these cases are named key1_1.lvk, key1_2.lvk and so on.
    s.session.working_level = 1;
    return told_by(register_client(s.folder.folder(), s.session, texts({name})));
}

// Lays down a sound folder: all the level files share the chain "a", so their cards agree and the
// case's own damage is the only thing out of order.
void own_level_files(const Setting& s, std::initializer_list<int> levels = {1, 2}) {
    for (const int n : levels) {
        s.folder.write("keys/key" + std::to_string(n) + ".lvk", level_file_bytes(sample_chain("a"), 9));
    }
    s.folder.make_dirs("clients");
}

// plant lays out the folders, act does what the member would do and returns the messages, and told
// is the exact list expected, with nothing missing and nothing extra.
struct HostileCase {
    const char* name;
    std::function<void(Setting&)> plant;
    std::function<Told(Setting&)> act;
    Told told;
    std::function<void(const Setting&)> check; // what the folder holds afterwards
};

// The chain differs from the member's "a", so the linked file's card is not the member's own and a
// refresh has a reason to write to it.
const std::string kOutsideBytes = level_file_bytes(sample_chain("stranger"), 9);

// The expected messages give paths with backslashes, as the member sees them, while the test's own
// calls use "/".
const HostileCase kCases[] = {
    {"a level file that is a link to a file outside is read and never written",
     [](Setting& s) {
         own_level_files(s);
         s.outside.write("theirs.lvk", kOutsideBytes);
         // The name must be free first: create_symlink fails when an entry already exists there.
         fs::remove(s.folder.native("keys/key2.lvk"));
         fs::create_symlink(s.outside.native("theirs.lvk"), s.folder.native("keys/key2.lvk"));
     },
     [](Setting& s) {
         Told told = start(s);
         // The second refresh is checked on the spot and kept out of the returned list, which
         // holds the start's messages alone.
         const auto again = refresh(s.folder.folder(), s.session);
         EXPECT_EQ(again.notices, (Told{{.id = MessageId::LinkNotWritten, .path = "keys\\key2.lvk"}}))
             << "the refresh meets it each time; the window tells it once";
         return told;
     },
     {{.id = MessageId::LinkNotWritten, .path = "keys\\key2.lvk"}},
     [](const Setting& s) {
         EXPECT_TRUE(fs::is_symlink(s.folder.native("keys/key2.lvk")));
         EXPECT_EQ(s.session.working_level, 2) << "the linked level file is held";
     }},
    {"keys as a link to a folder outside",
     [](Setting& s) {
         s.outside.write("keys/key1.lvk", kOutsideBytes);
         // The two files carry different cards, so a refresh that followed the link would have
         // something to rewrite outside. A single message is expected, for keys itself and not for
         // each file in it.
         s.outside.write("keys/key2.lvk", level_file_bytes(sample_chain("other"), 9));
         s.folder.make_dirs("clients");
         fs::create_directory_symlink(s.outside.native("keys"), s.folder.native("keys"));
     },
     start,
     {{.id = MessageId::LinkNotWritten, .path = "keys"}},
     [](const Setting&) {}},
    {"a link named like an old temporary order file",
     [](Setting& s) {
         own_level_files(s, {1});
         s.outside.write("target", "theirs");
         fs::create_symlink(s.outside.native("target"), s.folder.native("level2.txt.tmp~"));
     },
     [](Setting& s) {
         // The order needs no session, so it can be written before the start. The start then runs
         // the recovery over the folder, which must leave the link alone.
         Told told = told_by(order_next_level(s.folder.folder(), 1, kToday));
         const Told at_start = start(s);
         told.insert(told.end(), at_start.begin(), at_start.end());
         return told;
     },
     {{.id = MessageId::OrderWritten, .path = "level2.txt"}},
     [](const Setting& s) {
         // The first order from an unstamped level file is the text for the third card of the
         // chain.
         EXPECT_EQ(s.folder.read("level2.txt"), order_text(sample_chain("a")[2]).bytes());
         // Not a name of the program's own: the member's link stays, and the target is not touched.
         EXPECT_TRUE(fs::is_symlink(s.folder.native("level2.txt.tmp~"))) << "not the program's to remove";
         EXPECT_EQ(s.outside.read("target"), "theirs");
     }},
    {"base.lvk as a link to a file outside",
     [](Setting& s) {
         own_level_files(s);
         // The target exists and is empty, so only the link itself can be the reason for the
         // refusal.
         s.outside.write("base", "");
         fs::create_symlink(s.outside.native("base"), s.folder.native("base.lvk"));
     },
     [](Setting& s) { return register_one(s, "c1"); },
     {{.id = MessageId::LinkNotWritten, .path = "base.lvk"}},
     [](const Setting& s) { EXPECT_TRUE(fs::is_empty(s.folder.native("clients"))) << "no package either"; }},
    {"clients as a link to a folder outside",
     [](Setting& s) {
         own_level_files(s);
         // own_level_files has made a real clients folder. It is still empty, so a plain remove is
         // enough to free the name for the link.
         fs::remove(s.folder.native("clients"));
         s.outside.make_dirs("clients");
         fs::create_directory_symlink(s.outside.native("clients"), s.folder.native("clients"));
     },
     [](Setting& s) { return register_one(s, "c1"); },
     {{.id = MessageId::LinkNotWritten, .path = "clients"}},
     [](const Setting& s) { EXPECT_FALSE(s.folder.exists("base.lvk")); }},
    {"an order file that is a link to a file outside",
     [](Setting& s) {
         own_level_files(s, {1});
         s.outside.write("order", "theirs");
         fs::create_symlink(s.outside.native("order"), s.folder.native("level2.txt"));
     },
     [](Setting& s) { return told_by(order_next_level(s.folder.folder(), 1, kToday)); },
     {{.id = MessageId::LinkNotWritten, .path = "level2.txt"}},
     [](const Setting& s) {
         // The level file must equal its planted bytes, because a stamp without an order file
         // would count an order that was never written.
         EXPECT_EQ(s.folder.read("keys/key1.lvk"), level_file_bytes(sample_chain("a"), 9)) << "no stamp";
     }},
    {"an order file that is a folder",
     [](Setting& s) {
         own_level_files(s, {1});
         // Writing a file below level2.txt makes that name a folder, and one with content, so
         // replacing it would lose the member's notes.
         s.folder.write("level2.txt/notes", "the member's own");
     },
     [](Setting& s) { return told_by(order_next_level(s.folder.folder(), 1, kToday)); },
     {{.id = MessageId::NotAPlainFile, .path = "level2.txt"}},
     [](const Setting& s) {
         EXPECT_EQ(s.folder.read("level2.txt/notes"), "the member's own");
         EXPECT_EQ(s.folder.read("keys/key1.lvk"), level_file_bytes(sample_chain("a"), 9)) << "no stamp";
     }},
    {"level file 1 cut short, as an interrupted copy leaves it",
     [](Setting& s) {
         own_level_files(s);
         // 100 bytes are less than one record of 152, so nothing whole is left in level file 1 and
         // the repair has to draw on level file 2.
         s.folder.write("keys/key1.lvk", level_file_bytes(sample_chain("a"), 9).substr(0, 100));
         // Package number 1 is taken although there is no base, so the next registration must
         // choose key1_2.lvk and not overwrite a package already sold.
         s.folder.write("clients/key1_1.lvk", "sold");
     },
     [](Setting& s) {
         // The start must come first: it repairs the level file and fills the session from which
         // the registration makes the package.
         Told told = start(s);
         const Told registered = register_one(s, "c2");
         told.insert(told.end(), registered.begin(), registered.end());
         return told;
     },
     {{.id = MessageId::LevelFileRepaired, .path = "keys\\key1.lvk"},
      {.id = MessageId::PackageReady, .path = "clients\\key1_2.lvk"}},
     [](const Setting& s) {
         const auto package = s.folder.read("clients/key1_2.lvk");
         // 3 * 152 = 456 is where the package's fourth record starts, and that record carries the
         // member's own card.
         EXPECT_EQ(ContactCard::from_bytes(package.data() + 3 * 152), sample_chain("a")[0])
             << "the package carries the whole own card";
         EXPECT_EQ(s.session.own_card, sample_chain("a")[0]);
     }},
    {"a folder where the next package goes",
     [](Setting& s) {
         own_level_files(s);
         s.folder.write("clients/key1_1.lvk", "sold");
         // Number 1 is an ordinary file and is passed over, so number 2 is the next to be used,
         // and there a folder stands in the way.
         s.folder.make_dirs("clients/key1_2.lvk");
     },
     [](Setting& s) { return register_one(s, "c1"); },
     {{.id = MessageId::EntryInTheWay, .path = "clients\\key1_2.lvk"}},
     [](const Setting& s) { EXPECT_FALSE(s.folder.exists("base.lvk")); }},
    {"a dangling link where the next package goes",
     [](Setting& s) {
         own_level_files(s);
         // The target is never created. A check that follows links would find nothing at this
         // name, and a write through the link would create a file outside, which the snapshot
         // comparison would show.
         fs::create_symlink(s.outside.native("nothing"), s.folder.native("clients/key1_1.lvk"));
     },
     [](Setting& s) { return register_one(s, "c1"); },
     {{.id = MessageId::EntryInTheWay, .path = "clients\\key1_1.lvk"}},
     [](const Setting& s) { EXPECT_FALSE(s.folder.exists("base.lvk")); }},
    {"a base far beyond the most records a base can number",
     [](Setting& s) {
         own_level_files(s);
         s.folder.write("base.lvk", "");
         // The size is 1,073,741,824 bytes, reached by extending an empty file, which leaves every
         // record made of zeros.
         fs::resize_file(s.folder.native("base.lvk"), 1ull << 30); // sparse: a gigabyte of zeros
     },
     [](Setting& s) {
         Told told = start(s);
         const auto base = tools::open_client_base(s.folder.folder());
         // The listing must stop at kMaxClients names, however many records the file's size would
         // allow.
         EXPECT_EQ(tools::list_names(*base.value, tools::kAllLevels).value.size(),
                   static_cast<std::size_t>(kMaxClients));
         const Told registered = register_one(s, "c1");
         told.insert(told.end(), registered.begin(), registered.end());
         return told;
     },
     {{.id = MessageId::BaseTooLong, .number = kMaxClients}, {.id = MessageId::BaseFull, .number = kMaxClients}},
     [](const Setting& s) { EXPECT_EQ(fs::file_size(s.folder.native("base.lvk")), 1ull << 30); }},
};

} // namespace

class HostileFolders : public ::testing::TestWithParam<HostileCase> {};

// The outside snapshot is taken after plant, which itself writes there, and before act, so any
// difference comes from the program. The messages are compared whole and in order, and the case's
// own check runs last, on the folder as act left it.
TEST_P(HostileFolders, NothingOutsideChangesAndTheMemberIsToldWhatIsInTheWay) {
    const HostileCase& c = GetParam();
    Setting s;
    c.plant(s);
    const auto outside_before = s.outside.snapshot();
    const Told told = c.act(s);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(s.outside.snapshot(), outside_before) << "outside the working folder";
    c.check(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFolders, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // Spaces, dots and commas become underscores, so "base.lvk as a
                                 // link" turns into "base_lvk_as_a_link". Two cases must therefore
                                 // differ in more than punctuation.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });
