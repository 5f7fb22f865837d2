// Real refusals of the file system: a working folder and level files the member may not write. Root writes
// everywhere, so as root each check runs in a child process that has given up root for the user nobody.
#include "catalogue/catalogue.h"
#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/own_contacts.h"
#include "workflow/refresh.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace records;
using namespace testing_support;
using namespace workflow;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

// Runs check as an ordinary user; true when it held.
bool as_ordinary_user(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void read_only(const fs::path& path) {
    fs::permissions(path, fs::is_directory(path)
                              ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec
                              : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The member reads the catalogue's text of the outcome's message.
bool starts_with(const messages::Outcome& outcome, const std::string& prefix) {
    return outcome.kind == messages::Outcome::Kind::Failed && outcome.message &&
           catalogue::text(*outcome.message, catalogue::Language::Russian).rfind(prefix, 0) == 0;
}

} // namespace

TEST(Permissions, AWorkingFolderThatCannotBeWritten) {
    TempFolder t;
    read_only(t.folder().root());
    EXPECT_TRUE(as_ordinary_user([&] {
        const auto outcome = create_folders(t.folder());
        return starts_with(outcome, "Не удалось создать папку keys: ");
    }));
    EXPECT_TRUE(t.snapshot().empty());
}

TEST(Permissions, ReadOnlyLevelFiles) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("a")));
    t.write("keys/key2.lvk", level_file_bytes(sample_chain("a")));
    t.write("keys/key3.lvk", level_file_bytes(sample_chain("c")));
    fs::permissions(t.native("keys/key1.lvk"), fs::perms::all); // writable for the ordinary user too
    read_only(t.native("keys/key2.lvk"));
    read_only(t.native("keys/key3.lvk"));
    const auto before = t.snapshot();
    EXPECT_TRUE(as_ordinary_user([&] {
        Session session;
        startup_scan(t.folder(), session);
        // Level 2 already holds the card: nothing to write, no error. Level 3 must be written and cannot be.
        const auto refreshed = refresh(t.folder(), session);
        if (!starts_with(refreshed.failure, "Не удалось открыть файл keys\\key3.lvk: ")) {
            return false;
        }
        const auto saved = save_own_contacts(t.folder(), session, texts({"new"}));
        return starts_with(saved, "Не удалось открыть файл keys\\key2.lvk: ") &&
               session.own_card == sample_chain("a")[0];
    }));
    EXPECT_EQ(t.snapshot(), before) << "level file 1 got its old card back";
}

TEST(Permissions, AClientsFolderThatCannotBeWritten) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain()));
    t.make_dirs("clients");
    t.write("base.lvk", "");
    fs::permissions(t.native("base.lvk"), fs::perms::all);
    read_only(t.native("clients"));
    const auto before = t.snapshot();
    EXPECT_TRUE(as_ordinary_user([&] {
        Session session;
        session.working_level = 1;
        return starts_with(register_client(t.folder(), session, texts({"client"})),
                           "Не удалось создать файл clients\\key1_1.lvk: ");
    }));
    EXPECT_EQ(t.snapshot(), before);
}
