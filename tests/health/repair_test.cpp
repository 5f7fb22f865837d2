// The repair: over the table of damaged folders it leaves only what needs the member's decision and loses
// nothing; each fix does exactly its change; a repair that fails at any call leaves each file as before or after.
#include "health/repair.h"
#include "tests/health/damaged_folders.h"

#include "catalogue/catalogue.h"
#include "records/level_file.h"
#include "workflow/registration.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <system_error>

using namespace health;
using namespace health_testing;
using messages::Message;
using messages::MessageId;

namespace {

const auto yes = [](const Problem&) { return true; };
// 10.5 / 24 of a day is 10:30:00, hence 103000. The repair names what it puts in recovered by this
// stamp, so a fixed kNow lets the tests compare exact paths.
const std::string kStamp = "2026-12-22-103000"; // kNow

// Gives the problems that the check after a repair must still find. Their order is kept, because
// the result is compared with the report as a whole vector.
std::vector<Problem> left_to_the_member(const std::vector<Problem>& problems) {
    std::vector<Problem> left;
    for (const Problem& problem : problems) {
        // What an ended run left is the opening's to settle, before a repair: the repair alone leaves it.
        if (problem.fix == Fix::None || problem.fix == Fix::AtStart) {
            left.push_back(problem);
        }
    }
    return left;
}

} // namespace

TEST(Repair, LeavesOnlyWhatNeedsTheMembersDecisionAndLosesNothing) {
    for (const DamagedFolder& row : damaged_folders()) {
#ifdef _WIN32
        if (row.links) {
            continue;
        }
#endif
        TempFolder t;
        write_healthy_folder(t);
        row.damage(t);
        // Taken after the damage, so that lost also covers the damaged entries themselves and not
        // just the healthy ones.
        const Inventory before = inventory(t);
        const RepairReport report = repair_folder(t.folder(), kNow, yes);
        EXPECT_TRUE(report.succeeded()) << row.name;
        EXPECT_EQ(report.before.problems, row.problems) << row.name;
        EXPECT_TRUE(report.after.checked()) << row.name;
        EXPECT_EQ(report.after.problems, left_to_the_member(row.problems)) << row.name;
        EXPECT_EQ(lost(before, inventory(t)), std::vector<std::string>{}) << row.name;
        // Even a row where the repair may change nothing must tell the member something; a healthy
        // folder, too, gets the one action NothingToRepair.
        EXPECT_FALSE(report.actions.empty()) << row.name;
    }
}

// The base holds three records of 176 bytes, 528 in all. With 100 bytes added it is 628 long, and
// 628 % 176 = 100 is the part that has to leave the base and turn up whole in recovered.
TEST(Repair, CutsTheBaseFragmentIntoRecovered) {
    TempFolder t;
    write_healthy_folder(t);
    const std::string base = t.read("base.lvk");
    t.write("base.lvk", base + std::string(100, 'x'));
    const RepairReport report = repair_folder(t.folder(), kNow, yes);
    EXPECT_EQ(t.read("base.lvk"), base);
    const std::string tail = "recovered\\base-tail-" + kStamp + ".bin";
    EXPECT_EQ(t.read(tail), std::string(100, 'x'));
    EXPECT_EQ(report.actions,
              (std::vector<Message>{{.id = MessageId::FragmentCut, .path = "base.lvk", .number = 100, .entry = tail}}));
}

TEST(Repair, BringsRecordThreeIntoLineAndKeepsTheOldFile) {
    TempFolder t;
    write_healthy_folder(t);
    std::string key2 = t.read("keys/key2.lvk");
    // Record 3 starts at byte 2 * 152 = 304 and ends before 456. Only these bytes differ from the
    // healthy file.
    testing_support::card("someone.else").to_bytes(key2.data() + 2 * 152);
    t.write("keys/key2.lvk", key2);
    const RepairReport report = repair_folder(t.folder(), kNow, yes);
    // The expected file is the damaged one with just record 3 taken from level file 1, so
    // comparing whole files also shows that no other byte moved.
    std::string expected = key2;
    expected.replace(2 * 152, 152, t.read("keys/key1.lvk").substr(2 * 152, 152));
    EXPECT_EQ(t.read("keys/key2.lvk"), expected);
    const std::string kept = "recovered\\" + kStamp + "\\keys\\key2.lvk";
    // The copy in recovered is the file as the repair found it, foreign card included. The actions
    // below are compared in order: the old file is saved before the card is copied over it.
    EXPECT_EQ(t.read(kept), key2);
    EXPECT_EQ(report.actions, (std::vector<Message>{
                                  {.id = MessageId::LevelFileSaved, .path = "keys\\key2.lvk", .entry = kept},
                                  {.id = MessageId::CardCopied, .path = "keys\\key2.lvk", .entry = "keys\\key1.lvk"}}));
}

// Zeros in level file 1's record 3 are no card: the card comes from the level file that holds one, never the other
// way round, which would wipe the member's card from every level file.
TEST(Repair, NeverTakesZerosForTheMembersCard) {
    TempFolder t;
    write_healthy_folder(t);
    const std::string key2 = t.read("keys/key2.lvk");
    std::string key1 = t.read("keys/key1.lvk");
    key1.replace(2 * 152, 152, std::string(152, '\0'));
    t.write("keys/key1.lvk", key1);
    const RepairReport report = repair_folder(t.folder(), kNow, yes);
    EXPECT_TRUE(report.succeeded());
    EXPECT_EQ(t.read("keys/key2.lvk"), key2);
    // Here level file 2 is the source and level file 1 the target, the reverse of the test above.
    // Level file 2 must come out byte for byte as it was.
    std::string expected = key1;
    expected.replace(2 * 152, 152, key2.substr(2 * 152, 152));
    EXPECT_EQ(t.read("keys/key1.lvk"), expected);
    EXPECT_EQ(report.after.problems, std::vector<Problem>{});
}

// A package without a base record is the case where the repair asks first. Both answers run on a
// fresh folder, and the question must be put exactly once, naming the package and the client found
// in it.
TEST(Repair, AddsABaseRecordForAnOrphanPackageOnlyWhenTheMemberAgrees) {
    for (const bool agree : {true, false}) {
        TempFolder t;
        write_healthy_folder(t);
        const std::string base = t.read("base.lvk");
        const auto orphan = client_card("orphan");
        t.write("clients/key1_4.lvk", package_bytes(orphan));
        std::vector<std::string> asked;
        const RepairReport report = repair_folder(t.folder(), kNow, [&](const Problem& p) {
            asked.push_back(p.file() + " " + p.what.entry);
            return agree;
        });
        EXPECT_EQ(asked, std::vector<std::string>{"clients\\key1_4.lvk orphan"});
        if (agree) {
            // The healthy base ends with record 3, so the new one gets number 4. It is appended;
            // the three records before it stay as they were.
            EXPECT_EQ(t.read("base.lvk"), base + base_record(4, 1, "clients\\key1_4.lvk", orphan));
            EXPECT_EQ(report.actions, (std::vector<Message>{
                                          {.id = MessageId::RecordAdded, .path = "clients\\key1_4.lvk", .number = 4}}));
            EXPECT_TRUE(report.after.clean());
        } else {
            EXPECT_EQ(t.read("base.lvk"), base);
            EXPECT_EQ(report.actions,
                      (std::vector<Message>{{.id = MessageId::RecordDeclined, .path = "clients\\key1_4.lvk"}}));
            // A refusal settles nothing: the check after the repair finds the same problem again,
            // still with the fix that adds a record.
            ASSERT_EQ(report.after.problems.size(), 1u);
            EXPECT_EQ(report.after.problems[0].fix, Fix::AddRecord);
        }
    }
}

TEST(Repair, AnEntryInTheWayGoesAndTheNextRegistrationTakesItsNumber) {
    TempFolder t;
    write_healthy_folder(t);
    // Writing a file below this path makes key1_4.lvk a folder, which occupies the name the fourth
    // package would need.
    t.write("clients/key1_4.lvk/inside.txt", "kept");
    const RepairReport report = repair_folder(t.folder(), kNow, yes);
    const std::string moved = "recovered\\" + kStamp + "\\clients\\key1_4.lvk";
    EXPECT_EQ(report.actions,
              (std::vector<Message>{{.id = MessageId::Moved, .path = "clients\\key1_4.lvk", .entry = moved}}));
    EXPECT_EQ(t.read(moved + "\\inside.txt"), "kept");
    // The session is filled by hand, without a startup scan: level 1 with three packages present,
    // so the next free name is key1_4.lvk once the folder has been moved away.
    workflow::Session session{.working_level = 1, .own_card = testing_support::sample_chain()[0]};
    const auto registered =
        workflow::register_client(t.folder(), session, testing_support::texts({"newcomer", "n@example.org"}));
    ASSERT_TRUE(registered.succeeded());
    EXPECT_EQ(registered.message->path, "clients\\key1_4.lvk");
}

TEST(Repair, AHealthyFolderGetsNoRecoveredFolder) {
    TempFolder t;
    write_healthy_folder(t);
    const RepairReport report = repair_folder(t.folder(), kNow, yes);
    EXPECT_EQ(report.actions, (std::vector<Message>{{.id = MessageId::NothingToRepair}}));
    EXPECT_FALSE(t.exists("recovered"));
}

// Both repairs get the same kNow and so the same stamp. The second must take a folder of its own
// with "-2" at the end, or its level2.txt.tmp~ would replace the one kept by the first.
TEST(Repair, TwoRepairsInOneSecondKeepTheirOwnFolders) {
    TempFolder t;
    write_healthy_folder(t);
    t.write("level2.txt.tmp~", "first");
    repair_folder(t.folder(), kNow, yes);
    t.write("level2.txt.tmp~", "second");
    repair_folder(t.folder(), kNow, yes);
    EXPECT_EQ(t.read("recovered/" + kStamp + "/level2.txt.tmp~"), "first");
    EXPECT_EQ(t.read("recovered/" + kStamp + "-2/level2.txt.tmp~"), "second");
}

// A first run counts the calls that can be made to fail. Then each of them fails once, in a fresh
// folder with the same damage, and every path is compared with its state before the repair and its
// state after a full one.
TEST(Repair, ARepairThatFailsAnywhereLeavesEachFileAsBeforeOrAfter) {
    const auto damage = [](const TempFolder& t) {
        write_healthy_folder(t);
        t.write("base.lvk", t.read("base.lvk") + std::string(50, 'x'));
        t.write("level2.txt.tmp~", "half");
        t.write("clients/key1_5.lvk/inside.txt", "in the way");
        t.write("clients/key1_4.lvk", package_bytes(client_card("orphan")));
        std::string key2 = t.read("keys/key2.lvk");
        testing_support::card("someone.else").to_bytes(key2.data() + 2 * 152);
        t.write("keys/key2.lvk", key2);
    };
    int calls = 0;
    Inventory repaired;
    {
        TempFolder t;
        damage(t);
        // Armed with 0, no call fails, as the assertion on the next line requires; the run only
        // counts. The count is read while the object still lives.
        const records::fault::Armed counting(0, 0);
        ASSERT_TRUE(repair_folder(t.folder(), kNow, yes).succeeded());
        calls = records::fault::calls();
        repaired = inventory(t);
    }
    int reported = 0;
    for (int k = 1; k <= calls; ++k) {
        const std::string where = "call " + std::to_string(k);
        TempFolder t;
        damage(t);
        const Inventory before = inventory(t);
        const std::string& base = before.at("base.lvk").content;
        // The damaged base has 528 + 50 = 578 bytes and 578 % 176 = 50, so this is the base cut
        // back to its 528 bytes of whole records.
        const std::string whole_records = base.substr(0, base.size() - base.size() % 176);
        RepairReport report;
        {
            // The inner scope ends the arming as soon as the repair returns, so the inventory and
            // the comparisons run without it.
            const records::fault::Armed armed(k, EIO);
            report = repair_folder(t.folder(), kNow, yes);
        }
        const Inventory now = inventory(t);
        EXPECT_EQ(lost(before, now), std::vector<std::string>{}) << where;
        std::set<std::string> paths;
        // The paths of all three inventories are needed: an entry may have been moved away, may
        // exist only after a full repair, or may have been left behind by the failed run alone.
        for (const Inventory* items : std::initializer_list<const Inventory*>{&before, &repaired, &now}) {
            for (const auto& [path, item] : *items) {
                paths.insert(path);
            }
        }
        for (const std::string& path : paths) {
            // An absent path gives an empty optional, so "not there" is a state like any other: a
            // file that was absent before and is absent now counts as unchanged.
            const auto state = [&](const Inventory& items) {
                const auto it = items.find(path);
                return it == items.end() ? std::optional<Item>() : std::optional<Item>(it->second);
            };
            if (path.rfind("recovered", 0) == 0) {
                // Only whole copies: a file there holds bytes the folder held, or the base's cut tail.
                const auto item = state(now);
                if (item && item->kind == 'f') {
                    const bool known = std::any_of(before.begin(), before.end(), [&](const auto& b) {
                        return b.second.content == item->content ||
                               (b.first == "base.lvk" && b.second.content.ends_with(item->content));
                    });
                    EXPECT_TRUE(known) << where << ": " << path;
                }
                continue;
            }
            // The base goes through two steps: cut to whole records, then a record appended.
            const bool cut_base = path == "base.lvk" && state(now) && state(now)->content == whole_records;
            EXPECT_TRUE(state(now) == state(before) || state(now) == state(repaired) || cut_base)
                << where << ": " << path;
        }
        // A run may succeed although one of its calls failed, so success is not held against it. A
        // run that does report failure must carry the system's own text for EIO.
        if (!report.succeeded()) {
            ++reported;
            // If the repair itself has no message, the failure is looked for in the check that
            // came before it.
            const auto& failure = report.failure.message ? report.failure.message : report.before.failure.message;
            ASSERT_TRUE(failure) << where;
            EXPECT_EQ(failure->reason, std::system_category().message(EIO)) << where;
        }
    }
    // Without this the test would also pass if no armed call ever led to a reported failure.
    EXPECT_GT(reported, 0);
}
