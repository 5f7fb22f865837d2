// The next start after an import that was ended at any point: it finishes the whole prefix of packages the import
// got to and tells how many of how many were registered, and it changes nothing that is not the import's own: a
// plan file that does not check, a package the member replaced, a base that went on without the import.
#include "records/client_base.h"
#include "records/file_system.h"
#include "records/intent.h"
#include "records/level_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "workflow/import.h"
#include "workflow/recovery.h"
#include "workflow/startup.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
using messages::Message;
using messages::MessageId;
using Snapshot = std::map<std::string, std::string>;

namespace {

constexpr std::size_t kContacts = 3;

void lay_folder(const TempFolder& t) {
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("m")));
    t.make_dirs("clients");
    t.write("base.lvk", "");
}

void run(const TempFolder& t) {
    std::vector<ImportContact> contacts;
    for (std::size_t i = 0; i < kContacts; ++i) {
        contacts.push_back({{"c" + std::to_string(i), "c" + std::to_string(i) + "@example.org", "", "", "", ""}, 2});
    }
    Session session{.working_level = 1, .own_card = sample_chain("m")[0]};
    run_import(t.folder(), session, plan_import(t.folder(), 1, contacts));
}

int calls_of_run() {
    TempFolder t;
    lay_folder(t);
    const fault::Armed counting(0, 0);
    run(t);
    return fault::calls();
}

// The folder as a run killed at call k leaves it, before any start.
Snapshot killed_at(int k) {
    TempFolder t;
    lay_folder(t);
    EXPECT_EQ(testing_support::status_in_child([&] {
                  const fault::Killing killing(k);
                  run(t);
              }),
              fault::kKilledStatus);
    return t.snapshot();
}

std::size_t packages(const Snapshot& folder) {
    std::size_t n = 0;
    for (const auto& [path, bytes] : folder) {
        n += path.rfind("clients/key1_", 0) == 0 && bytes.size() == kPackageSize ? 1 : 0;
    }
    return n;
}

// A whole intent record: one cut short never became one, and nothing of it is told.
bool has_intent(const Snapshot& folder) {
    for (const auto& [path, bytes] : folder) {
        if (path.ends_with(kIntentSuffix) && decode_intent(bytes)) {
            return true;
        }
    }
    return false;
}

// The first kill point that leaves every package whole and the base untouched: the sync before the records.
Snapshot all_packages_no_records() {
    for (int k = 1; k <= calls_of_run(); ++k) {
        Snapshot left = killed_at(k);
        if (packages(left) == kContacts && left.at("base.lvk").empty() && has_intent(left)) {
            return left;
        }
    }
    ADD_FAILURE() << "no such kill point";
    return {};
}

void lay(const TempFolder& t, const Snapshot& folder) {
    for (const auto& [path, bytes] : folder) {
        bytes == "<dir>" ? t.make_dirs(path) : t.write(path, bytes);
    }
}

std::vector<Message> start(const TempFolder& t) {
    create_folders(t.folder());
    return recover_folder(t.folder()).told;
}

std::size_t records_in(const TempFolder& t) {
    return t.read("base.lvk").size() / kClientRecord;
}

} // namespace

TEST(ImportRecovery, TellsHowManyOfTheImportWereRegisteredAtEveryKillPoint) {
    const int calls = calls_of_run();
    ASSERT_GT(calls, 0);
    std::set<std::size_t> prefixes;
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE(k);
        TempFolder t;
        lay(t, killed_at(k));
        const bool intent = has_intent(t.snapshot());
        const auto told = start(t);
        const std::size_t registered = records_in(t);
        EXPECT_EQ(packages(t.snapshot()), registered) << "the packages and their records, one for one";
        prefixes.insert(registered);
        if (!intent) {
            EXPECT_TRUE(told.empty());
        } else if (registered == kContacts) {
            EXPECT_EQ(told, (std::vector<Message>{{.id = MessageId::ImportFinished, .number = 3}}));
        } else if (registered > 0) {
            EXPECT_EQ(told, (std::vector<Message>{{.id = MessageId::ImportFinishedPart,
                                                   .number = static_cast<std::int64_t>(registered),
                                                   .entry = "3"}}));
        } else {
            EXPECT_EQ(told, (std::vector<Message>{{.id = MessageId::ImportNotDone}}));
        }
        for (const auto& [path, bytes] : t.snapshot()) {
            EXPECT_FALSE(own_name(std::filesystem::path(path).filename().string())) << path;
        }
    }
    EXPECT_EQ(prefixes, (std::set<std::size_t>{0, 1, 2, 3})) << "every prefix is met";
}

TEST(ImportRecovery, APlanFileThatDoesNotCheckIsNotActedOn) {
    const Snapshot left = all_packages_no_records();
    TempFolder t;
    lay(t, left);
    for (const auto& [path, bytes] : left) {
        if (path.ends_with(".import")) {
            std::string changed = bytes;
            changed.back() ^= 1;
            t.write(path, changed);
        }
    }
    EXPECT_TRUE(start(t).empty());
    EXPECT_EQ(records_in(t), 0u);
    EXPECT_EQ(packages(t.snapshot()), kContacts) << "packages it cannot tell for the import's stay";
}

TEST(ImportRecovery, APackageTheMemberReplacedIsNeitherRegisteredNorRemoved) {
    const Snapshot left = all_packages_no_records();
    TempFolder t;
    lay(t, left);
    const std::string mine(kPackageSize, 'm');
    t.write("clients/key1_2.lvk", mine);
    EXPECT_EQ(start(t), (std::vector<Message>{{.id = MessageId::ImportFinishedPart, .number = 1, .entry = "3"}}));
    EXPECT_EQ(records_in(t), 1u);
    EXPECT_EQ(t.read("clients/key1_2.lvk"), mine);
    EXPECT_FALSE(t.exists("clients/key1_3.lvk")) << "the import's own package past the prefix goes";
}

TEST(ImportRecovery, ABaseThatWentOnWithoutTheImportIsLeftAlone) {
    const Snapshot left = all_packages_no_records();
    TempFolder t;
    lay(t, left);
    const std::string other(kClientRecord, 'r');
    t.write("base.lvk", other);
    start(t);
    EXPECT_EQ(t.read("base.lvk"), other);
}
