// One writer per folder: a second process that starts while another holds the folder is refused at once and
// writes nothing, so no record reported as registered is ever lost; inside one process, work in the background
// waits while an operation writes.
#include "records/client_base.h"
#include "records/folder_lock.h"
#include "records/level_file.h"
#include "tests/support/temp_folder.h"
#include "workflow/folder_guard.h"
#include "workflow/registration.h"
#include "workflow/startup.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace records;
using namespace testing_support;
using namespace workflow;

namespace {

constexpr int kClients = 300;
constexpr int kRefused = 3;

// What the program does: the lock first, then its registrations. The exit status says how many failed, or
// kRefused when the folder was held elsewhere.
pid_t program(const TempFolder& t, const std::string& prefix, int ready_pipe, int go_pipe) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    const auto lock = FolderLock::try_acquire(t.folder(), records::kWindowHolder);
    const char state = lock.held() ? 'H' : 'x';
    (void)!::write(ready_pipe, &state, 1);
    if (!lock.held()) {
        ::_exit(kRefused);
    }
    char go = 0;
    (void)!::read(go_pipe, &go, 1);
    Session session;
    startup_scan(t.folder(), session);
    int failed = 0;
    for (int i = 0; i < kClients; ++i) {
        failed += register_client(t.folder(), session, texts({prefix + std::to_string(i)})).succeeded() ? 0 : 1;
    }
    ::_exit(failed);
}

int status_of(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(OneWriter, ASecondProgramInTheFolderIsRefusedAndNoRecordIsLost) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("m")));
    create_folders(t.folder());
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t first = program(t, "a", ready[1], go[0]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'H');
    const pid_t second = program(t, "b", ready[1], go[0]);
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'x') << "the second program is refused at its start";
    (void)!::write(go[1], "gg", 2); // the first one registers; the second would too, had it got the lock
    EXPECT_EQ(status_of(second), kRefused);
    EXPECT_EQ(status_of(first), 0) << "every registration of the first one succeeded";
    for (int fd : {ready[0], ready[1], go[0], go[1]}) {
        ::close(fd);
    }

    const auto base = t.read("base.lvk");
    ASSERT_EQ(base.size(), static_cast<std::size_t>(kClients) * kClientRecord);
    std::set<std::string> names, paths;
    for (int n = 0; n < kClients; ++n) {
        const auto record = ClientRecord::from_bytes(base.data() + n * kClientRecord);
        EXPECT_EQ(record.number, n + 1);
        names.insert(std::string(trim_spaces(record.card.field(Field::Name))));
        paths.insert(std::string(trim_spaces(record.stored_package_path())));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kClients)) << "no name stored twice";
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(kClients));
    EXPECT_EQ(names.count("b0"), 0u);
    for (int m = 1; m <= kClients; ++m) {
        EXPECT_TRUE(t.exists("clients/key1_" + std::to_string(m) + ".lvk"));
    }
    EXPECT_FALSE(t.exists("clients/key1_" + std::to_string(kClients + 1) + ".lvk")) << "no orphan package";
}

TEST(OneWriter, WorkInTheBackgroundWaitsWhileAnOperationWrites) {
    TempFolder t;
    t.write("keys/key1.lvk", level_file_bytes(sample_chain("m")));
    create_folders(t.folder());
    Session session;
    startup_scan(t.folder(), session);
    std::future<messages::Outcome> registering;
    {
        const FolderWork background; // a backup or a check of the folder, say
        registering =
            std::async(std::launch::async, [&] { return register_client(t.folder(), session, texts({"c1"})); });
        EXPECT_EQ(registering.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
        EXPECT_FALSE(t.exists("base.lvk")) << "nothing written while the background work runs";
    }
    EXPECT_TRUE(registering.get().succeeded());
    EXPECT_TRUE(t.exists("clients/key1_1.lvk"));
}
