/*
 * Turns a backups::Error into the sentence the member reads and the exit status that goes with it.
 * The error's kind picks the case, and for archive errors the step then tells a backup being built
 * from an archive being read. The helpers supply the reason and the entry concerned, both made to
 * be joined to a longer sentence.
 */
#include "cli/backup_messages.h"

namespace cli {

namespace {

using catalogue::Language;

// The texts follow a colon in the refusal message, so they start in lower case and have no full
// stop.
std::string problem_text(archive::Problem problem, Language language) {
    const bool ru = language == Language::Russian;
    switch (problem) {
    case archive::Problem::NotAnArchive:
        return ru ? "это не ZIP-архив, или архив обрезан" : "it is not a ZIP archive, or the archive is cut short";
    case archive::Problem::Damaged:
        return ru ? "архив повреждён" : "the archive is damaged";
    case archive::Problem::UnsafeName:
        return ru ? "недопустимое имя файла" : "a file name that is not allowed";
    case archive::Problem::Link:
        return ru ? "ссылка или особый файл вместо обычного файла" : "a link or a special file in place of a file";
    case archive::Problem::UnknownFile:
        return ru ? "файл, который не относится к программе" : "a file that is not the program's";
    case archive::Problem::Duplicate:
        return ru ? "два файла с одним именем" : "two files of one name";
    case archive::Problem::TooLarge:
        return ru ? "слишком большой файл или слишком много файлов" : "a file too large or too many files";
    case archive::Problem::SizeMismatch:
        return ru ? "размер файла не совпадает с указанным в архиве"
                  : "a file's size is not the one the archive declares";
    case archive::Problem::BadChecksum:
        return ru ? "контрольная сумма файла не совпадает" : "a file's checksum does not match";
    case archive::Problem::Unsupported:
        return ru ? "файл зашифрован или сжат неизвестным способом"
                  : "a file is encrypted or compressed in an unknown way";
    case archive::Problem::Empty:
        return ru ? "в архиве нет ни одного файла" : "the archive holds no file";
    }
    // The switch has no default label, so a compiler that checks switches over enums can point out
    // a new Problem without a text. A value outside the cases gets this general one.
    return ru ? "архив не принят" : "the archive was refused";
}

// Brings its own leading space and brackets, so callers can append it without a test: "a.txt"
// gives " (a.txt)", and an empty entry adds nothing.
std::string entry_part(const std::string& entry) {
    return entry.empty() ? "" : " (" + entry + ")";
}

} // namespace

BackupProblem backup_problem(const backups::Error& error, BackupStep step, const Console& console) {
    const bool ru = console.language() == Language::Russian;
    switch (error.kind) {
    case backups::ErrorKind::FileSystem:
        // Builds a FileError again from the stored fields, so that its message() supplies the
        // wording through the catalogue and no text for file failures is needed here.
        return {console.text(records::FileError(error.path, error.action, error.code, error.reason).message()),
                kCouldNotRun};
    case backups::ErrorKind::Archive:
        if (step == BackupStep::Backup) {
            // Building one: a file of the folder, or all of them, beyond what a backup archive may hold.
            if (error.path.empty()) {
                // An empty path means that no single file is to blame, so the message speaks of
                // the number of files.
                return {ru ? "Файлов слишком много для резервной копии" : "Too many files for a backup", kRefused};
            }
            return {ru ? "Файл " + error.path + " слишком велик для резервной копии"
                       : "The file " + error.path + " is too large for a backup",
                    kRefused};
        }
        // The brackets around the choice of language are needed: + binds tighter than ?:, so
        // without them the reason and the entry would be joined to the English text only.
        return {(ru ? "Архив " + error.path + " не принят: " : "The archive " + error.path + " was refused: ") +
                    problem_text(error.problem, console.language()) + entry_part(error.entry),
                kRefused};
    case backups::ErrorKind::Mismatch:
        // The text tells of the removal as already done; nothing is deleted here, so whoever
        // reports a Mismatch must have removed the archive.
        return {ru ? "Записанный архив " + error.path + " не совпал с файлами рабочей папки" + entry_part(error.entry) +
                         ": он удалён"
                   : "The archive written, " + error.path + ", did not match the working folder's files" +
                         entry_part(error.entry) + ": it was removed",
                kCouldNotRun};
    case backups::ErrorKind::Build:
        // The reason is joined as it comes, in whatever language it was written.
        return {(ru ? "Не удалось собрать архив: " : "Cannot build the archive: ") + error.reason, kCouldNotRun};
    }
    return {ru ? "Не удалось сделать резервную копию" : "Cannot make the backup", kCouldNotRun};
}

} // namespace cli
