// What the member reads of a failed backup or restore: each kind of error in the catalogue's words, the same for
// the windows and the command line; and a backup asked to stop leaves no archive.
#include "backups/automatic.h"
#include "backups/backup.h"
#include "backups/error_message.h"
#include "backups/policy.h"
#include "catalogue/catalogue.h"
#include "tests/backups/sample_folder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>
#include <thread>

using namespace backups;
using namespace testing_support;

namespace {

// Takes both steps from error to text: message_of chooses the message and its values, the
// catalogue supplies the sentence. A change of wording in the catalogue therefore fails this test.
std::string words(const Error& error) {
    return catalogue::text(message_of(error), catalogue::Language::Russian);
}

// Stands for a refusal met while reading an archive, so the path is that of the archive. The tests
// for a backup's own refusals change the path afterwards.
Error refused(archive::Problem problem, std::string entry, std::string reason = {}) {
    return Error::refused({problem, std::move(entry), std::move(reason)}, "/home/m/copy.zip");
}

// A folder that does not exist counts as empty, since a stopped backup may not have made it and
// the iterator would throw.
std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(BackupMessages, EachErrorInWords) {
    using archive::Problem;
    // The path inside the FileError is "x", but the expected text shows the second argument: the
    // member reads the path given to file_system, with the system's reason unchanged.
    Error file_system = Error::file_system(
        records::FileError("x", records::FileAction::Rename, ENOSPC, "No space left on device"), "/b/ladderwise.zip");
    // The entry is filled in, yet the expected sentence names only the archive, because the whole
    // copy is given up when one file differs.
    Error mismatch;
    mismatch.kind = ErrorKind::Mismatch;
    mismatch.path = "/b/ladderwise.zip";
    mismatch.entry = "base.lvk";
    Error build;
    build.kind = ErrorKind::Build;
    build.reason = "Malloc failure";
    // One problem, TooLarge, has four sentences, told apart by path and entry. Here the path is
    // the file itself, so it is too large to back up; with the archive as path, the same entry is
    // too large inside that archive.
    Error too_large_file = refused(Problem::TooLarge, "base.lvk", "more than 5767344 bytes");
    too_large_file.path = "base.lvk";
    Error too_many = refused(Problem::TooLarge, "", "70000 files");
    // With neither path nor entry the sentence is about too many files in the folder. The
    // archive's path with an empty entry would instead say that the archive is too large.
    too_many.path.clear();
    const std::pair<Error, const char*> cases[] = {
        {file_system, "Не удалось переименовать файл /b/ladderwise.zip: No space left on device"},
        {mismatch, "Резервная копия /b/ladderwise.zip при проверке не совпала с файлами папки и удалена"},
        {build, "Не удалось собрать архив резервной копии: Malloc failure"},
        {too_large_file, "Файл base.lvk слишком велик для резервной копии: more than 5767344 bytes"},
        {too_many, "В папке слишком много файлов для одной резервной копии: 70000 files"},
        {refused(Problem::NotAnArchive, ""), "/home/m/copy.zip — не архив ZIP, или он обрезан"},
        {refused(Problem::Damaged, "", "Compressed data invalid"),
         "Архив /home/m/copy.zip повреждён: Compressed data invalid"},
        {refused(Problem::UnsafeName, "../base.lvk"), "В архиве /home/m/copy.zip небезопасное имя файла: ../base.lvk"},
        {refused(Problem::Link, "keys/key1.lvk"), "В архиве /home/m/copy.zip ссылка вместо файла: keys/key1.lvk"},
        {refused(Problem::UnknownFile, "notes.txt"),
         "В архиве /home/m/copy.zip файл, который не принадлежит программе: notes.txt"},
        {refused(Problem::Duplicate, "base.lvk"), "В архиве /home/m/copy.zip файл base.lvk записан дважды"},
        {refused(Problem::TooLarge, "base.lvk", "declares 1073741824 bytes"),
         "В архиве /home/m/copy.zip файл base.lvk слишком велик: declares 1073741824 bytes"},
        {refused(Problem::TooLarge, "", "more than 134217728 bytes"),
         "Архив /home/m/copy.zip слишком велик: more than 134217728 bytes"},
        {refused(Problem::SizeMismatch, "base.lvk"),
         "В архиве /home/m/copy.zip длина файла base.lvk не та, что заявлена"},
        {refused(Problem::BadChecksum, "base.lvk"),
         "В архиве /home/m/copy.zip файл base.lvk повреждён: контрольная сумма не сходится"},
        {refused(Problem::Unsupported, "base.lvk"),
         "В архиве /home/m/copy.zip файл base.lvk зашифрован или сжат неизвестным способом"},
        {refused(Problem::Empty, ""), "В архиве /home/m/copy.zip нет ни одного файла программы"},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(words(error), text);
    }
}

TEST(BackupMessages, ARefusedArchiveNamesItself) {
    TempFolder place;
    // Starts like a ZIP file but has no list of entries. The reader puts the archive's path into
    // the error itself, so a caller need not add it before showing the message.
    place.write("cut.zip", "PK\x03\x04 not really");
    const ArchiveContents contents = read_backup_archive(place.native("cut.zip"));
    ASSERT_FALSE(contents.ok());
    EXPECT_EQ(message_of(*contents.error).path, place.native("cut.zip").string());
}

TEST(BackupStop, AStopAskedForBeforehandWritesNoArchive) {
    TempFolder work, place;
    lay_down(work, state_a());
    std::stop_source stop;
    // Asked for before the backup starts, so the result does not depend on timing.
    stop.request_stop();
    const BackupResult backup = make_backup(work.folder(), place.native("b"), kNow, stop.get_token());
    EXPECT_TRUE(backup.stopped);
    // A stop is no error. ok() with an empty archive also describes a folder without program
    // files, so only stopped tells the two apart.
    EXPECT_TRUE(backup.ok());
    EXPECT_TRUE(backup.archive.empty());
    EXPECT_EQ(files_in(place.native("b")), std::vector<std::string>{});

    // An old archive the retention rule would remove stays when the automatic backup is stopped.
    const std::string old = backup_file_name(folder_id(work.folder()), backup_time(kNow - 40));
    place.write("b/" + old, "old");
    const AutomaticResult automatic = automatic_backup(work.folder(), place.native("b"), kNow, stop.get_token());
    // The stop passes through the automatic backup into its result. Old archives are removed only
    // once a new one exists, so the list below still has the old name and nothing else.
    EXPECT_TRUE(automatic.stopped);
    EXPECT_FALSE(automatic.made);
    EXPECT_EQ(files_in(place.native("b")), std::vector<std::string>{old});
}

TEST(BackupStop, AStopAtAnyMomentLeavesEitherNoArchiveOrAVerifiedOne) {
    // One folder serves all rounds, as a backup only reads it. The place of the archives is new in
    // each round, so a file found there comes from that round.
    TempFolder work;
    lay_down(work, state_a());
    // Adds 200 files of 1064 bytes, 212800 in all, which lengthens the backup and gives a stop
    // more time to fall in the middle of it.
    for (int i = 0; i < 200; ++i) {
        work.write("clients/key1_" + std::to_string(10 + i) + ".lvk", std::string(1064, static_cast<char>(i)));
    }
    // Seventeen rounds, from no delay to 4000 microseconds in steps of 250. A delay does not fix
    // where the stop lands, since that depends on the machine, so each round accepts either
    // outcome.
    for (int delay_us = 0; delay_us <= 4000; delay_us += 250) {
        TempFolder place;
        std::stop_source stop;
        BackupResult backup;
        // The thread writes backup, which may be read only after join. No assertion may stand
        // between here and join: a failing ASSERT would return and destroy a running thread, which
        // ends the program.
        std::thread running([&] { backup = make_backup(work.folder(), place.native("b"), kNow, stop.get_token()); });
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
        stop.request_stop();
        running.join();
        ASSERT_TRUE(backup.ok()) << delay_us;
        const auto names = files_in(place.native("b"));
        // The flag and the folder have to agree: stopped means no file at all, not even a partial
        // one.
        if (backup.stopped) {
            EXPECT_EQ(names, std::vector<std::string>{}) << delay_us;
        } else {
            // Not stopped means exactly one file, the archive named in the result, and it has to
            // open. A stop that came too late thus leaves a complete backup, not a cut one.
            EXPECT_EQ(names, std::vector<std::string>{backup.archive.filename().string()}) << delay_us;
            EXPECT_TRUE(read_backup_archive(backup.archive).ok()) << delay_us;
        }
    }
}
