// The English words: a text for every message of the core and every phrase of the faces. Each says what its Russian
// one says, with the same placeholders; a count stands after a colon or in brackets, so that one wording reads right
// for every number. The help names the windows' captions as the English windows show them.
#include "catalogue/tables.h"

namespace catalogue::tables {

using messages::MessageId;

// A table of words, a case for every identifier: its length is the number of identifiers.
// NOLINTNEXTLINE(readability-function-size)
std::string_view english(MessageId id) {
    switch (id) {
    case MessageId::EnterName:
        return "Enter a name";
    case MessageId::BadCharacters:
        return "Characters that are not allowed were used. Type Latin letters and digits only";
    case MessageId::NameTaken:
        return "Enter another name";
    case MessageId::BaseFull:
        return "The client base is full: it holds the most clients it can ({number}); no more can be written";
    case MessageId::LevelAlreadyHeld:
        return "You already hold this level";
    case MessageId::WaitBetweenOrders:
        return "Wait {number} days: your curator may have many orders. Then the program will give other addresses";
    case MessageId::EntryInTheWay:
        return "The new package is to be named {path}, but that name is taken by something that is not a package "
               "(a folder or a link). Move {path} out of the clients folder and create the key again";
    case MessageId::LevelFileDamaged:
        return "The file {path} is damaged: it holds no whole record of your contacts";
    case MessageId::LinkNotWritten:
        return "Nothing was written through {path}: it is a link, and the program never writes files through links";
    case MessageId::NotAPlainFile:
        return "In place of the file {path} there is a folder or another object, not an ordinary file: the program "
               "does not work with it";
    case MessageId::FileOfTheWorkingFolder:
        return "The file {path} is one of the working folder's own files, which nothing from outside replaces: "
               "choose another name or another folder";
    case MessageId::SecondWindow:
        return "The folder {path} is already open in another Ladderwise window";
    case MessageId::NextLevelOpen:
        return "CONGRATULATIONS! You can buy the next level!";
    case MessageId::PackageReady:
        return "The file {path} is ready to be sent";
    case MessageId::OrderWritten:
        return "The contacts were written to the file {path}";
    case MessageId::RegistrationFinished:
        return "A client registration cut short in the last run has been finished: the file {path} is ready to be "
               "sent";
    case MessageId::OrderFinished:
        return "An order cut short in the last run has been finished: the contacts were written to the file {path}";
    case MessageId::RestoreFinished:
        return "A restore from a backup cut short in the last run has been finished";
    case MessageId::RestoreUndone:
        return "A restore from a backup cut short at the last run was undone: the program's files are as they were";
    case MessageId::OldFilesKept:
        return "The program's former files, set aside by a restore from a backup, are kept in the folder {path}";
    case MessageId::UnsettledOperation:
        return "The folder {path} holds an operation cut short at the last run that could not be finished or undone. "
               "Until it can, the program writes nothing in this folder: remove the cause and start it again";
    case MessageId::LevelFileRepaired:
        return "The file {path} was damaged: your contacts have been written to it again";
    case MessageId::BaseTooLong:
        return "The file base.lvk is damaged: it holds more than {number} records. Only the first {number} are read";
    case MessageId::NoGuard:
        return "Cannot create the lock file in the folder {path}: {reason}. The program cannot keep a second "
               "Ladderwise window from opening this folder";
    case MessageId::CannotCreateFile:
        return "Cannot create the file {path}: {reason}";
    case MessageId::CannotOpenFile:
        return "Cannot open the file {path}: {reason}";
    case MessageId::CannotReadFile:
        return "Cannot read the file {path}: {reason}";
    case MessageId::CannotWriteFile:
        return "Cannot write the file {path}: {reason}";
    case MessageId::CannotFlushFile:
        return "Cannot save the file {path} to disk: {reason}";
    case MessageId::CannotResizeFile:
        return "Cannot change the size of the file {path}: {reason}";
    case MessageId::CannotRenameFile:
        return "Cannot rename the file {path}: {reason}";
    case MessageId::CannotRemove:
        return "Cannot remove {path}: {reason}";
    case MessageId::CannotMakeFolder:
        return "Cannot create the folder {path}: {reason}";
    case MessageId::CannotLookUp:
        return "Cannot check whether the file {path} exists: {reason}";
    case MessageId::CannotEnterFolder:
        return "Cannot go into the folder {path}: {reason}";
    case MessageId::FolderNotAFolder:
        return "not a folder but a file or a link: the program will not find its files in it";
    case MessageId::LevelFileShort:
        return "the file is shorter than record 3 (length {number}): it does not hold your card whole";
    case MessageId::LevelChainEmpty:
        return "records 4–7 are empty: the file holds no cards of the sponsor and the upline";
    case MessageId::HolderCardDiffers:
        return "your card (record 3) is not the one in {entry}";
    case MessageId::HolderCardEmpty:
        return "record 3 holds only zero bytes: your card is not in the file; fill it in with \"Edit\"";
    case MessageId::OrderDateNotADate:
        return "the order date (record 8) is not a date";
    case MessageId::OrderDateInFuture:
        return "the order date (record 8) is later than today";
    case MessageId::OrderCountOutOfRange:
        return "the count of contacts handed out (record 9) is {number}, and must be 0 to 3";
    case MessageId::OrderFileWithoutStamp:
        return "there is an order file, but no order is marked in {entry}";
    case MessageId::OrderFileNotStamped:
        return "the order file holds another contact than the one marked as handed out in {entry}";
    case MessageId::StampWithoutOrderFile:
        return "contacts marked as handed out: {number}, but there is no order file {entry}";
    case MessageId::BaseFragment:
        return "the base's length is not a whole number of records: a fragment of length {number} at the end";
    case MessageId::BaseOverLimit:
        return "the base holds more than {number} records: the program reads only the first {number}";
    case MessageId::RecordNumberWrong:
        return "in record {number} the Number field is not the record's number";
    case MessageId::RecordLevelWrong:
        return "in record {number} the level is not 1 to 7";
    case MessageId::RecordPathWrong:
        return "in record {number} the path \"{entry}\" does not lead to a package of its level";
    case MessageId::NameStoredTwice:
        return "in record {number} the name \"{entry}\" is stored again";
    case MessageId::PackageSize:
        return "the package's length is {number}, and must be 1064";
    case MessageId::PackageCardDiffers:
        return "the client's card in the package is not the one in record {number} of the base";
    case MessageId::PackageWithoutRecord:
        return "no record of the base leads to this package; it counts as a sale all the same";
    case MessageId::RecordWithoutPackage:
        return "record {number} names the package {entry}, which is missing";
    case MessageId::PackagesWithoutBase:
        return "there are client packages but no client base";
    case MessageId::StrayTemporaryName:
        return "named like a temporary file, but not one of the program's own (its own start with ~ladderwise-): "
               "perhaps "
               "left by an earlier version or by another program";
    case MessageId::PendingRegistration:
        return "a registration cut short (the package {entry}), which the program finishes or undoes";
    case MessageId::PendingOrder:
        return "an order cut short (the file {entry}), which the program finishes or undoes";
    case MessageId::PendingRestore:
        return "a restore from a backup cut short, which the program finishes or undoes";
    case MessageId::PendingOperation:
        return "an operation of the program cut short, which it finishes or undoes";
    case MessageId::ProgramLeftover:
        return "a temporary file of the program's, left by a write cut short";
    case MessageId::SetAsideFile:
        return "a former file set aside by a restore from a backup, which the program moves into the folder recovered";
    case MessageId::PackageLink:
        return "named as a package, but a link: the program writes no package as a link, and a package behind a link "
               "is not its own";
    case MessageId::PackageNameInTheWay:
        return "named as a package, but not a file: it keeps the next package from being written";
    case MessageId::NotARegularFile:
        return "not an ordinary file: a folder, a link or something else";
    case MessageId::FixNone:
        return "yours to decide: a repair does not change this";
    case MessageId::FixMove:
        return "move it into the folder recovered";
    case MessageId::FixAtStart:
        return "the program does this itself at its next start, and a repair before anything else";
    case MessageId::FixCutFragment:
        return "move the fragment into the folder recovered";
    case MessageId::FixCopyCard:
        return "write the card from {entry}, keep the old file in the folder recovered";
    case MessageId::FixAddRecord:
        return "add a record to the base, if you agree";
    case MessageId::Moved:
        return "{path} moved to {entry}";
    case MessageId::FragmentCut:
        return "{path}: a fragment of length {number} moved to {entry}";
    case MessageId::LevelFileSaved:
        return "{path} saved to {entry}";
    case MessageId::CardCopied:
        return "{path}: the card from {entry} written";
    case MessageId::RecordAdded:
        return "{path}: record {number} added to the base";
    case MessageId::RecordDeclined:
        return "{path}: no record added to the base, you did not agree";
    case MessageId::RecordNameTaken:
        return "{path}: no record added to the base, the name \"{entry}\" is in the base already";
    case MessageId::RecordBaseFull:
        return "{path}: no record added to the base, the base is full";
    case MessageId::NotChangedLink:
        return "{path}: not changed, it is a link";
    case MessageId::CheckLine:
        return "{path}: {reason} ({entry})";
    case MessageId::CheckUnguarded:
        return "Cannot take the working folder {path}: {reason}. The folder is checked without the lock: if a "
               "Ladderwise window is changing it now, the check may find a change half made";
    case MessageId::AddRecordPrompt:
        return "No record of the base leads to the package {path} (client \"{entry}\"); it counts as a sale all "
               "the same. Add a record to the base? Answer \"yes\" or \"no\": ";
    case MessageId::NothingToRepair:
        return "Nothing to repair";
    case MessageId::AddRecordQuestion:
        return "No record of the base leads to the package {path} (client \"{entry}\"). Add one?";
    case MessageId::AddRecordsQuestion:
        return "No record of the base leads to some packages ({number}). Add records for them? Each such package "
               "counts as a sale already";
    case MessageId::CheckClean:
        return "Check of the files: no problems";
    case MessageId::CheckFound:
        return "Check of the files: problems found: {number}";
    case MessageId::NoticeNoLevel:
        return "No level is held. A level is a file key<N>.lvk that your sponsor sends: drag it into this window or "
               "click here to choose it";
    case MessageId::NoticeCheckFound:
        return "The check of the files found problems ({number}). Click here to see them";
    case MessageId::NoticeBackupFailed:
        return "No backup was made. {reason}";
    case MessageId::NoBackupPlace:
        return "No folder for backups was found: choose one in the \"Tools\" window";
    case MessageId::LevelFileTooShort:
        return "The file {path} is not a level file: it does not hold records 3–7 whole (length {number})";
    case MessageId::LevelFileTooLarge:
        return "The file {path} is not a level file: it is longer than {number} bytes";
    case MessageId::LevelFileSame:
        return "This file of level {number} is held already: {path}";
    case MessageId::LevelFileReplaceQuestion:
        return "Level {number} is held already: {path}. Replace it with the file received? The old file will be "
               "kept in the folder recovered";
    case MessageId::LevelFileInTheWayQuestion:
        return "In place of {path} there is something that is not a file (a folder or a link). Move it into the "
               "folder recovered and put the level {number} file received there?";
    case MessageId::LevelFileWhichLevel:
        return "The name of the file {path} does not tell its level. Choose the level";
    case MessageId::LevelFileAdded:
        return "The file of level {number} was added: {path}";
    case MessageId::KeysNotAFolder:
        return "In the working folder, {path} is not a folder: there is nowhere to put the level file";
    case MessageId::BackupDone:
        return "The backup was written: {path}";
    case MessageId::BackupNothingToSave:
        return "The folder holds no files of the program: there is nothing to back up";
    case MessageId::RestoreQuestion:
        return "Restore the folder from {path}? The program's files in the folder will become as in the archive; "
               "the present ones will be backed up first";
    case MessageId::RestoreDone:
        return "The folder was restored from {path}. The former files were saved to {entry}";
    case MessageId::RestoreDoneNoSafety:
        return "The folder was restored from {path}";
    case MessageId::RestoreChanges:
        return "A restore from {path} changes the working folder so:";
    case MessageId::RestoreAddsLevels:
        return "levels added: {entry}";
    case MessageId::RestoreReplacesLevels:
        return "level files replaced: {entry}";
    case MessageId::RestoreRemovesLevels:
        return "levels removed: {entry}";
    case MessageId::RestoreAddsPackages:
        return "client packages added: {number}";
    case MessageId::RestoreReplacesPackages:
        return "client packages replaced: {number}";
    case MessageId::RestoreRemovesPackages:
        return "client packages removed: {number}";
    case MessageId::RestoreAddsBase:
        return "a client base added, with records: {number}";
    case MessageId::RestoreReplacesBase:
        return "the client base replaced by the archive's: records now {number}, then {entry}";
    case MessageId::RestoreRemovesBase:
        return "the client base removed, with records now: {number}";
    case MessageId::RestoreAddsOrderFiles:
        return "order files added: {entry}";
    case MessageId::RestoreReplacesOrderFiles:
        return "order files replaced: {entry}";
    case MessageId::RestoreRemovesOrderFiles:
        return "order files removed: {entry}";
    case MessageId::RestoreChangesNothing:
        return "the program's files in the folder are already those of the archive";
    case MessageId::RestoreWillFind:
        return "once restored, the check of the files will find:";
    case MessageId::RestoreSafetyBackup:
        return "the present files are first saved in a backup in the folder {path}";
    case MessageId::ArchiveNotAnArchive:
        return "{path} is not a ZIP archive, or it is cut short";
    case MessageId::ArchiveDamaged:
        return "The archive {path} is damaged: {reason}";
    case MessageId::ArchiveUnsafeName:
        return "The archive {path} holds an unsafe file name: {entry}";
    case MessageId::ArchiveLink:
        return "The archive {path} holds a link in place of a file: {entry}";
    case MessageId::ArchiveUnknownFile:
        return "The archive {path} holds a file that is not the program's: {entry}";
    case MessageId::ArchiveDuplicate:
        return "The archive {path} holds the file {entry} twice";
    case MessageId::ArchiveTooLarge:
        return "The archive {path} is too large: {reason}";
    case MessageId::ArchiveEntryTooLarge:
        return "In the archive {path} the file {entry} is too large: {reason}";
    case MessageId::ArchiveSizeMismatch:
        return "In the archive {path} the length of the file {entry} is not the one declared";
    case MessageId::ArchiveBadChecksum:
        return "In the archive {path} the file {entry} is damaged: its checksum does not match";
    case MessageId::ArchiveUnsupported:
        return "In the archive {path} the file {entry} is encrypted or compressed in an unknown way";
    case MessageId::ArchiveEmpty:
        return "The archive {path} holds no file of the program";
    case MessageId::ArchiveUnsound:
        return "The archive {path} was not restored: its files are not those of a sound working folder; nothing was "
               "changed";
    case MessageId::BackupFileTooLarge:
        return "The file {path} is too large for a backup: {reason}";
    case MessageId::BackupTooManyFiles:
        return "The folder holds too many files for one backup: {reason}";
    case MessageId::BackupMismatch:
        return "The backup {path} did not match the folder's files when checked, and was removed";
    case MessageId::BackupBuildFailed:
        return "Cannot build the backup archive: {reason}";
    case MessageId::CannotSyncFolder:
        return "Cannot save the folder {path} to disk: {reason}";
    case MessageId::NoLevelHeld:
        return "No level is held: the folder keys holds no level files";
    case MessageId::LevelNotHeld:
        return "You do not hold level {number}";
    case MessageId::NotYetEligible:
        return "The next level cannot be ordered yet: keys of this level to be sold first: {number}";
    case MessageId::TopLevelHeld:
        return "You already hold the highest level: there is nothing more to order";
    case MessageId::NothingLeftToOrder:
        return "Every contact for ordering the next level has been handed out";
    case MessageId::EnterQuantity:
        return "Enter quantity of clients";
    case MessageId::NameTooLong:
        return "The text of the field \"Name/Login\" is longer than {number} characters";
    case MessageId::Email1TooLong:
        return "The text of the field \"First e-mail\" is longer than {number} characters";
    case MessageId::Email2TooLong:
        return "The text of the field \"Second e-mail\" is longer than {number} characters";
    case MessageId::IcqTooLong:
        return "The text of the field \"ICQ number\" is longer than {number} characters";
    case MessageId::WmidTooLong:
        return "The text of the field \"WMID number (WebMoney)\" is longer than {number} characters";
    case MessageId::OtherTooLong:
        return "The text of the field \"Other\" is longer than {number} characters";
    case MessageId::OtherCut:
        return "The text of the field \"Other\" was cut to {number} characters";
    case MessageId::NameBadCharacter:
        return "\"Name/Login\": the character \"{entry}\" is not allowed. Use Latin letters and digits only";
    case MessageId::Email1BadCharacter:
        return "\"First e-mail\": the character \"{entry}\" is not allowed. Use Latin letters and digits only";
    case MessageId::Email2BadCharacter:
        return "\"Second e-mail\": the character \"{entry}\" is not allowed. Use Latin letters and digits only";
    case MessageId::IcqBadCharacter:
        return "\"ICQ number\": the character \"{entry}\" is not allowed. Use Latin letters and digits only";
    case MessageId::WmidBadCharacter:
        return "\"WMID number (WebMoney)\": the character \"{entry}\" is not allowed. Use Latin letters and digits "
               "only";
    case MessageId::OtherBadCharacter:
        return "\"Other\": the character \"{entry}\" is not allowed. Use Latin letters and digits only";
    case MessageId::NameInBase:
        return "The name \"{entry}\" is already in the client base: enter another name";
    case MessageId::NameEarlierInFile:
        return "The name \"{entry}\" is already in this file, on line {number}: enter another name";
    case MessageId::EmailLeftOut:
        return "The e-mail {entry} will not be kept: a card has two e-mail fields only";
    case MessageId::IcqLeftOut:
        return "The ICQ number {entry} will not be kept: a card has one ICQ field";
    case MessageId::WmidLeftOut:
        return "The WMID {entry} will not be kept: a card has one WMID field";
    case MessageId::OtherLeftOut:
        return "The note \"{entry}\" will not be kept: the field \"Other\" holds one";
    case MessageId::NameFromEmailOffer:
        return "No name is given; the e-mail gives the name \"{entry}\"";
    case MessageId::NameFromEmail:
        return "The name \"{entry}\" was taken from the e-mail";
    case MessageId::NameCutOffer:
        return "The name is longer than {number} characters; cut to {number} it will be \"{entry}\"";
    case MessageId::NameCut:
        return "The name was cut to {number} characters: \"{entry}\"";
    case MessageId::ImportFileTooLarge:
        return "The file {path} was not read: it is larger than {number} MB";
    case MessageId::ImportFieldTooLong:
        return "The file {path} was not read: line {number}: a field too long";
    case MessageId::ImportTooManyColumns:
        return "The file {path} was not read: line {number}: too many columns";
    case MessageId::ImportTooManyContacts:
        return "The file {path} was not read: it holds more than {number} contacts";
    case MessageId::ImportInvalidUtf8:
        return "The file {path} was not read: line {number}: the file is marked as UTF-8 but holds bytes that UTF-8 "
               "does not allow";
    case MessageId::ImportUnclosedQuote:
        return "The file {path} was not read: line {number}: a quote is not closed before the end of the file";
    case MessageId::ImportNoCards:
        return "The file {path} was not read: it holds no vCard card (BEGIN:VCARD)";
    case MessageId::ImportUnclosedCard:
        return "The file {path} was not read: line {number}: a card is not closed by a line END:VCARD";
    case MessageId::ImportEmpty:
        return "The file {path} was not read: it holds no contact";
    case MessageId::ImportCharsetDetected:
        return "The file names no character set; from its content it is read as {entry}";
    case MessageId::ImportCharsetSystem:
        return "The file names no character set and its content decides none; it is read in the system's set {entry}";
    case MessageId::ImportCharsetUndecided:
        return "The file names no character set and its content decides none: characters other than Latin ones show as "
               "\"�\"";
    case MessageId::ImportCharsetUnknown:
        return "The character set {entry} the file names is not known: those values are read as UTF-8 or in the set "
               "their content decides";
    case MessageId::ImportColumnsUnknown:
        return "The first line of the file names no column the program knows: say what each column is";
    case MessageId::ImportEmailColumnUnused:
        return "Column {number} \"{entry}\" holds e-mail addresses but goes to no e-mail field: say what each column "
               "is";
    case MessageId::ImportNeedsColumns:
        return "Nothing was written: say what each column of the file {path} is with --columns (for instance --columns "
               "name,email1,-)";
    case MessageId::ImportFinished:
        return "The import of clients that the last run left unfinished is done: clients registered: {number}";
    case MessageId::ImportFinishedPart:
        return "The import of clients was cut short in the last run: the first {number} of {entry} were registered. "
               "Import the file again to register the others";
    case MessageId::ImportNotDone:
        return "The import of clients was cut short in the last run before its first registration: nothing was written";
    case MessageId::SkippedRecords:
        return "Records of the client base skipped for a level that is not allowed: {number}";
    case MessageId::RestorePrompt:
        return "Replace the program's files in the working folder with the contents of the archive {path}? The "
               "former files will be kept in a backup. Answer \"yes\" or \"no\": ";
    case MessageId::RestoreCancelled:
        return "The restore was cancelled: nothing was changed";
    case MessageId::MailClientSubject:
        return "Your level {level} key";
    case MessageId::MailClientBody:
        return "Hello {name},\n\nattached is your level {level} key, the file {key}. Add it to your program: "
               "\"Tools\", then \"Add level file…\".\n\nBest regards,\n{my_name}";
    case MessageId::MailOrderSubject:
        return "Order of level {level}";
    case MessageId::MailOrderBody:
        return "Hello {name},\n\nI would like to order level {level}. Please tell me how to pay for it."
               "\n\nBest regards,\n{my_name}";
    case MessageId::ClientNotFound:
        return "The client base holds no client {entry}";
    case MessageId::ClientNoEmail:
        return "The client {entry} has no e-mail address: no letter was made. Send the file {path} yourself";
    case MessageId::PackageMissing:
        return "The file {path} is not in the folder: this client's key cannot be sent";
    case MessageId::OrderFileMissing:
        return "The file {path} is not in the folder: order the level first";
    case MessageId::OrderNoEmail:
        return "The file {path} holds no e-mail address: no letter was made";
    case MessageId::NoMailProgram:
        return "The letter was not opened: {entry} could not be started ({reason})";
    case MessageId::MailProgramFailed:
        return "The letter was not opened: {entry} found no mail program or could not hand the letter to it (code "
               "{number})";
    case MessageId::MailOpened:
        return "The letter to {entry} is open in your mail program: check it and send it";
    case MessageId::MailAttachByHand:
        return "The letter is open in your mail program without its attachment: attach the file {path}, shown in "
               "its folder";
    case MessageId::NoticeKeyReady:
        return "The key {path} is ready: send it to the client";
    case MessageId::NoticeOrderReady:
        return "The contacts are in the file {path}: write to the uplines";
    case MessageId::NoticeLevelTaken:
        return "Level file {path} added: level {number}";
    case MessageId::NoticeNextOrder:
        return "The next order of level {number} is possible from {entry}";
    case MessageId::NoticeOrderOpen:
        return "Level {number} can be ordered again from today: click here";
    case MessageId::FolderMissing:
        return "The working folder {path} was not found";
    case MessageId::FolderLocked:
        return "The working folder {path} is held by a Ladderwise window: close it and try again";
    case MessageId::FolderBusyWithCommand:
        return "The working folder {path} is held by the command ladderwise-cli {entry} right now: wait for it to "
               "end and try again";
    case MessageId::FolderBusy:
        return "The working folder {path} is held by another Ladderwise program: wait for it to end and try again";
    case MessageId::CannotLockFolder:
        return "Cannot take the working folder {path}: {reason}";
    case MessageId::NoBackupPlaceGiven:
        return "Cannot tell the folder for backups: name the file with the option -o";
    case MessageId::CannotWriteOutput:
        return "Cannot write the result: {reason}";
    case MessageId::NoCommand:
        return "No command given";
    case MessageId::UnknownCommand:
        return "Unknown command {reason}";
    case MessageId::UnknownOption:
        return "Unknown option {reason}";
    case MessageId::MissingValue:
        return "No value given for the option {reason}";
    case MessageId::MissingOption:
        return "The option {reason} is missing";
    case MessageId::MissingFileName:
        return "No file given";
    case MessageId::UnexpectedArgument:
        return "Unexpected argument {reason}";
    case MessageId::RepeatedOption:
        return "The option {reason} is given twice";
    case MessageId::UnknownLanguage:
        return "Unknown language {reason}: ru or en is needed";
    case MessageId::EmptyFolderName:
        return "The folder name is empty";
    case MessageId::LevelOutOfRange:
        return "Level {reason}: a number from 1 to 7 is needed";
    case MessageId::RunsOutOfRange:
        return "Number of runs {reason}: a number from 1 to 1000000 is needed";
    case MessageId::BadSeed:
        return "Seed {reason}: a whole number from 0 to 18446744073709551615 is needed";
    case MessageId::UnknownFormat:
        return "Unknown format {reason}";
    case MessageId::UnknownColumnUse:
        return "Unknown use of a column {reason}: name, first, middle, last, email1, email2, email, icq, wmid, other "
               "and - are allowed";
    }
    return {};
}

// A table of words, a case for every identifier: its length is the number of identifiers.
// NOLINTNEXTLINE(readability-function-size)
std::string_view english(Phrase phrase) {
    switch (phrase) {
    case Phrase::ProgramUsage:
        return "Usage: ladderwise-cli [-C FOLDER] COMMAND [OPTIONS]\n"
               "       ladderwise-cli --help | --version";
    case Phrase::ProgramAbout:
        return "Works on a Ladderwise working folder with the rules of the windows: FOLDER, or else the current\n"
               "folder. Results go to standard output, messages to standard error.";
    case Phrase::ProgramCommands:
        return "Commands:";
    case Phrase::ProgramOptions:
        return "  -C FOLDER      the working folder (it must exist)\n"
               "  -h, --help     print this help, or with a COMMAND its help, and exit\n"
               "      --version  print the version and exit\n"
               "\n"
               "Exit status: 0 done; 1 refused or problems found; 2 could not run (wrong arguments, a value longer\n"
               "than its field or outside its range, a failure of the file system, the folder locked by a Ladderwise\n"
               "window). Commands that write, and check, take the folder's lock; the others take none.";
    case Phrase::CommandUsage:
        return "Usage: ladderwise-cli [-C FOLDER] {entry}";
    case Phrase::CommandHelpOption:
        return "  -h, --help  print this help and exit";
    case Phrase::WindowsProgramHelp:
        return "Usage: ladderwise [QT-OPTION...] [--lang LANG] [FOLDER]\n"
               "       ladderwise --help | --version\n"
               "\n"
               "Starts Ladderwise in FOLDER, its working folder, which holds keys, clients, base.lvk and the order\n"
               "files. FOLDER is made when it is missing. Without FOLDER the program works in the current folder.\n"
               "\n"
               "  -h, --help       print this help and exit\n"
               "      --version    print the version and exit\n"
               "      --lang LANG  the language of the windows, ru (Russian) or en (English), unless one is chosen\n"
               "                   in the tools window\n"
               "      --           end of options: the next argument is FOLDER even when it starts with -\n"
               "\n"
               "The language is the one chosen in the tools window, else --lang, else LADDERWISE_LANG (ru or en),\n"
               "else the first of the system's languages that the program speaks, else Russian (so under the C and\n"
               "POSIX locales too). The files the program writes are the same in every language. This help speaks\n"
               "the language of --lang, else that of the command line: LADDERWISE_LANG, else LC_ALL, LC_MESSAGES\n"
               "or LANG.\n"
               "\n"
               "Qt takes its own options, such as -platform NAME, -style NAME or -display DISPLAY, before FOLDER is\n"
               "read. Exit status: 0 when the program was closed, 1 when FOLDER cannot be made or entered (a message\n"
               "box names it and the system's reason), 2 for wrong arguments.";
    case Phrase::WindowsProgramTryHelp:
        return "Try 'ladderwise --help'.";
    case Phrase::ListSynopsis:
        return "[--level N] [--match TEXT] [--format text|csv|csv-excel|vcard|json]";
    case Phrase::ListSummary:
        return "Lists the client base in stored order.";
    case Phrase::ListDetails:
        return "  --level N      only the clients of level N (1 to 7); all levels without it\n"
               "  --match TEXT   only the clients any of whose fields holds TEXT, Latin letters in any case;\n"
               "                 with several words, each must be found\n"
               "  --format NAME  text (for people, the default), csv (RFC 4180, UTF-8), csv-excel (UTF-8 with\n"
               "                 a byte-order mark, ';' between fields), vcard (vCard 3.0) or json";
    case Phrase::RegisterSynopsis:
        return "--name NAME [--email1 E] [--email2 E] [--icq TEXT] [--wmid TEXT] [--other TEXT] [--level N]";
    case Phrase::RegisterSummary:
        return "Registers a client as \"Create key\" does: the client package, then the record in the base.";
    case Phrase::RegisterDetails:
        return "  --name NAME    the client's name or login (at most 20 characters)\n"
               "  --email1 E     first e-mail (30), --email2 E second e-mail (30)\n"
               "  --icq TEXT     ICQ number (10), --wmid TEXT WebMoney WMID (12)\n"
               "  --other TEXT   anything else (50; a line break counts as two)\n"
               "  --level N      the level to register at; the highest held without it\n"
               "Values are taken as typed into the window's boxes, spaces at either end kept: Latin letters,\n"
               "digits and signs only; a longer value is refused, not cut. Prints the package written.";
    case Phrase::OrderSynopsis:
        return "[--level N]";
    case Phrase::OrderSummary:
        return "Orders the next level as \"Order next level\" does, once the eligibility check allows it.";
    case Phrase::OrderDetails:
        return "  --level N  the level to order from; the highest held without it\n"
               "Writes the order file level<N+1>.txt with the next upline's contacts and prints its name.";
    case Phrase::BalanceSynopsis:
        return "[--format text|json]";
    case Phrase::BalanceSummary:
        return "Shows the balance of purchases and sales by level, in dollars, as the balance window does.";
    case Phrase::BalanceDetails:
        return "  --format NAME  text (for people, the default) or json: {\"levels\":[{\"level\":1,\"buy\":..,\n"
               "                 \"sell\":..},...],\"buy\":..,\"sell\":..,\"total\":..}";
    case Phrase::SimulateSynopsis:
        return "--clients N [--runs R] [--seed S] [--format text|json]";
    case Phrase::SimulateSummary:
        return "Simulates how a network could grow, as the calculator does, many times over.";
    case Phrase::SimulateDetails:
        return "  --clients N    the starting clients, as the calculator's box takes them (at most 100)\n"
               "  --runs R       how many runs, 1 to 1000000 (default 1: exactly the calculator's run)\n"
               "  --seed S       the generator's seed, 0 to 18446744073709551615; from the clock without it\n"
               "  --format NAME  text (for people, the default) or json; per level and for the total the mean\n"
               "                 and the 5th, 50th and 95th percentiles (nearest rank) of clients and dollars\n"
               "Run i draws from a stream of its own, made from the seed and i alone.";
    case Phrase::CheckSummary:
        return "Checks the working folder's files as \"Check files\" does and prints every problem found.";
    case Phrase::CheckDetails:
        return "Prints one line per problem, \"<file>: <problem> (<what repair would do>)\", the file with \"\\\"\n"
               "between folders; nothing when the folder is in good health. Writes nothing but the lock file:\n"
               "like the window's check, it keeps writers out while it reads, so it refuses a folder that a\n"
               "Ladderwise window holds (a folder whose lock cannot be made at all is checked unguarded).\n"
               "Exit status: 0 no problem, 1 problems found, 2 the folder could not be checked to the end\n"
               "(missing, held by a window, a file that cannot be read: the message names it and the reason).";
    case Phrase::RepairSynopsis:
        return "[--yes]";
    case Phrase::RepairSummary:
        return "Repairs what check finds and can be repaired without losing anything, as \"Repair\" does.";
    case Phrase::RepairDetails:
        return "  --yes  add the base records for packages that no record names without asking (otherwise each\n"
               "         is asked on standard input, \"yes\" or \"y\" to add it)\n"
               "Takes the folder's lock. Nothing is deleted: what is moved out of the way goes into recovered.\n"
               "Prints each change made, and each fix left undone with its reason, one per line; then checks\n"
               "again and prints what is left as check does.\n"
               "Exit status: 0 the folder is in good health afterwards, 1 problems are left (they need the\n"
               "member's decision, or a record was not confirmed), 2 the repair could not run or stopped at a\n"
               "failure of the file system (each file as before or after its step).";
    case Phrase::BackupSynopsis:
        return "[-o FILE]";
    case Phrase::BackupSummary:
        return "Writes a backup of the working folder's program files: one ZIP archive, read back and checked.";
    case Phrase::BackupDetails:
        return "  -o FILE  write the archive to FILE (replaced whole); without it, a new archive in the folder of\n"
               "           the automatic backups ($XDG_DATA_HOME/Ladderwise/backups/...), named by date and time\n"
               "Prints the archive written.";
    case Phrase::RestoreSynopsis:
        return "FILE [--yes]";
    case Phrase::RestoreSummary:
        return "Puts the working folder's program files back as the backup archive FILE holds them.";
    case Phrase::RestoreDetails:
        return "  FILE   a backup archive made by backup or by the automatic backups\n"
               "  --yes  restore without asking first (otherwise the question is answered on standard input)\n"
               "The archive is checked whole before anything changes, as an archive and as a folder (level\n"
               "files whole, packages of 1064 bytes, a base of whole records whose packages are all there);\n"
               "what the restore adds, replaces and removes is told before the question. The folder as it was\n"
               "is backed up into the folder of the automatic backups first, and that backup's name is\n"
               "printed. Files that are not the program's are left alone.";
    case Phrase::ExportSynopsis:
        return "--format csv|csv-excel|vcard|json|xlsx [--level N] [--match TEXT] [-o FILE]";
    case Phrase::ExportSummary:
        return "Writes the client base, or the clients chosen, in a format of other programs.";
    case Phrase::ExportDetails:
        return "  --format NAME  csv (RFC 4180, UTF-8), csv-excel (UTF-8 with a byte-order mark, ';' between\n"
               "                 fields, formulas kept as text), vcard (vCard 3.0), json, or xlsx (a spreadsheet:\n"
               "                 every card field a text cell, the level a number; not in every build)\n"
               "  --level N      only the clients of level N (1 to 7); all levels without it\n"
               "  --match TEXT   only the clients any of whose fields holds TEXT, as list --match\n"
               "  -o FILE        write FILE (replaced whole, never left half written); standard output without it";
    case Phrase::ImportSynopsis:
        return "FILE [--level N] [--dry-run] [--columns USES] [--no-header] [--name-from-email] [--cut-long-names]";
    case Phrase::ImportSummary:
        return "Registers the contacts of a CSV or vCard file, each as \"Create key\" would.";
    case Phrase::ImportDetails:
        return "  FILE       CSV (',', ';' or tab between fields; the headers of the exports of Thunderbird, Google\n"
               "             Contacts, Outlook in English and in other languages, Apple Contacts, Yahoo and this\n"
               "             program are known) or vCard 2.1, 3.0 or 4.0, in any character set\n"
               "  --level N  the level to register at; the highest held without it\n"
               "  --dry-run  only print how the file was read and what would happen to each contact; nothing is "
               "written\n"
               "  --columns USES  what each column of a CSV file is, one word a column, comma-separated: name, "
               "email1,\n"
               "             email2, icq, wmid, other, or - to leave it out; first, middle and last for the parts of\n"
               "             a name, email for an e-mail past the two (also over a header the program knows)\n"
               "  --no-header     the first line of a CSV file is a contact, not a header\n"
               "  --name-from-email  name a contact without a name by its e-mail's part before the @\n"
               "  --cut-long-names   cut a name longer than 20 characters to 20\n"
               "The preview names the file's character set when it had to be decided, the columns used and for what,\n"
               "the columns or card properties left out, and on each contact's line every e-mail or other value that "
               "its\n"
               "card has no room for. A file whose columns are not known, or whose column of e-mail addresses goes to "
               "no\n"
               "e-mail field, is not imported until --columns says what they are.\n"
               "Each contact is refused as the window refuses it: no name, characters outside the rule (the field and "
               "the\n"
               "character are named), a name in the base or earlier in the file (and on which line), a full base, or "
               "a\n"
               "name, e-mail, ICQ or WMID longer than its field. A longer Other is cut to its field.\n"
               "The import is one operation: killed or cut off at any point, the next start finishes the contacts "
               "whose\n"
               "keys were written and tells how many. On a terminal, standard error shows its progress.";
    case Phrase::SendSynopsis:
        return "--client NAME [--print]";
    case Phrase::SendSummary:
        return "Opens a letter to a client with the client's key attached in the member's mail program.";
    case Phrase::SendDetails:
        return "  --client NAME  the client, by the name the client base holds\n"
               "  --print        print the letter's mailto: address and the key's full path, one a line, instead\n"
               "The letter goes to the client's first e-mail address, else the second, with the subject and body of "
               "the\n"
               "template \"Letter to a client\" of the tools window, read from ~/.config/Ladderwise/Ladderwise.conf\n"
               "($XDG_CONFIG_HOME), the default of the command line's language where none is kept. It is handed to\n"
               "xdg-email, which opens it in the desktop's mail program for the member to check and send; nothing is\n"
               "sent by this program. A client without an e-mail address, a missing key and a letter no mail program\n"
               "took end with status 1, the key's full path printed for sending by hand.";
    case Phrase::ColumnLevel:
        return "Level";
    case Phrase::ColumnName:
        return "Name/Login";
    case Phrase::ColumnEmail1:
        return "First e-mail";
    case Phrase::ColumnEmail2:
        return "Second e-mail";
    case Phrase::ColumnIcq:
        return "ICQ";
    case Phrase::ColumnWmid:
        return "WMID";
    case Phrase::ColumnOther:
        return "Other";
    case Phrase::ColumnKeyFile:
        return "Key file";
    case Phrase::LevelCaption:
        return "Level {number}";
    case Phrase::Bought:
        return "Bought";
    case Phrase::Sold:
        return "Sold";
    case Phrase::AllLevels:
        return "All levels";
    case Phrase::Total:
        return "Total";
    case Phrase::SimulationHeading:
        return "Clients at the start: {number}, runs: {entry}, seed: {reason}";
    case Phrase::SimulationSeed:
        return "Seed: {entry}";
    case Phrase::Mean:
        return "mean";
    case Phrase::Clients:
        return "Clients";
    case Phrase::Dollars:
        return "Dollars";
    case Phrase::ContactPlace:
        return "{number} (line {entry})";
    case Phrase::NoName:
        return "(no name)";
    case Phrase::ColumnWithHeader:
        return "{number} \"{entry}\"";
    case Phrase::UseName:
        return "name";
    case Phrase::UseFirstName:
        return "first name";
    case Phrase::UseMiddleName:
        return "middle name";
    case Phrase::UseLastName:
        return "last name";
    case Phrase::UseEmail:
        return "e-mail {number}";
    case Phrase::UseEmailKind:
        return "kind of e-mail {number}";
    case Phrase::UseIcq:
        return "ICQ";
    case Phrase::UseWmid:
        return "WMID";
    case Phrase::UseOther:
        return "other";
    case Phrase::ColumnsUsed:
        return "Columns: {entry}";
    case Phrase::NoColumnUsed:
        return "none";
    case Phrase::ColumnsLeftOut:
        return "Columns left out: {entry}";
    case Phrase::ColumnSamples:
        return "The file's columns and their first values:";
    case Phrase::PropertiesLeftOut:
        return "Card properties left out: {entry}";
    case Phrase::ImportHeading:
        return "Import at level {number}, contacts: {entry}";
    case Phrase::WillRegister:
        return "will be registered, key {path}";
    case Phrase::ContactRefused:
        return "refused: {reason}";
    case Phrase::PreviewTotals:
        return "To be registered: {number}, refused: {entry}";
    case Phrase::OfferNameFromEmail:
        return "To name the contacts without a name by their e-mail, add --name-from-email";
    case Phrase::OfferCutNames:
        return "To cut the long names to {number} characters, add --cut-long-names";
    case Phrase::RegisteredCount:
        return "Registered: {number}";
    case Phrase::RefusedCount:
        return "Refused: {number}";
    case Phrase::NotDoneCount:
        return "Not done: {number}";
    case Phrase::ImportProgress:
        return "Import: contacts done {number} of {entry}";
    case Phrase::YesAnswers:
        return "yes y";
    }
    return {};
}

} // namespace catalogue::tables
