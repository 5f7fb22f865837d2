// The folder check: each damage of the table found with the right file and nothing else, nothing written, and a
// folder that cannot be read to the end reported as not checked.
#include "health/check.h"
#include "tests/health/damaged_folders.h"

#include "catalogue/catalogue.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

using namespace health;
using namespace health_testing;

TEST(Check, FindsEachProblemWithItsFileAndWritesNothing) {
    for (const DamagedFolder& row : damaged_folders()) {
#ifdef _WIN32
        // Creating a symbolic link on Windows can need a right the account running the tests does
        // not have.
        if (row.links) {
            continue;
        }
#endif
        // A new folder for each row, so that one damage cannot add problems to the next.
        TempFolder t;
        write_healthy_folder(t);
        row.damage(t);
        // Taken after the damage and compared again after the check: the check must leave even a
        // damaged folder as it found it.
        const Inventory before = inventory(t);
        const CheckReport report = check_folder(t.folder(), kToday);
        EXPECT_TRUE(report.checked()) << row.name;
        EXPECT_EQ(report.problems, row.problems) << row.name;
        EXPECT_EQ(report.clean(), row.problems.empty()) << row.name;
        EXPECT_EQ(inventory(t), before) << row.name;
    }
}

TEST(Check, AFolderThatIsNotThereCannotBeChecked) {
    TempFolder t;
    t.write("a file", "x");
    // One name does not exist, the other is a regular file; both must end as a failed lookup and
    // not as an empty, healthy folder.
    for (const char* missing : {"gone", "a file"}) {
        const CheckReport report = check_folder(records::Folder(t.native(missing)), kToday);
        EXPECT_FALSE(report.checked()) << missing;
        ASSERT_TRUE(report.failure.message) << missing;
        EXPECT_EQ(report.failure.message->id, messages::MessageId::CannotLookUp);
        EXPECT_NE(report.failure.message->path.find(missing), std::string::npos);
    }
}

TEST(Check, ALookupOrReadThatFailsLeavesTheFolderUnchecked) {
    TempFolder t;
    write_healthy_folder(t);
    // Two damages, a fragment at the end of the base and a package without a record, so that the
    // failures below also strike the reads such findings call for.
    t.write("base.lvk", t.read("base.lvk") + "tail");
    t.write("clients/key1_4.lvk", package_bytes(client_card("orphan")));
    int calls = 0;
    CheckReport whole;
    {
        // Position 0 makes nothing fail and only counts the calls. The block ends this count
        // before the loop arms failures of its own.
        const records::fault::Armed counting(0, 0);
        whole = check_folder(t.folder(), kToday);
        calls = records::fault::calls();
    }
    ASSERT_EQ(whole.problems.size(), 2u);
    // Guards against a loop that hardly runs: with no calls counted, the test would pass without
    // trying a single failure.
    ASSERT_GT(calls, 10);
    for (int k = 1; k <= calls; ++k) {
        // Fails the k-th call, from the first to the last one counted. Whichever it is, the report
        // must name a path and the system's reason and must not pass for a finished check.
        const records::fault::Armed armed(k, EIO);
        const CheckReport report = check_folder(t.folder(), kToday);
        EXPECT_FALSE(report.checked()) << "call " << k;
        ASSERT_TRUE(report.failure.message) << "call " << k;
        EXPECT_FALSE(report.failure.message->path.empty()) << "call " << k;
        EXPECT_EQ(report.failure.message->reason, std::system_category().message(EIO)) << "call " << k;
    }
}

TEST(Check, StopsWhenAskedAndSaysSo) {
    TempFolder t;
    write_healthy_folder(t);
    std::stop_source stop;
    // Asked before the check begins, so the outcome does not depend on timing. A stopped check is
    // neither checked nor clean, even though this folder is healthy.
    stop.request_stop();
    const CheckReport report = check_folder(t.folder(), kToday, stop.get_token());
    EXPECT_TRUE(report.stopped);
    EXPECT_FALSE(report.checked());
    EXPECT_FALSE(report.clean());
}

TEST(Check, AnEmptyFolderIsClean) {
    TempFolder t;
    // A missing base, keys or clients folder is no problem in itself.
    EXPECT_TRUE(check_folder(t.folder(), kToday).clean());
}

TEST(Check, ProblemsAndFixesInWords) {
    const std::pair<Problem, const char*> cases[] = {
        {{{.id = messages::MessageId::LevelFileShort,
           .path = "keys\\key2.lvk",
           .number = 100,
           .entry = "keys\\key1.lvk"},
          Fix::CopyCard},
         "записать карточку из keys\\key1.lvk, прежний файл сохранить в папке recovered"},
        {{{.id = messages::MessageId::PackageNameInTheWay, .path = "clients\\key1_4.lvk"}, Fix::Move},
         "перенести в папку recovered"},
        {{{.id = messages::MessageId::PackageWithoutRecord, .path = "clients\\key1_4.lvk"}, Fix::None},
         "решать вам: исправление этого не меняет"},
    };
    for (const auto& [problem, fix] : cases) {
        EXPECT_EQ(catalogue::text(fix_message(problem), catalogue::Language::Russian), fix);
    }
    // The number of this problem is the file's length. Record 3 ends at 3 * 152 = 456 bytes, so
    // 100 bytes cannot hold it.
    EXPECT_EQ(catalogue::text(cases[0].first.what, catalogue::Language::Russian),
              "файл короче записи 3 (100 байт): в нём нет вашей карточки целиком");
}
