/*
 * Turns the result of a backup or a restore into one Outcome, looking at the error first, because
 * an empty path in a failed result says nothing about the folder.
 */
#include "backups/told.h"

#include "backups/error_message.h"

namespace backups {

using messages::MessageId;
using messages::Outcome;

Outcome outcome_of(const BackupResult& result, const std::string& shown_folder, const std::string& shown_archive) {
    if (result.error) {
        return outcome_of(*result.error);
    }
    // No error and no archive: there was nothing to save, which is told as a refusal.
    if (result.archive.empty()) {
        return Outcome::refused({.id = MessageId::BackupNothingToSave, .path = shown_folder});
    }
    return Outcome::done({.id = MessageId::BackupDone,
                          .path = shown_archive.empty() ? records::utf8_path(result.archive) : shown_archive});
}

Outcome outcome_of(const RestoreResult& result, const std::string& shown_archive) {
    if (result.error) {
        return outcome_of(*result.error);
    }
    // Still a success: only the safety backup is absent.
    if (result.safety_backup.empty()) {
        return Outcome::done({.id = MessageId::RestoreDoneNoSafety, .path = shown_archive});
    }
    return Outcome::done(
        {.id = MessageId::RestoreDone, .path = shown_archive, .entry = records::utf8_path(result.safety_backup)});
}

} // namespace backups
