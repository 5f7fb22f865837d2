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
    EntryInTheWay,     // path: something that is not a package holds the next package's name
    LevelFileDamaged,  // path: a level file too short to hold the own card whole
    LinkNotWritten,    // path: a link, which the program never writes through
    NotAPlainFile,     // path: a folder or another entry that is not an ordinary file, where one is expected
    SecondWindow,      // path: the working folder, which another window of the program has open
    // Work done.
    NextLevelOpen, // the member may order the next level
    PackageReady,  // path: the package written
    OrderWritten,  // path: the order file
    // Told at start-up.
    RegistrationFinished, // path: the package of a registration that an ended run had not finished
    OrderFinished,        // path: the order file of an order that an ended run had not finished
    RestoreFinished,      // a restore from a backup that an ended run had not finished
    LevelFileRepaired,    // path: a damaged level file that got the own card back
    BaseTooLong,          // number: the records read of a client base longer than the format allows
    NoGuard,              // path: the working folder; reason: why its lock file cannot be made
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
    CannotSyncFolder,
};

// The last identifier, for walking every one of them.
inline constexpr MessageId kLastMessageId = MessageId::CannotSyncFolder;

struct Message {
    MessageId id = MessageId::EnterName;
    std::string path{};      // a file or folder in the program's own form, "\" between folders
    std::int64_t number = 0; // a count or a number of days
    std::string reason{};    // why the system refused a call, in the system's words (UTF-8)

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace messages
