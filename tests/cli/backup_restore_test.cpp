// backup and restore: an archive Python's zipfile reads with exactly the program files, in the file named or the
// automatic backups' folder; a restore that asks first, refuses a damaged archive before asking, and keeps the
// folder as it was in a safety backup.
#include "records/folder_lock.h"
#include "tests/cli/cli_runner.h"
#include "tests/exchange/python_check.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace cli_testing;
using exchange_testing::py;
using exchange_testing::run_python;
using messages::MessageId;
using testing_support::TempFolder;

namespace {

class Backups : public ::testing::Test {
protected:
    void SetUp() override {
        lay_member_folder(work, 2);
        // The user's settings of this test alone: a folder chosen in the windows of the machine's user is not seen.
        env = {{"XDG_DATA_HOME", place.native("data").string()},
               {"HOME", place.native("home").string()},
               {"XDG_CONFIG_HOME", place.native("config").string()}};
        ASSERT_EQ(run_in(work, {"register", "--name", "client1", "--level", "1"}).status, 0);
        work.write("notes.txt", "not the program's");
    }
    // The program files of the working folder, as a Python dict of archive names to bytes.
    std::string program_files() const {
        std::string dict = "{";
        for (const char* name : {"keys/key1.lvk", "keys/key2.lvk", "clients/key1_1.lvk", "base.lvk"}) {
            dict += py(name) + ": open(" + py(work.native(name).string()) + ", 'rb').read(), ";
        }
        return dict + "}";
    }
    void expect_archive_of_the_folder(const std::filesystem::path& archive) {
        const auto python = run_python(place,
                                       "import sys, zipfile\n"
                                       "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                       "    assert z.testzip() is None\n"
                                       "    got = {i.filename: z.read(i) for i in z.infolist() if not i.is_dir()}\n"
                                       "expected = " +
                                           program_files() + "\nassert got == expected, sorted(got)\n",
                                       std::filesystem::relative(archive, place.folder().root()).string());
        EXPECT_EQ(python.status, 0) << python.output;
    }

    TempFolder work;
    TempFolder place;
    std::vector<std::pair<std::string, std::string>> env;
};

TEST_F(Backups, ToTheFileNamed) {
    // The target already exists, so the backup has to replace it.
    place.write("old.zip", "an older file");
    const std::string target = place.native("old.zip").string();
    const CliRun run = run_in(work, {"backup", "-o", target}, {.env = env});
    EXPECT_EQ(run.status, 0) << run.err;
    // Standard output carries the bare path and nothing else, so that a script can take it; the
    // sentence for people goes to standard error.
    EXPECT_EQ(run.out, target + "\n");
    EXPECT_EQ(run.err, words({.id = MessageId::BackupDone, .path = target}) + "\n");
    EXPECT_EQ(place.snapshot().size(), 1u) << "no temporary folder left beside it";
    expect_archive_of_the_folder(place.native("old.zip"));
}

TEST_F(Backups, ToTheAutomaticBackupsFolder) {
    const CliRun run = run_in(work, {"backup"}, {.env = env});
    ASSERT_EQ(run.status, 0) << run.err;
    // Cuts off the line break after the path.
    const std::filesystem::path archive(run.out.substr(0, run.out.size() - 1));
    // The subfolder's name starts with the working folder's own name and a hyphen. What comes
    // after the hyphen is left unchecked.
    const std::string folder =
        place.native("data/Ladderwise/backups").string() + "/" + work.folder().root().filename().string() + "-";
    EXPECT_TRUE(archive.string().starts_with(folder)) << archive;
    EXPECT_TRUE(archive.filename().string().starts_with("ladderwise-")) << archive;
    expect_archive_of_the_folder(archive);
}

// The folder chosen in the tools window is where the command line's backups go too, as the window's do.
TEST_F(Backups, ToTheFolderChosenInTheWindows) {
    const std::string chosen = place.native("chosen").string();
    place.write("config/Ladderwise/Ladderwise.conf", "[backups]\nautomatic=true\nfolder=" + chosen + "\n");
    const CliRun run = run_in(work, {"backup"}, {.env = env});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path archive(run.out.substr(0, run.out.size() - 1));
    EXPECT_EQ(archive.parent_path(), std::filesystem::path(chosen)) << archive;
    EXPECT_FALSE(place.exists("data")) << "nothing in the automatic backups' folder";
    expect_archive_of_the_folder(archive);
}

TEST_F(Backups, AFolderWithoutProgramFilesHasNothingToBackUp) {
    TempFolder empty;
    const std::string target = place.native("none.zip").string();
    const CliRun run = run_in(empty, {"backup", "-o", target}, {.env = env});
    // Status 1, not 2: the command line was right, but there was nothing to do. No empty archive
    // may be left either.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, words({.id = MessageId::BackupNothingToSave, .path = empty.folder().root().string()}) + "\n");
    EXPECT_EQ(place.snapshot().size(), 0u);
}

TEST_F(Backups, ATargetThatCannotBeWrittenSaysWhich) {
    const std::string target = place.native("missing/b.zip").string();
    const CliRun run = run_in(work, {"backup", "-o", target}, {.env = env});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.message().find(place.native("missing/b.zip").string()), std::string::npos) << run.err;
    // The missing parent folder must not be made to get the file written.
    EXPECT_FALSE(place.exists("missing"));
}

// The working folder's files but the lock file, which a restore makes when it takes the lock.
std::map<std::string, std::string> files_of(const TempFolder& folder) {
    auto files = folder.snapshot();
    // Erasing a name that is absent does nothing, so this also serves before the first restore has
    // made the lock file.
    files.erase(records::kLockFileName);
    return files;
}

class Restores : public Backups {
protected:
    void SetUp() override {
        Backups::SetUp();
        archive = place.native("a.zip").string();
        ASSERT_EQ(run_in(work, {"backup", "-o", archive}, {.env = env}).status, 0);
        as_backed_up = files_of(work);
        ASSERT_EQ(run_in(work, {"register", "--name", "client2", "--level", "1"}).status, 0);
        changed = files_of(work);
    }
    std::string archive;
    std::map<std::string, std::string> as_backed_up;
    std::map<std::string, std::string> changed;
};

TEST_F(Restores, PutTheFolderBackAndKeepItAsItWas) {
    const CliRun run = run_in(work, {"restore", archive, "--yes"}, {.env = env});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(files_of(work), as_backed_up) << "the files of the archive, notes.txt left alone";
    const std::filesystem::path safety(run.out.substr(0, run.out.size() - 1));
    EXPECT_TRUE(safety.string().starts_with(place.native("data").string())) << safety;
    // What it changes is told even with --yes, then that it is done.
    EXPECT_TRUE(run.err.starts_with(words({.id = MessageId::RestoreChanges, .path = archive}) + "\n")) << run.err;
    EXPECT_TRUE(
        run.err.ends_with(words({.id = MessageId::RestoreDone, .path = archive, .entry = safety.string()}) + "\n"))
        << run.err;
    // The safety backup restores the folder as it was before (its own safety backup elsewhere: the names of
    // backups made within one second are the same).
    const TempFolder elsewhere;
    const CliRun back = run_in(work, {"restore", safety.string(), "--yes"},
                               {.env = {{"XDG_DATA_HOME", elsewhere.folder().root().string()}}});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(files_of(work), changed);
}

// With no folder for backups at all (no home folder, none chosen), the folder as it was is still kept: beside the
// archive restored, as the window keeps it.
TEST_F(Restores, WithNoPlaceForBackupsKeepTheSafetyBesideTheArchive) {
    const CliRun run = run_in(work, {"restore", archive, "--yes"},
                              {.env = {{"XDG_DATA_HOME", ""}, {"HOME", ""}, {"XDG_CONFIG_HOME", ""}}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(files_of(work), as_backed_up);
    const std::filesystem::path safety(run.out.substr(0, run.out.size() - 1));
    EXPECT_EQ(safety.parent_path(), std::filesystem::path(archive).parent_path()) << safety;
    EXPECT_TRUE(std::filesystem::is_regular_file(safety)) << safety;
}

TEST_F(Restores, AskFirst) {
    const struct {
        const char* answer;
        bool restores;
    } cases[] = {{"нет\n", false}, {"", false}, {"yesterday\n", false}, {"да\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const CliRun run = run_in(work, {"restore", archive}, {.input = c.answer, .env = env});
        // What the restore changes is told before the question.
        EXPECT_TRUE(run.err.starts_with(words({.id = MessageId::RestoreChanges, .path = archive}) + "\n")) << run.err;
        EXPECT_NE(run.err.find(words({.id = MessageId::RestoreRemovesPackages, .number = 1})), std::string::npos);
        EXPECT_NE(run.err.find(words({.id = MessageId::RestoreReplacesBase, .number = 2, .entry = "1"})),
                  std::string::npos);
        EXPECT_NE(run.err.find(words({.id = MessageId::RestorePrompt, .path = archive})), std::string::npos);
        EXPECT_EQ(run.status, c.restores ? 0 : 1);
        EXPECT_EQ(files_of(work), c.restores ? as_backed_up : changed);
        if (!c.restores) {
            EXPECT_TRUE(run.err.ends_with(words({.id = MessageId::RestoreCancelled}) + "\n")) << run.err;
        }
    }
}

TEST_F(Restores, RefuseADamagedArchiveBeforeAsking) {
    std::string bytes = place.read("a.zip");
    bytes[bytes.size() / 2] ^= 0x55;
    place.write("damaged.zip", bytes);
    place.write("other.zip", "PK not an archive at all");
    for (const char* name : {"damaged.zip", "other.zip"}) {
        SCOPED_TRACE(name);
        const CliRun run = run_in(work, {"restore", place.native(name).string()}, {.input = "да\n", .env = env});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.message().find(place.native(name).string()), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(words({.id = MessageId::RestorePrompt, .path = name})), std::string::npos);
        EXPECT_EQ(files_of(work), changed);
    }
}

} // namespace

namespace {

// -o names a file the member owns: what stands there and is not an ordinary file is refused, and stays.
class OutputTargets : public Backups {};

TEST_F(OutputTargets, ThatAreNotOrdinaryFilesAreRefusedAndKept) {
    TempFolder outside;
    outside.write("theirs", "not to be touched");
    std::filesystem::create_symlink(outside.native("theirs"), place.native("link"));
    ASSERT_EQ(::mkfifo(place.native("pipe").c_str(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod(place.native("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    for (const char* name : {"link", "pipe", "null"}) {
        if (std::string(name) == "null" && !root) {
            continue; // making a device node takes root
        }
        const std::string target = place.native(name).string();
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"export", "--format", "csv", "-o", target}, {"backup", "-o", target}}) {
            SCOPED_TRACE(args[0] + " -o " + name);
            const CliRun run = run_in(work, args, {.env = env});
            EXPECT_EQ(run.status, 1) << run.err;
            const MessageId refusal =
                std::string(name) == "link" ? MessageId::LinkNotWritten : MessageId::NotAPlainFile;
            EXPECT_EQ(run.err, words({.id = refusal, .path = target}) + "\n");
            EXPECT_EQ(run.out, "");
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(place.native("link")));
    EXPECT_EQ(outside.read("theirs"), "not to be touched");
    EXPECT_EQ(std::filesystem::status(place.native("pipe")).type(), std::filesystem::file_type::fifo);
    if (root) {
        EXPECT_EQ(std::filesystem::status(place.native("null")).type(), std::filesystem::file_type::character);
    }
}

TEST_F(OutputTargets, KeepTheirPermissionBitsAndTheirNeighbours) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"export", "--format", "csv", "-o"}, {"backup", "-o"}}) {
        SCOPED_TRACE(args[0]);
        place.write("private", "old");
        place.write("private.tmp~", "the member's");
        std::filesystem::permissions(place.native("private"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::vector<std::string> with_target = args;
        with_target.push_back(place.native("private").string());
        const CliRun run = run_in(work, with_target, {.env = env});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::filesystem::status(place.native("private")).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(place.read("private.tmp~"), "the member's");
        EXPECT_EQ(place.snapshot().size(), 2u);
    }
}

// A backup and a restore from it at once: the restore's safety backup, made in the same second, takes a name of
// its own.
TEST_F(OutputTargets, ABackupAndARestoreInTheSameSecondBothWork) {
    const std::string archive = place.native("b.zip").string();
    ASSERT_EQ(run_in(work, {"backup"}, {.env = env}).status, 0);
    ASSERT_EQ(run_in(work, {"backup"}, {.env = env}).status, 0);
    ASSERT_EQ(run_in(work, {"backup", "-o", archive}, {.env = env}).status, 0);
    const CliRun restored = run_in(work, {"restore", archive, "--yes"}, {.env = env});
    EXPECT_EQ(restored.status, 0) << restored.err;
}

} // namespace

namespace {

// Nothing named from outside replaces a file of the working folder: an export or a backup named like one of its
// program files, or put in keys or clients, reached by any path, is refused and the file stays.
TEST_F(OutputTargets, NeverReplaceTheWorkingFoldersOwnFiles) {
    const auto before = work.snapshot();
    const std::string root = work.folder().root().string();
    TempFolder elsewhere;
    std::filesystem::create_symlink(work.folder().root(), elsewhere.native("same"));
    for (const std::string& target : {root + "/base.lvk", root + "/keys/key1.lvk", root + "/clients/new.csv",
                                      root + "/level2.txt", elsewhere.native("same").string() + "/base.lvk"}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"export", "--format", "csv", "-o", target}, {"backup", "-o", target}}) {
            SCOPED_TRACE(args[0] + " -o " + target);
            const CliRun run = run_in(work, args, {.env = env});
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_EQ(run.err, words({.id = MessageId::FileOfTheWorkingFolder, .path = target}) + "\n");
        }
    }
    auto now = work.snapshot();
    now.erase(records::kLockFileName);
    auto was = before;
    was.erase(records::kLockFileName);
    EXPECT_EQ(now, was);
}

} // namespace
