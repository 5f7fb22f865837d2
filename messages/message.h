// What the core tells the member, as an identifier and its arguments, never as words: the catalogue turns a message
// into the text of a language, so the core stays the same whatever language the member reads.
#pragma once

#include <cstdint>
#include <string>

namespace messages {

enum class MessageId {
    // Refusals: a condition the member can correct; nothing was written.
    EnterName,
    BadCharacters,
    NameTaken,
    BaseFull,          // number: how many clients the base holds at most
    LevelAlreadyHeld,  //
    WaitBetweenOrders, // number: the days that must pass between two orders
    // Work done.
    NextLevelOpen, // the member may order the next level
    PackageReady,  // path: the package written
    OrderWritten,  // path: the order file
    // A file-system call failed. path: the file or folder; reason: the system's own text.
    CannotCreateFile,
    CannotOpenFile,
    CannotReadFile,
    CannotWriteFile,
    CannotFlushFile,
    CannotResizeFile,
    CannotRenameFile,
    CannotRemove,
    CannotMakeFolder,
    CannotLookUp,

    // Refusals of the command line and of an import; nothing was written.
    NoLevelHeld,
    LevelNotHeld,       // number: the level
    NotYetEligible,     // number: the packages of the level to sell first
    TopLevelHeld,       // the highest level is held: there is nothing above it to order
    NothingLeftToOrder, // every upline card of the level file has been handed out
    EnterQuantity,      // the calculator's box holds no quantity it accepts
    // A text longer than its field. number: the field's width.
    NameTooLong,
    Email1TooLong,
    Email2TooLong,
    IcqTooLong,
    WmidTooLong,
    OtherTooLong,
    OtherCut, // number: the width the text was cut to
    // A contact file that cannot be read. path: the file; number: the line, or the limit exceeded.
    ImportFileTooLarge, // number: the limit in megabytes
    ImportFieldTooLong,
    ImportTooManyColumns,
    ImportTooManyContacts, // number: the limit
    ImportUtf16,
    ImportInvalidUtf8,
    ImportNoNameColumn,
    ImportUnclosedQuote,
    ImportNoCards,
    ImportUnclosedCard,
    // Work of the command line.
    SkippedRecords,  // number: records of the client base whose level is not one of the seven
    BackupWritten,   // path: the archive
    NothingToBackUp, // path: the working folder
    RestoreQuestion, // path: the archive
    RestoreCancelled,
    FolderRestored,      // path: the archive
    SafetyBackupWritten, // path: the backup of the folder as it was before a restore
    // The command line could not run.
    FolderMissing,     // path: the working folder
    FolderLocked,      // path: the working folder
    CannotLockFolder,  // path: the working folder; reason
    NoBackupPlace,     // the environment names no folder for automatic backups
    CannotWriteOutput, // reason: why standard output took no more
    // Wrong arguments. reason: the argument concerned, as given.
    NoCommand,
    UnknownCommand,
    UnknownOption,
    MissingValue,
    MissingOption,
    MissingFileName,
    UnexpectedArgument,
    RepeatedOption,
    LevelOutOfRange,
    RunsOutOfRange,
    BadSeed,
    UnknownFormat,
};

// The last identifier, for walking every one of them.
inline constexpr MessageId kLastMessageId = MessageId::UnknownFormat;

struct Message {
    MessageId id = MessageId::EnterName;
    std::string path{};      // a file or folder in the program's own form, "\" between folders
    std::int64_t number = 0; // a count, a number of days, a level, a width or a line
    std::string reason{};    // why the system refused a call, in the system's words (UTF-8); an argument as given

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace messages
