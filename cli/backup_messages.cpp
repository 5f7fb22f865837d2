#include "cli/backup_messages.h"

namespace cli {

namespace {

std::string problem_text(archive::Problem problem) {
    switch (problem) {
    case archive::Problem::NotAnArchive:
        return "это не ZIP-архив, или архив обрезан";
    case archive::Problem::Damaged:
        return "архив повреждён";
    case archive::Problem::UnsafeName:
        return "недопустимое имя файла";
    case archive::Problem::Link:
        return "ссылка или особый файл вместо обычного файла";
    case archive::Problem::UnknownFile:
        return "файл, который не относится к программе";
    case archive::Problem::Duplicate:
        return "два файла с одним именем";
    case archive::Problem::TooLarge:
        return "слишком большой файл или слишком много файлов";
    case archive::Problem::SizeMismatch:
        return "размер файла не совпадает с указанным в архиве";
    case archive::Problem::BadChecksum:
        return "контрольная сумма файла не совпадает";
    case archive::Problem::Unsupported:
        return "файл зашифрован или сжат неизвестным способом";
    case archive::Problem::Empty:
        return "в архиве нет ни одного файла";
    }
    return "архив не принят";
}

std::string entry_part(const std::string& entry) {
    return entry.empty() ? "" : " (" + entry + ")";
}

} // namespace

BackupProblem backup_problem(const backups::Error& error, BackupStep step, const Console& console) {
    switch (error.kind) {
    case backups::ErrorKind::FileSystem:
        return {console.text(records::FileError(error.path, error.action, error.code, error.reason).message()),
                kCouldNotRun};
    case backups::ErrorKind::Archive:
        if (step == BackupStep::Backup) {
            // Building one: a file of the folder, or all of them, beyond what a backup archive may hold.
            return {error.path.empty() ? "Файлов слишком много для резервной копии"
                                       : "Файл " + error.path + " слишком велик для резервной копии",
                    kRefused};
        }
        return {"Архив " + error.path + " не принят: " + problem_text(error.problem) + entry_part(error.entry),
                kRefused};
    case backups::ErrorKind::Mismatch:
        return {"Записанный архив " + error.path + " не совпал с файлами рабочей папки" + entry_part(error.entry) +
                    ": он удалён",
                kCouldNotRun};
    case backups::ErrorKind::Build:
        return {"Не удалось собрать архив: " + error.reason, kCouldNotRun};
    }
    return {"Не удалось сделать резервную копию", kCouldNotRun};
}

} // namespace cli
