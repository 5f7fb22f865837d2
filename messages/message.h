// What the core tells the member, as an identifier and its arguments, never as words: the catalogue turns a message
// into the text of a language, so the core stays the same whatever language the member reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace messages {

enum class MessageId {
    // Refusals: a condition the member can correct; nothing was written.
    EnterName,
    BadCharacters,
    NameTaken,
    BaseFull,               // number: how many clients the base holds at most
    LevelAlreadyHeld,       //
    WaitBetweenOrders,      // number: the days that must pass between two orders
    EntryInTheWay,          // path: something that is not a package holds the next package's name
    LevelFileDamaged,       // path: a level file too short to hold the own card whole
    LinkNotWritten,         // path: a link, which the program never writes through
    NotAPlainFile,          // path: a folder or another entry that is not an ordinary file, where one is expected
    FileOfTheWorkingFolder, // path: a file named from outside that is one of the working folder's own
    SecondWindow,           // path: the working folder, which another window of the program has open
    // Work done.
    NextLevelOpen, // the member may order the next level
    PackageReady,  // path: the package written
    OrderWritten,  // path: the order file
    // Told at start-up.
    RegistrationFinished, // path: the package of a registration that an ended run had not finished
    OrderFinished,        // path: the order file of an order that an ended run had not finished
    RestoreFinished,      // a restore from a backup that an ended run had not finished
    RestoreUndone,        // a restore from a backup that an ended run left half done, undone
    OldFilesKept,         // path: the folder in recovered the old files went into
    UnsettledOperation,   // path: the working folder; details: the failure that kept its recovery from settling what an
                          // ended run left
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
    CannotEnterFolder, // the folder could be made but not made the current one

    // The folder's health: what a check finds (path: the file; the text leaves the file out, so a list can show
    // it beside), what a repair would do, and what it did.
    FolderNotAFolder,
    LevelFileShort,        // number: the file's length
    LevelChainEmpty,       //
    HolderCardDiffers,     // entry: the level file whose card is the member's
    HolderCardEmpty,       // no level file holds a card to take
    OrderDateNotADate,     //
    OrderDateInFuture,     //
    OrderCountOutOfRange,  // number: the count
    OrderFileWithoutStamp, // entry: the level file the order was made from
    OrderFileNotStamped,   // entry: the level file the order was made from
    StampWithoutOrderFile, // number: the count; entry: the order file
    BaseFragment,          // number: the fragment's length
    BaseOverLimit,         // number: the records read
    RecordNumberWrong,     // number: the record
    RecordLevelWrong,      // number: the record
    RecordPathWrong,       // number: the record; entry: the stored path
    NameStoredTwice,       // number: the record; entry: the name
    PackageSize,           // number: the package's length
    PackageCardDiffers,    // number: the base record
    PackageWithoutRecord,
    RecordWithoutPackage, // number: the base record; entry: the package it names, which is missing
    PackagesWithoutBase,
    StrayTemporaryName,
    PendingRegistration, // entry: the package of a registration an ended run left half done
    PendingOrder,        // entry: the order file of an order an ended run left half done
    PendingRestore,      // a restore from a backup that an ended run left half done
    PendingOperation,    // an operation of the program that an ended run left half done
    ProgramLeftover,     // a temporary file of the program's own, left by a write cut short
    SetAsideFile,        // a member's former file that a restore set aside under a name of the program's
    PackageLink,         // a link named like a package: the program writes no package as a link
    PackageNameInTheWay,
    NotARegularFile,
    FixNone,
    FixMove,
    FixAtStart, // the next start finishes what an ended run left (a repair does so first)
    FixCutFragment,
    FixCopyCard, // entry: the level file the card comes from
    FixAddRecord,
    Moved,              // path: what was moved; entry: where to
    FragmentCut,        // number: its length; entry: where it went
    LevelFileSaved,     // entry: the copy
    CardCopied,         // entry: the level file the card came from
    RecordAdded,        // number: the new record
    RecordDeclined,     //
    RecordNameTaken,    // entry: the name
    RecordBaseFull,     //
    NotChangedLink,     // a link is never written through
    NothingToRepair,    //
    AddRecordQuestion,  // entry: the client's name
    AddRecordsQuestion, // number: how many packages
    CheckClean,
    CheckFound,         // number: the problems
    NoticeNoLevel,      //
    NoticeCheckFound,   // number: the problems
    NoticeBackupFailed, // reason: the failure in words
    NoBackupPlace,      //
    // A level file received from outside. path: the file chosen or the level file of the folder; number: a level.
    LevelFileTooShort, // number: the file's length
    LevelFileTooLarge, // number: the largest length taken
    LevelFileSame,
    LevelFileReplaceQuestion,
    LevelFileInTheWayQuestion,
    LevelFileWhichLevel,
    LevelFileAdded,
    KeysNotAFolder,
    // Backups and restores. path: the archive, or the folder's file; entry: the archive's entry.
    BackupDone,
    BackupNothingToSave,
    RestoreQuestion,
    RestoreDone,               // entry: the safety backup
    RestoreDoneNoSafety,       //
    RestoreChanges,            // path: the archive; details: what the restore would change
    RestoreAddsLevels,         // entry: the levels, "3, 4"
    RestoreReplacesLevels,     // entry: the levels whose files change
    RestoreRemovesLevels,      // entry: the levels
    RestoreAddsPackages,       // number: how many
    RestoreReplacesPackages,   // number: how many
    RestoreRemovesPackages,    // number: how many
    RestoreAddsBase,           // number: the records of the archive's base
    RestoreReplacesBase,       // number: the records of the base now; entry: of the archive's
    RestoreRemovesBase,        // number: the records of the base now
    RestoreAddsOrderFiles,     // entry: the order files
    RestoreReplacesOrderFiles, // entry: the order files
    RestoreRemovesOrderFiles,  // entry: the order files
    RestoreChangesNothing,
    RestoreWillFind,      // details: what the folder's check will find once the archive's files are in place
    RestoreSafetyBackup,  // path: the folder the safety backup goes into
    ArchiveNotAnArchive,  //
    ArchiveDamaged,       // reason: libzip's words
    ArchiveUnsafeName,    //
    ArchiveLink,          //
    ArchiveUnknownFile,   //
    ArchiveDuplicate,     //
    ArchiveTooLarge,      // reason: the sizes
    ArchiveEntryTooLarge, // reason: the sizes
    ArchiveSizeMismatch,  //
    ArchiveBadChecksum,   //
    ArchiveUnsupported,   //
    ArchiveEmpty,         //
    ArchiveUnsound,       // path: the archive; details: what is wrong with its files, as a check says it
    BackupFileTooLarge,   // reason: the sizes
    BackupTooManyFiles,   // reason: the count
    BackupMismatch,       //
    BackupBuildFailed,    // reason: libzip's words
    CannotSyncFolder,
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
    // A character the rule refuses, in the field named. entry: the character.
    NameBadCharacter,
    Email1BadCharacter,
    Email2BadCharacter,
    IcqBadCharacter,
    WmidBadCharacter,
    OtherBadCharacter,
    // An import's contact: a name that is taken (entry: the name; number: the line of the contact that has it
    // earlier in the same file), what it loses (entry: the value) and what would be done to it, or was.
    NameInBase,
    NameEarlierInFile,
    EmailLeftOut,
    IcqLeftOut,
    WmidLeftOut,
    OtherLeftOut,
    NameFromEmailOffer, // entry: the name the e-mail gives
    NameFromEmail,      // entry: the name taken
    NameCutOffer,       // number: the width; entry: the name cut
    NameCut,            // number: the width; entry: the name cut
    // A contact file that cannot be read. path: the file; number: the line, or the limit exceeded.
    ImportFileTooLarge, // number: the limit in megabytes
    ImportFieldTooLong,
    ImportTooManyColumns,
    ImportTooManyContacts, // number: the limit
    ImportInvalidUtf8,
    ImportUnclosedQuote,
    ImportNoCards,
    ImportUnclosedCard,
    ImportEmpty,
    // How a contact file was read, told before anything is written.
    ImportCharsetDetected,   // entry: the set decided from the bytes
    ImportCharsetSystem,     // entry: the system's set, taken when nothing else decided
    ImportCharsetUndecided,  //
    ImportCharsetUnknown,    // entry: the set the file names
    ImportColumnsUnknown,    //
    ImportEmailColumnUnused, // number: the column, from 1; entry: its header
    ImportNeedsColumns,      // path: the file
    // An import that an ended run left: number: the contacts registered; entry: of how many.
    ImportFinished,
    ImportFinishedPart,
    ImportNotDone,
    // Work of the command line.
    SkippedRecords, // number: records of the client base whose level is not one of the seven
    RestorePrompt,  // path: the archive; the question asked on standard input
    RestoreCancelled,
    CheckLine,       // path: the file; reason: the problem in words; entry: what a repair would do, in words
    CheckUnguarded,  // path: the working folder; reason: why its lock could not be taken; the check goes on
    AddRecordPrompt, // path: the package; entry: the client's name; the question asked on standard input
    // Sending a key to its client and an order to the uplines through the member's mail program.
    MailClientSubject, // the default templates of the letters: words with {name}, {level}, {key} and {my_name},
    MailClientBody,    // which the mail fills; never shown as messages
    MailOrderSubject,  //
    MailOrderBody,     //
    ClientNotFound,    // entry: the name asked for
    ClientNoEmail,     // entry: the client's name; path: the package
    PackageMissing,    // path: the package that a client's record names
    OrderFileMissing,  // path: the order file
    OrderNoEmail,      // path: the order file
    NoMailProgram,     // entry: the program handed the letter; reason: why it could not be started
    MailProgramFailed, // entry: the program handed the letter; number: its exit status, or the MAPI error
    MailOpened,        // entry: the addresses; the member's mail program has the letter
    MailAttachByHand,  // path: the file to attach, shown in its folder; the letter went without it
    NoticeKeyReady,    // path: the package just written
    NoticeOrderReady,  // path: the order file just written
    NoticeLevelTaken,  // path: the level file that appeared in keys; number: its level
    NoticeNextOrder,   // number: the level to order; entry: the first day of the next order, in words
    NoticeOrderOpen,   // number: the level to order, possible again from today
    // The command line could not run.
    FolderMissing,         // path: the working folder
    FolderLocked,          // path: the working folder
    FolderBusyWithCommand, // path: the working folder; entry: the command that holds it
    FolderBusy,            // path: the working folder, held by a program that does not say what it is
    CannotLockFolder,      // path: the working folder; reason
    NoBackupPlaceGiven,    // the environment names no folder for automatic backups
    CannotWriteOutput,     // reason: why standard output took no more
    // Wrong arguments. reason: the argument concerned, as given.
    NoCommand,
    UnknownCommand,
    UnknownOption,
    MissingValue,
    MissingOption,
    MissingFileName,
    UnexpectedArgument,
    RepeatedOption,
    UnknownLanguage,
    EmptyFolderName,
    LevelOutOfRange,
    RunsOutOfRange,
    BadSeed,
    UnknownFormat,
    UnknownColumnUse, // reason: the word given for a column
};

// The last identifier, for walking every one of them.
inline constexpr MessageId kLastMessageId = MessageId::UnknownColumnUse;

struct Message {
    MessageId id = MessageId::EnterName;
    std::string path{};      // a file or folder in the program's own form, "\" between folders
    std::int64_t number = 0; // a count, a number of days, a level, a width or a line
    std::string reason{};    // why the system refused a call, in the system's words (UTF-8); an argument as given
    std::string entry{};     // a second file, an archive's entry or a stored name the message is about (UTF-8)
    // What the message lists under it, each told on a line of its own: what a restore would change, what is
    // wrong with an archive's files.
    std::vector<Message> details{};

    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace messages
