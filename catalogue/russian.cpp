// The Russian words, the language of the program's sources: a text for every message of the core and every phrase of
// the faces. Every other language says what these say, with the same placeholders, and where it lacks a word this
// one is shown.
#include "catalogue/tables.h"

namespace catalogue::tables {

using messages::MessageId;

// A table of words, a case for every identifier: its length is the number of identifiers.
// NOLINTNEXTLINE(readability-function-size)
std::string_view russian(MessageId id) {
    // Each case returns a view of a string literal, which lives as long as the program, so nothing
    // is copied and the view may be kept. Placeholders in braces come back unfilled; whoever shows
    // the text has to put the values in. There is no default label, so a compiler that checks
    // switches over enumerations can warn about an identifier without a case.
    switch (id) {
    case MessageId::EnterName:
        return "Введите имя";
    case MessageId::BadCharacters:
        return "Использованы недопустимые символы. Для ввода используйте только латинские буквы и цифры";
    case MessageId::NameTaken:
        return "Введите другое имя";
    case MessageId::BaseFull:
        return "База клиентов заполнена: в ней уже {number} клиентов, больше записать нельзя";
    case MessageId::LevelAlreadyHeld:
        return "У вас уже есть этот уровень";
    case MessageId::WaitBetweenOrders:
        return "Подождите {number} дней, возможно у вашего куратора много заказов. После програма выдаст другие адреса";
    // {path} stands twice in this text, so filling it means replacing both occurrences. With only
    // the first filled, the advice on what to move out of clients would show a raw placeholder.
    case MessageId::EntryInTheWay:
        return "Новый пакет должен называться {path}, но это имя занято не файлом пакета (папкой или ссылкой). "
               "Переместите {path} из папки clients в другое место и создайте ключ снова";
    case MessageId::LevelFileDamaged:
        return "Файл {path} повреждён: в нём нет целой записи ваших контактов";
    // This message and the next two explain refusals that no retry can cure: the target is a link,
    // is not a plain file, or belongs to the working folder itself. They carry only {path}, since
    // the rule is the reason and there is no system error to quote.
    case MessageId::LinkNotWritten:
        return "Ничего не записано через {path}: это ссылка, а программа не записывает файлы через ссылки";
    case MessageId::NotAPlainFile:
        return "На месте файла {path} папка или другой объект, а не обычный файл: программа с ним не работает";
    case MessageId::FileOfTheWorkingFolder:
        return "Файл {path} — один из файлов рабочей папки программы, и ничто извне его не заменяет: выберите другое "
               "имя или другую папку";
    case MessageId::SecondWindow:
        return "Папка {path} уже открыта в другом окне Ladderwise";
    case MessageId::NextLevelOpen:
        return "ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!";
    case MessageId::PackageReady:
        return "Файл {path} готов к отправке";
    case MessageId::OrderWritten:
        return "Контакты записаны в файл {path}";
    // From here to the unsettled operation, the texts report what happened at start to work that
    // an earlier run left half done. An interrupted registration or order is told as finished,
    // while a restore may end either way, finished or undone, and so has two messages.
    case MessageId::RegistrationFinished:
        return "Регистрация клиента, прерванная при прошлом запуске, завершена: файл {path} готов к отправке";
    case MessageId::OrderFinished:
        return "Заказ, прерванный при прошлом запуске, завершён: контакты записаны в файл {path}";
    case MessageId::RestoreFinished:
        return "Восстановление из резервной копии, прерванное при прошлом запуске, завершено";
    case MessageId::RestoreUndone:
        return "Восстановление из резервной копии, прерванное при прошлом запуске, отменено: файлы программы "
               "остались прежними";
    case MessageId::OldFilesKept:
        return "Прежние файлы программы, отложенные восстановлением из резервной копии, сохранены в папке {path}";
    // Neither finishing nor undoing worked, so the text must also tell the user that nothing more
    // is written in this folder until the cause is gone. Without that sentence, later refusals to
    // write would look unrelated.
    case MessageId::UnsettledOperation:
        return "В папке {path} осталась операция, прерванная при прошлом запуске, и её не удалось завершить или "
               "отменить. Пока это не удастся, программа ничего в этой папке не записывает: устраните причину и "
               "запустите её снова";
    case MessageId::LevelFileRepaired:
        return "Файл {path} был повреждён: ваши контакты записаны в него заново";
    // {number} appears twice with one meaning, the largest count of records that is read: a limit
    // of 100 would give "more than 100 records" and "only the first 100". BaseOverLimit below says
    // the same as a fragment without the file name, for a line that already names the file.
    case MessageId::BaseTooLong:
        return "Файл base.lvk повреждён: в нём больше {number} записей. Читаются только первые {number}";
    case MessageId::NoGuard:
        return "Не удалось создать файл блокировки в папке {path}: {reason}. Программа не сможет помешать "
               "второму окну Ladderwise открыть эту папку";
    // From here through the folder entry message, the texts share one shape: what could not be
    // done, {path}, a colon, then {reason}. Keeping the cause last lets an error text of any
    // length or language follow without breaking the Russian grammar.
    case MessageId::CannotCreateFile:
        return "Не удалось создать файл {path}: {reason}";
    case MessageId::CannotOpenFile:
        return "Не удалось открыть файл {path}: {reason}";
    case MessageId::CannotReadFile:
        return "Не удалось прочитать файл {path}: {reason}";
    case MessageId::CannotWriteFile:
        return "Не удалось записать файл {path}: {reason}";
    case MessageId::CannotFlushFile:
        return "Не удалось сохранить на диск файл {path}: {reason}";
    case MessageId::CannotResizeFile:
        return "Не удалось изменить размер файла {path}: {reason}";
    case MessageId::CannotRenameFile:
        return "Не удалось переименовать файл {path}: {reason}";
    case MessageId::CannotRemove:
        return "Не удалось удалить {path}: {reason}";
    case MessageId::CannotMakeFolder:
        return "Не удалось создать папку {path}: {reason}";
    case MessageId::CannotLookUp:
        return "Не удалось проверить наличие файла {path}: {reason}";
    case MessageId::CannotEnterFolder:
        return "Не удалось перейти в папку {path}: {reason}";
    // From here the findings of the file check begin in lower case and have no final full stop,
    // because they are fragments: CheckLine puts the file name and a colon before them and the
    // proposed repair in brackets after them. A capital letter or a full stop here would spoil
    // that line.
    case MessageId::FolderNotAFolder:
        return "не папка, а файл или ссылка: программа не найдёт в ней своих файлов";
    // {number} is the length of the file in bytes, not a record number; the record meant is fixed
    // in the text as 3, the user's own card. The next findings treat records 4 to 7 as the sponsor
    // and those above.
    case MessageId::LevelFileShort:
        return "файл короче записи 3 ({number} байт): в нём нет вашей карточки целиком";
    case MessageId::LevelChainEmpty:
        return "записи 4–7 пусты: в файле нет карточек спонсора и вышестоящих";
    case MessageId::HolderCardDiffers:
        return "ваша карточка (запись 3) не та, что в {entry}";
    // Unlike a card that differs, an empty one has no repair to copy from in this wording, so the
    // text sends the user to the edit button. The button's caption is quoted, so it has to stay
    // equal to the caption in the window.
    case MessageId::HolderCardEmpty:
        return "в записи 3 только нулевые байты: вашей карточки в файле нет; заполните её кнопкой «Редактировать»";
    case MessageId::OrderDateNotADate:
        return "дата заказа (запись 8) — не дата";
    case MessageId::OrderDateInFuture:
        return "дата заказа (запись 8) позже сегодняшнего дня";
    // The bounds 0 and 3 are part of the text and only the value found is filled in: a stored 5
    // reads as "equals 5 but must be from 0 to 3". If the permitted range changes, this literal
    // must change with it.
    case MessageId::OrderCountOutOfRange:
        return "число выданных контактов (запись 9) равно {number}, а должно быть от 0 до 3";
    // Three findings cover the ways an order file and its mark can disagree: a file without a
    // mark, a file holding another contact than the marked one, and a mark without a file. {entry}
    // names the marking file in the first two but the order file in the third.
    case MessageId::OrderFileWithoutStamp:
        return "файл заказа есть, а в {entry} заказ не отмечен";
    case MessageId::OrderFileNotStamped:
        return "в файле заказа не тот контакт, что отмечен выданным в {entry}";
    case MessageId::StampWithoutOrderFile:
        return "отмечено выданных контактов: {number}, а файла заказа {entry} нет";
    // {number} is the remainder left after the last whole record, not the length of the base.
    // FixCutFragment and FragmentCut speak of the same tail, so the three have to keep calling it
    // a fragment.
    case MessageId::BaseFragment:
        return "длина базы — не целое число записей: в конце обрывок в {number} байт";
    case MessageId::BaseOverLimit:
        return "в базе больше {number} записей: программа читает только первые {number}";
    case MessageId::RecordNumberWrong:
        return "в записи {number} поле Number не равно номеру записи";
    case MessageId::RecordLevelWrong:
        return "в записи {number} уровень не от 1 до 7";
    // {number} is the record and {entry} is the path stored in it, quoted because the stored text
    // may be empty or end in spaces, which would otherwise be invisible.
    case MessageId::RecordPathWrong:
        return "в записи {number} путь «{entry}» не указывает на пакет её уровня";
    case MessageId::NameStoredTwice:
        return "в записи {number} имя «{entry}» записано повторно";
    // The required length, 1064 bytes, is written into the text, and RestoreDetails below repeats
    // it. Only the actual length is filled in, so a change of the package format has to reach both
    // literals.
    case MessageId::PackageSize:
        return "длина пакета {number} байт, а должна быть 1064";
    case MessageId::PackageCardDiffers:
        return "карточка клиента в пакете не та, что в записи {number} базы";
    // The second half matters: the package counts as a sale even with no record in the base. It
    // tells the user that adding the record completes the base and does not create a new sale, a
    // point that AddRecordsQuestion and AddRecordPrompt repeat.
    case MessageId::PackageWithoutRecord:
        return "ни одна запись базы не указывает на этот пакет; он всё равно считается продажей";
    case MessageId::RecordWithoutPackage:
        return "запись {number} указывает на пакет {entry}, которого нет";
    case MessageId::PackagesWithoutBase:
        return "пакеты клиентов есть, а базы клиентов нет";
    // The prefix ~ladderwise- is quoted to show how the program's own temporary files are
    // recognised. A file outside that pattern may belong to something else, so the text only says
    // where it could have come from and claims no ownership.
    case MessageId::StrayTemporaryName:
        return "назван как временный файл, но программа так свои файлы не называет (её файлы начинаются с "
               "~ladderwise-): он "
               "мог остаться от её прежней версии или от другой программы";
    // The four pending findings say that the program itself will finish or undo the work. They
    // pair with FixAtStart, which says the same is done at the next start and that a repair does
    // it before anything else, since other repairs would otherwise act on files in mid-change.
    case MessageId::PendingRegistration:
        return "прерванная регистрация клиента (пакет {entry}): её завершит или отменит программа";
    case MessageId::PendingOrder:
        return "прерванный заказ уровня (файл {entry}): его завершит или отменит программа";
    case MessageId::PendingRestore:
        return "прерванное восстановление из резервной копии: его завершит или отменит программа";
    case MessageId::PendingOperation:
        return "прерванная операция программы: её завершит или отменит программа";
    case MessageId::ProgramLeftover:
        return "временный файл программы, оставшийся от прерванной записи";
    // This file was put aside by a restore, so it is a former file of the user and not rubbish: it
    // is moved to recovered. OldFilesKept is the message that later names the folder where such
    // files were kept.
    case MessageId::SetAsideFile:
        return "прежний файл, отложенный восстановлением из резервной копии: программа перенесёт его в папку recovered";
    // A link is told apart from other obstacles because its target might look like a good package.
    // The text states the rule that decides it: packages are not written as links, so one reached
    // through a link is not counted as the program's.
    case MessageId::PackageLink:
        return "назван как пакет, но это ссылка: программа не записывает пакеты ссылками, и пакет по ссылке не "
               "считается её";
    case MessageId::PackageNameInTheWay:
        return "назван как пакет, но это не файл: он мешает записать следующий пакет";
    case MessageId::NotARegularFile:
        return "не обычный файл: папка, ссылка или иное";
    // The Fix texts fill the brackets at the end of a check line. They begin in lower case and,
    // where they name an action, use the infinitive, so that they read as what a repair would do
    // and not as something already done.
    case MessageId::FixNone:
        return "решать вам: исправление этого не меняет";
    case MessageId::FixMove:
        return "перенести в папку recovered";
    case MessageId::FixAtStart:
        return "это сделает сама программа при следующем запуске, а исправление — прежде всего остального";
    case MessageId::FixCutFragment:
        return "перенести обрывок в папку recovered";
    case MessageId::FixCopyCard:
        return "записать карточку из {entry}, прежний файл сохранить в папке recovered";
    case MessageId::FixAddRecord:
        return "добавить запись в базу, если вы согласитесь";
    // From here the texts report the outcome of each repair step, one line for each, starting with
    // {path}. {entry} is where the old content went, or the source in CardCopied. Refused steps
    // are reported too, with the cause, so that a finding which remains is explained.
    case MessageId::Moved:
        return "{path} перенесён в {entry}";
    case MessageId::FragmentCut:
        return "{path}: обрывок в {number} байт перенесён в {entry}";
    case MessageId::LevelFileSaved:
        return "{path} сохранён в {entry}";
    case MessageId::CardCopied:
        return "{path}: записана карточка из {entry}";
    case MessageId::RecordAdded:
        return "{path}: в базу добавлена запись {number}";
    case MessageId::RecordDeclined:
        return "{path}: запись в базу не добавлена, вы не согласились";
    case MessageId::RecordNameTaken:
        // The name is in the text because adding a record for a stray package can meet a client
        // already registered under that name. The record is then left out, and the user needs the
        // name to find the one that is there.
        return "{path}: запись в базу не добавлена, имя «{entry}» в базе уже есть";
    case MessageId::RecordBaseFull:
        return "{path}: запись в базу не добавлена, база заполнена";
    case MessageId::NotChangedLink:
        return "{path}: не изменён, это ссылка";
    case MessageId::NothingToRepair:
        return "Исправлять нечего";
    case MessageId::AddRecordQuestion:
        return "На пакет {path} (клиент «{entry}») не указывает ни одна запись базы. Добавить её?";
    // One question stands for several packages, so it gives a count and names no client, unlike
    // AddRecordQuestion just above, which asks about a single package by path and client.
    case MessageId::AddRecordsQuestion:
        return "На пакеты ({number}) не указывает ни одна запись базы. Добавить записи для них? Каждый такой пакет "
               "уже считается продажей";
    case MessageId::CheckClean:
        return "Проверка файлов: замечаний нет";
    case MessageId::CheckFound:
        return "Проверка файлов: замечаний {number}";
    // These notices tell the user to click "here", so they suit only a place that reacts to a
    // click. The angle brackets in key<N>.lvk are meant to be seen; where text is shown as markup
    // they would need escaping.
    case MessageId::NoticeNoLevel:
        return "Нет ни одного уровня. Уровень — это файл key<N>.lvk, который присылает спонсор: перетащите его в это "
               "окно или нажмите здесь, чтобы выбрать его";
    case MessageId::NoticeCheckFound:
        return "Проверка файлов нашла замечания ({number}). Нажмите здесь, чтобы посмотреть";
    case MessageId::NoticeBackupFailed:
        return "Резервная копия не сделана. {reason}";
    // This wording sends the user to a window. NoBackupPlaceGiven below tells of the same lack of
    // a folder for the command line and points to the -o option instead, so the two cannot be
    // exchanged.
    case MessageId::NoBackupPlace:
        return "Не найдена папка для резервных копий: выберите её в окне «Сервис»";
    // A file offered as a level must hold records 3 to 7 whole, which is more than LevelFileShort
    // asks about, since that one concerns only the user's card in record 3. {number} is the length
    // found here, but in the next message it is the largest length permitted.
    case MessageId::LevelFileTooShort:
        return "Файл {path} — не файл уровня: в нём нет записей 3–7 целиком ({number} байт)";
    case MessageId::LevelFileTooLarge:
        return "Файл {path} — не файл уровня: он длиннее {number} байт";
    case MessageId::LevelFileSame:
        return "Этот файл уровня {number} уже есть: {path}";
    // The two questions differ in what occupies the place: a level file already held, or something
    // that is not a file at all. Both promise that the old object goes to recovered, so a yes must
    // not lead to its deletion.
    case MessageId::LevelFileReplaceQuestion:
        return "Уровень {number} уже есть: {path}. Заменить его полученным файлом? Прежний файл будет сохранён в "
               "папке recovered";
    case MessageId::LevelFileInTheWayQuestion:
        return "На месте {path} лежит не файл (папка или ссылка). Перенести его в папку recovered и положить "
               "полученный файл уровня {number}?";
    // The level is read from the name of the file, as in key<N>.lvk. When the name does not show
    // it, the user must choose, because the text offers no other source for the number.
    case MessageId::LevelFileWhichLevel:
        return "Из имени файла {path} не видно, какого он уровня. Выберите уровень";
    case MessageId::LevelFileAdded:
        return "Файл уровня {number} добавлен: {path}";
    case MessageId::KeysNotAFolder:
        return "В рабочей папке {path} — не папка: файл уровня положить некуда";
    case MessageId::BackupDone:
        return "Резервная копия записана: {path}";
    case MessageId::BackupNothingToSave:
        return "В папке нет файлов программы: копировать нечего";
    case MessageId::RestoreQuestion:
        return "Восстановить папку из {path}? Файлы программы в папке станут такими, как в архиве; нынешние сначала "
               "будут сохранены в резервную копию";
    case MessageId::RestoreDone:
        return "Папка восстановлена из {path}. Прежние файлы сохранены в {entry}";
    case MessageId::RestoreDoneNoSafety:
        return "Папка восстановлена из {path}";
    // This ends with a colon because it heads a list: the lower-case lines after it say what would
    // be added, replaced and removed. Levels and order files are listed by name in {entry}, while
    // packages, which can be many, are only counted in {number}.
    case MessageId::RestoreChanges:
        return "Восстановление из {path} изменит рабочую папку так:";
    case MessageId::RestoreAddsLevels:
        return "добавятся уровни: {entry}";
    case MessageId::RestoreReplacesLevels:
        return "заменятся файлы уровней: {entry}";
    case MessageId::RestoreRemovesLevels:
        return "удалятся уровни: {entry}";
    case MessageId::RestoreAddsPackages:
        return "добавятся пакеты клиентов: {number}";
    case MessageId::RestoreReplacesPackages:
        return "заменятся пакеты клиентов: {number}";
    case MessageId::RestoreRemovesPackages:
        return "удалятся пакеты клиентов: {number}";
    case MessageId::RestoreAddsBase:
        return "появится база клиентов, записей в ней: {number}";
    // Two counts are needed, so the second travels in {entry}: with 12 records now and 9 in the
    // archive, {number} is 12 and {entry} is 9. Exchanging them would tell the user that the base
    // grows when it shrinks.
    case MessageId::RestoreReplacesBase:
        return "база клиентов заменится базой архива: записей сейчас {number}, станет {entry}";
    case MessageId::RestoreRemovesBase:
        return "удалится база клиентов, записей в ней сейчас: {number}";
    case MessageId::RestoreAddsOrderFiles:
        return "добавятся файлы заказов: {entry}";
    case MessageId::RestoreReplacesOrderFiles:
        return "заменятся файлы заказов: {entry}";
    case MessageId::RestoreRemovesOrderFiles:
        return "удалятся файлы заказов: {entry}";
    case MessageId::RestoreChangesNothing:
        return "файлы программы в папке уже такие же, как в архиве";
    // This is a second heading inside the restore preview. What follows it are findings the check
    // would make after the restore, so the user learns of remaining trouble before agreeing.
    case MessageId::RestoreWillFind:
        return "после восстановления проверка файлов найдёт:";
    case MessageId::RestoreSafetyBackup:
        return "нынешние файлы сначала сохранятся в резервной копии в папке {path}";
    // In the archive messages {path} is the archive itself and {entry} is a file inside it.
    // Keeping the two roles apart matters, because an inner name may look just like a path in the
    // working folder.
    case MessageId::ArchiveNotAnArchive:
        return "{path} — не архив ZIP, или он обрезан";
    case MessageId::ArchiveDamaged:
        return "Архив {path} повреждён: {reason}";
    case MessageId::ArchiveUnsafeName:
        return "В архиве {path} небезопасное имя файла: {entry}";
    case MessageId::ArchiveLink:
        return "В архиве {path} ссылка вместо файла: {entry}";
    case MessageId::ArchiveUnknownFile:
        return "В архиве {path} файл, который не принадлежит программе: {entry}";
    case MessageId::ArchiveDuplicate:
        return "В архиве {path} файл {entry} записан дважды";
    // {reason} must say which size limit was passed: this text concerns the archive as a whole and
    // the next one a single file in it. The texts themselves hold no figure.
    case MessageId::ArchiveTooLarge:
        return "Архив {path} слишком велик: {reason}";
    case MessageId::ArchiveEntryTooLarge:
        return "В архиве {path} файл {entry} слишком велик: {reason}";
    case MessageId::ArchiveSizeMismatch:
        return "В архиве {path} длина файла {entry} не та, что заявлена";
    case MessageId::ArchiveBadChecksum:
        return "В архиве {path} файл {entry} повреждён: контрольная сумма не сходится";
    case MessageId::ArchiveUnsupported:
        return "В архиве {path} файл {entry} зашифрован или сжат неизвестным способом";
    case MessageId::ArchiveEmpty:
        return "В архиве {path} нет ни одного файла программы";
    // The archive can be readable with its files still not forming a sound working folder, for
    // example when a package named by the base is absent. That is found before anything is
    // changed, which is why the text may promise that nothing was.
    case MessageId::ArchiveUnsound:
        return "Архив {path} не восстановлен: его файлы не составляют исправную рабочую папку, ничего не изменено";
    case MessageId::BackupFileTooLarge:
        return "Файл {path} слишком велик для резервной копии: {reason}";
    case MessageId::BackupTooManyFiles:
        return "В папке слишком много файлов для одной резервной копии: {reason}";
    // The copy is read back after writing and compared with the files of the folder. A copy that
    // differs is deleted, and the text says so, so that the user does not look for it or count on
    // it.
    case MessageId::BackupMismatch:
        return "Резервная копия {path} при проверке не совпала с файлами папки и удалена";
    case MessageId::BackupBuildFailed:
        return "Не удалось собрать архив резервной копии: {reason}";
    // This is separate from CannotFlushFile, which concerns the contents of a file. On POSIX
    // systems a new or renamed entry is sure to outlast a power cut only after its folder is
    // synchronised too, so that step can fail by itself.
    case MessageId::CannotSyncFolder:
        return "Не удалось сохранить на диск папку {path}: {reason}";
    case MessageId::NoLevelHeld:
        return "Нет ни одного уровня: в папке keys нет файлов уровней";
    case MessageId::LevelNotHeld:
        return "Уровня {number} у вас нет";
    case MessageId::NotYetEligible:
        return "Следующий уровень пока заказать нельзя: сначала должны быть проданы {number} ключа этого уровня";
    case MessageId::TopLevelHeld:
        return "У вас уже есть высший уровень: заказывать больше нечего";
    case MessageId::NothingLeftToOrder:
        return "Все контакты для заказа следующего уровня уже выданы";
    case MessageId::EnterQuantity:
        return "Enter quantity of clients";
    // Each field has its own message with the caption inside it, because a caption put in through
    // a placeholder could not be fitted to the grammar of each language. {number} is the field's
    // limit, not the length typed: for the name it is 20, as RegisterDetails says.
    case MessageId::NameTooLong:
        return "Текст поля «Имя/Логин» длиннее {number} символов";
    case MessageId::Email1TooLong:
        return "Текст поля «Первый E-mail» длиннее {number} символов";
    case MessageId::Email2TooLong:
        return "Текст поля «Второй E-mail» длиннее {number} символов";
    case MessageId::IcqTooLong:
        return "Текст поля «Номер ICQ» длиннее {number} символов";
    case MessageId::WmidTooLong:
        return "Текст поля «Номер WMID (WebMoney)» длиннее {number} символов";
    case MessageId::OtherTooLong:
        return "Текст поля «Дополнительно» длиннее {number} символов";
    // Cut, not refused: an import shortens this one field to its limit, whereas register rejects a
    // longer value, as the two help texts state. So the same field needs both this report and the
    // refusal above.
    case MessageId::OtherCut:
        return "Текст поля «Дополнительно» обрезан до {number} символов";
    // {entry} is the single character that was refused, shown in quotes so that a space or a small
    // mark can be seen. These messages add the field and the character to what BadCharacters says
    // in general.
    case MessageId::NameBadCharacter:
        return "«Имя/Логин»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и цифры";
    case MessageId::Email1BadCharacter:
        return "«Первый E-mail»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и цифры";
    case MessageId::Email2BadCharacter:
        return "«Второй E-mail»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и цифры";
    case MessageId::IcqBadCharacter:
        return "«Номер ICQ»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и цифры";
    case MessageId::WmidBadCharacter:
        return "«Номер WMID (WebMoney)»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и "
               "цифры";
    case MessageId::OtherBadCharacter:
        return "«Дополнительно»: символ «{entry}» недопустим. Для ввода используйте только латинские буквы и цифры";
    case MessageId::NameInBase:
        return "Имя «{entry}» уже есть в базе клиентов: введите другое имя";
    // A name can clash with the base or with an earlier line of the same file. Only here can a
    // line be given, and {number} is the line of the first use, not of the contact refused.
    case MessageId::NameEarlierInFile:
        return "Имя «{entry}» уже есть в этом файле, в строке {number}: введите другое имя";
    // These warnings do not refuse the contact: it is registered without the surplus value. A card
    // has two e-mail fields but one each for ICQ, WMID and the note, so the third address is the
    // first with no place.
    case MessageId::EmailLeftOut:
        return "E-mail {entry} не будет сохранён: в карточке только два поля E-mail";
    case MessageId::IcqLeftOut:
        return "Номер ICQ {entry} не будет сохранён: в карточке одно поле ICQ";
    case MessageId::WmidLeftOut:
        return "WMID {entry} не будет сохранён: в карточке одно поле WMID";
    case MessageId::OtherLeftOut:
        return "Заметка «{entry}» не будет сохранена: в поле «Дополнительно» помещается одна";
    // The offer and the result are separate texts: this one tells what the name would be if the
    // user agreed, and NameFromEmail tells that it was taken. On the command line the consent is
    // the option --name-from-email.
    case MessageId::NameFromEmailOffer:
        return "Имя не указано; из e-mail получится имя «{entry}»";
    case MessageId::NameFromEmail:
        return "Имя «{entry}» взято из e-mail";
    // {number} occurs twice and both times means the limit, not the length of the name. With a
    // limit of 20, a name of 23 letters is described as longer than 20, and {entry} shows the
    // first 20 that would remain.
    case MessageId::NameCutOffer:
        return "Имя длиннее {number} символов; обрезанное до {number} будет «{entry}»";
    case MessageId::NameCut:
        return "Имя обрезано до {number} символов: «{entry}»";
    // From here to ImportEmpty the whole file is refused, not a single contact. {number} changes
    // its meaning between them: megabytes here, a line of the file in most of the others and a
    // count of contacts in ImportTooManyContacts, so the caller has to supply the right one.
    case MessageId::ImportFileTooLarge:
        return "Файл {path} не прочитан: он больше {number} МБ";
    case MessageId::ImportFieldTooLong:
        return "Файл {path} не прочитан: строка {number}: слишком длинное поле";
    case MessageId::ImportTooManyColumns:
        return "Файл {path} не прочитан: строка {number}: слишком много столбцов";
    case MessageId::ImportTooManyContacts:
        return "Файл {path} не прочитан: в нём больше {number} контактов";
    case MessageId::ImportInvalidUtf8:
        return "Файл {path} не прочитан: строка {number}: файл помечен как UTF-8, но содержит недопустимые байты";
    case MessageId::ImportUnclosedQuote:
        return "Файл {path} не прочитан: строка {number}: кавычка не закрыта до конца файла";
    case MessageId::ImportNoCards:
        return "Файл {path} не прочитан: в нём нет ни одной карточки vCard (BEGIN:VCARD)";
    case MessageId::ImportUnclosedCard:
        return "Файл {path} не прочитан: строка {number}: карточка не закрыта строкой END:VCARD";
    case MessageId::ImportEmpty:
        return "Файл {path} не прочитан: в нём нет ни одного контакта";
    // This and the next two messages go from the best guess to the worst when a file does not name
    // its encoding: chosen from the contents, then taken from the system, then left undecided,
    // where only the Latin characters are readable.
    case MessageId::ImportCharsetDetected:
        return "Кодировка в файле не указана; по его содержимому выбрана {entry}";
    case MessageId::ImportCharsetSystem:
        return "Кодировка в файле не указана и по содержимому не определена; он прочитан в кодировке системы {entry}";
    case MessageId::ImportCharsetUndecided:
        // The sign in quotes is U+FFFD, the Unicode replacement character, and stands here on
        // purpose: the user will see the same sign in the preview. It must not be mistaken for a
        // damaged byte in this source and removed.
        return "Кодировка в файле не указана и по содержимому не определена: символы, кроме латинских, показаны как "
               "«�»";
    // Here the file does name an encoding but the name is not known, so the text speaks of "these
    // values" and not of the whole file: a vCard can declare an encoding for one property at a
    // time.
    case MessageId::ImportCharsetUnknown:
        return "Кодировка {entry}, указанная в файле, неизвестна: эти значения прочитаны как UTF-8 или в кодировке, "
               "определённой по содержимому";
    case MessageId::ImportColumnsUnknown:
        return "В первой строке файла нет ни одного известного столбца: укажите, что в каждом столбце";
    // A column full of addresses that feeds no e-mail field would be lost without notice, so the
    // user is asked to assign the columns. The number and the header in {entry} are both given,
    // because headers can repeat or be empty.
    case MessageId::ImportEmailColumnUnused:
        return "В столбце {number} «{entry}» адреса e-mail, но он не выбран ни для одного поля E-mail: укажите, что в "
               "каждом столбце";
    // The example reads from left to right, one word for each column: the first is the name, the
    // second the first e-mail, and the dash leaves the third unused. The words are fixed input of
    // the program and stay in Latin letters in any language.
    case MessageId::ImportNeedsColumns:
        return "Ничего не записано: укажите, что в каждом столбце файла {path}, параметром --columns (например "
               "--columns name,email1,-)";
    case MessageId::ImportFinished:
        return "Импорт клиентов, прерванный при прошлом запуске, завершён: зарегистрировано клиентов: {number}";
    // {number} were registered out of {entry}: 40 of 100 leaves 60. Importing the whole file again
    // does not double the first 40, because a name already in the base is refused, so the advice
    // to repeat the import holds.
    case MessageId::ImportFinishedPart:
        return "Импорт клиентов был прерван при прошлом запуске: зарегистрированы первые {number} из {entry}. "
               "Импортируйте файл ещё раз, чтобы зарегистрировать остальные";
    // An import stopped before its first registration has a text of its own; the partial wording
    // would otherwise say "the first 0", which hides the fact that nothing was written.
    case MessageId::ImportNotDone:
        return "Импорт клиентов был прерван при прошлом запуске до первой регистрации: ничего не записано";
    case MessageId::SkippedRecords:
        return "Пропущено записей базы клиентов с недопустимым уровнем: {number}";
    // This is the console form of RestoreQuestion. It ends with a colon and a space and no line
    // break, so that the answer is typed on the same line; the space is part of the text and must
    // survive editing.
    case MessageId::RestorePrompt:
        return "Заменить файлы программы в рабочей папке содержимым архива {path}? Прежние файлы сохранятся в "
               "резервной копии. Ответьте «да» или «нет»: ";
    case MessageId::RestoreCancelled:
        return "Восстановление отменено: ничего не изменено";
    // This line joins the fragments above: {path} is the file, {reason} the finding and {entry}
    // what a repair would do. For a base with a tail of 12 bytes it reads base.lvk, the fragment
    // finding with 12, then the Fix text about moving the tail in brackets. CheckDetails describes
    // the same layout to the user.
    case MessageId::CheckLine:
        return "{path}: {reason} ({entry})";
    // The check goes on without a lock when the lock cannot be created, for instance in a
    // read-only folder. The warning is needed because a window writing at that moment could make a
    // sound folder look damaged.
    case MessageId::CheckUnguarded:
        return "Не удалось занять рабочую папку {path}: {reason}. Папка проверяется без блокировки: если её сейчас "
               "меняет окно Ladderwise, проверка может застать изменение на середине";
    case MessageId::AddRecordPrompt:
        return "На пакет {path} (клиент «{entry}») не указывает ни одна запись базы; он всё равно считается "
               "продажей. Добавить запись в базу? Ответьте «да» или «нет»: ";
    // The letters use their own set of placeholders, {level}, {name}, {key} and {my_name}, instead
    // of the general ones. These are the default templates, used where the user has not saved
    // another.
    case MessageId::MailClientSubject:
        return "Ваш ключ {level} уровня";
    // The line breaks are part of the letter: two in a row make an empty line between paragraphs.
    // The menu captions quoted in the body tell the client where to add the key, so they must
    // follow any change of the window's captions.
    case MessageId::MailClientBody:
        return "Здравствуйте, {name}!\n\nВо вложении ваш ключ {level} уровня, файл {key}. Добавьте его в программу: "
               "«Сервис», затем «Добавить файл уровня…».\n\nС уважением,\n{my_name}";
    case MessageId::MailOrderSubject:
        return "Заказ {level} уровня";
    case MessageId::MailOrderBody:
        return "Здравствуйте, {name}!\n\nЯ хочу заказать {level} уровень. Напишите, пожалуйста, как его оплатить."
               "\n\nС уважением,\n{my_name}";
    case MessageId::ClientNotFound:
        return "В базе клиентов нет клиента {entry}";
    // When a letter cannot be made, the text still names the file in {path}, so that the user can
    // send it by hand. The order counterpart, OrderNoEmail, names the order file instead, since
    // that is where the address was looked for.
    case MessageId::ClientNoEmail:
        return "У клиента {entry} нет адреса e-mail: письмо не составлено. Отправьте файл {path} сами";
    case MessageId::PackageMissing:
        return "Файла {path} нет в папке: ключ этого клиента нельзя отправить";
    case MessageId::OrderFileMissing:
        return "Файла {path} нет в папке: сначала закажите уровень";
    case MessageId::OrderNoEmail:
        return "В файле {path} нет адреса e-mail: письмо не составлено";
    case MessageId::NoMailProgram:
        return "Письмо не открыто: не удалось запустить {entry} ({reason})";
    // The program was started but ended with a failure, so {number} carries its exit code.
    // NoMailProgram covers the earlier stage, where it could not be started and only a system
    // reason is known.
    case MessageId::MailProgramFailed:
        return "Письмо не открыто: {entry} не нашла почтовую программу или не смогла передать ей письмо (код "
               "{number})";
    case MessageId::MailOpened:
        return "Письмо для {entry} открыто в почтовой программе: проверьте его и отправьте";
    case MessageId::MailAttachByHand:
        return "Письмо открыто в почтовой программе без вложения: приложите к нему файл {path}, показанный в папке";
    case MessageId::NoticeKeyReady:
        return "Ключ {path} готов: отправить клиенту";
    case MessageId::NoticeOrderReady:
        return "Контакты записаны в файл {path}: написать кураторам";
    case MessageId::NoticeLevelTaken:
        return "Добавлен файл уровня {path}: {number} уровень";
    // {entry} carries a date here, the day from which the order may be made again, while {number}
    // is the level. NoticeOrderOpen takes over when that day has come and therefore needs no date.
    case MessageId::NoticeNextOrder:
        return "Следующий заказ {number} уровня возможен с {entry}";
    case MessageId::NoticeOrderOpen:
        return "С сегодняшнего дня можно снова заказать {number} уровень: нажмите здесь";
    case MessageId::FolderMissing:
        return "Рабочая папка {path} не найдена";
    // Three texts tell who holds the folder, because the remedy differs: a window must be closed,
    // while a running command or another program of the set need only be waited for. The command
    // is named in {entry} where it is known; otherwise FolderBusy is the general form.
    case MessageId::FolderLocked:
        return "Рабочая папка {path} занята окном Ladderwise: закройте его и повторите";
    case MessageId::FolderBusyWithCommand:
        return "Рабочая папка {path} сейчас занята командой ladderwise-cli {entry}: дождитесь, когда она закончит, и "
               "повторите";
    case MessageId::FolderBusy:
        return "Рабочая папка {path} занята другой программой Ladderwise: дождитесь, когда она закончит, и повторите";
    case MessageId::CannotLockFolder:
        return "Не удалось занять рабочую папку {path}: {reason}";
    case MessageId::NoBackupPlaceGiven:
        return "Не удалось определить папку для резервных копий: укажите файл параметром -o";
    case MessageId::CannotWriteOutput:
        return "Не удалось вывести результат: {reason}";
    case MessageId::NoCommand:
        return "Не указана команда";
    // In the messages about arguments, {reason} is not a cause but the word the user typed or the
    // option concerned. It stands without quotes, so any quoting has to come with the value.
    case MessageId::UnknownCommand:
        return "Неизвестная команда {reason}";
    case MessageId::UnknownOption:
        return "Неизвестный параметр {reason}";
    case MessageId::MissingValue:
        return "Не указано значение параметра {reason}";
    case MessageId::MissingOption:
        return "Не указан параметр {reason}";
    case MessageId::MissingFileName:
        return "Не указан файл";
    case MessageId::UnexpectedArgument:
        return "Лишний аргумент {reason}";
    case MessageId::RepeatedOption:
        return "Параметр {reason} указан дважды";
    case MessageId::UnknownLanguage:
        return "Неизвестный язык {reason}: нужен ru или en";
    case MessageId::EmptyFolderName:
        return "Имя папки пустое";
    case MessageId::LevelOutOfRange:
        return "Уровень {reason}: нужно число от 1 до 7";
    case MessageId::RunsOutOfRange:
        return "Число прогонов {reason}: нужно число от 1 до 1000000";
    // The upper bound is 2 to the power of 64 less 1, the largest value of an unsigned 64-bit
    // integer. The same bound stands in SimulateDetails, as does the limit of 1000000 runs from
    // the message above, so each pair must be changed together.
    case MessageId::BadSeed:
        return "Начальное значение {reason}: нужно целое число от 0 до 18446744073709551615";
    case MessageId::UnknownFormat:
        return "Неизвестный формат {reason}";
    // The list repeats the words that ImportDetails explains for --columns, including first,
    // middle and last for the parts of a name and email for further addresses. A new word has to
    // be added in both places.
    case MessageId::UnknownColumnUse:
        return "Неизвестное назначение столбца {reason}: допустимы name, first, middle, last, email1, email2, email, "
               "icq, wmid, other и -";
    }
    // This is reached only by a value that no case names, such as a number cast to the
    // enumeration. The view returned is empty, which can be told from a real text, and the return
    // keeps such a value from running off the end of the function.
    return {};
}

// A table of words, a case for every identifier: its length is the number of identifiers.
// NOLINTNEXTLINE(readability-function-size)
std::string_view russian(Phrase phrase) {
    // The type of the argument alone selects between the two overloads, so a message and a phrase
    // with the same numeric value cannot be confused. The rules are as above: literals come back
    // unfilled, and there is no default label.
    switch (phrase) {
    // The second line starts with 15 spaces, the width of the first word with its colon and space,
    // so that both forms of the command line up. The width counts characters, not bytes, since
    // Cyrillic letters take two bytes each in UTF-8; another language needs its own indent.
    case Phrase::ProgramUsage:
        return "Использование: ladderwise-cli [-C ПАПКА] КОМАНДА [ПАРАМЕТРЫ]\n"
               "               ladderwise-cli --help | --version";
    case Phrase::ProgramAbout:
        return "Работает с рабочей папкой Ladderwise по правилам окон программы: с папкой ПАПКА, а без -C — с\n"
               "текущей папкой. Результаты выводятся в стандартный вывод, сообщения — в стандартный поток ошибок.";
    case Phrase::ProgramCommands:
        return "Команды:";
    // The exit codes form a contract for scripts: 1 is a refusal or findings, 2 is a failure to do
    // the work at all. Writing commands and check take the folder, so they can meet a busy one,
    // while the remaining commands read without taking it.
    case Phrase::ProgramOptions:
        return "  -C ПАПКА       рабочая папка (она должна существовать)\n"
               "  -h, --help     вывести эту справку (с КОМАНДОЙ — справку команды) и выйти\n"
               "      --version  вывести версию и выйти\n"
               "\n"
               "Код завершения: 0 — выполнено; 1 — отказ или найдены замечания; 2 — выполнить не удалось (неверные\n"
               "аргументы, значение длиннее своего поля или вне допустимого диапазона, сбой файловой системы, папка\n"
               "занята окном Ladderwise). Команды, которые записывают, и check занимают папку; остальные — нет.";
    // The synopsis phrases below hold only what follows the name of a command, so {entry} has to
    // bring the name as well: for order it would be "order [--level N]". The check command has no
    // synopsis here.
    case Phrase::CommandUsage:
        return "Использование: ladderwise-cli [-C ПАПКА] {entry}";
    case Phrase::CommandHelpOption:
        return "  -h, --help  вывести эту справку и выйти";
    // Two orders of choice are described. The windows take the language saved by the user first,
    // then --lang, then LADDERWISE_LANG, the system's languages and Russian; with --lang ru,
    // LADDERWISE_LANG=en and nothing saved they are Russian. This help skips the saved choice and
    // goes from --lang to the environment. The exit codes also differ from those of the command
    // line: 1 here means that the folder could not be created or opened.
    case Phrase::WindowsProgramHelp:
        return "Использование: ladderwise [ПАРАМЕТР-QT...] [--lang ЯЗЫК] [ПАПКА]\n"
               "               ladderwise --help | --version\n"
               "\n"
               "Запускает Ladderwise в ПАПКЕ — рабочей папке, где лежат keys, clients, base.lvk и файлы заказа.\n"
               "Если ПАПКИ нет, она создаётся. Без ПАПКИ программа работает в текущей папке.\n"
               "\n"
               "  -h, --help       вывести эту справку и выйти\n"
               "      --version    вывести версию и выйти\n"
               "      --lang ЯЗЫК  язык окон, ru (русский) или en (английский), если он не выбран в окне\n"
               "                   инструментов\n"
               "      --           конец параметров: следующий аргумент — ПАПКА, даже если начинается с -\n"
               "\n"
               "Язык — выбранный в окне инструментов, иначе --lang, иначе LADDERWISE_LANG (ru или en), иначе первый\n"
               "из языков системы, на котором говорит программа, иначе русский (так и при локалях C и POSIX).\n"
               "Файлы, которые пишет программа, одинаковы на любом языке. Эта справка — на языке --lang, иначе на\n"
               "языке командной строки: LADDERWISE_LANG, иначе LC_ALL, LC_MESSAGES или LANG.\n"
               "\n"
               "Qt забирает свои параметры, например -platform ИМЯ, -style ИМЯ или -display ДИСПЛЕЙ, до того как\n"
               "прочитана ПАПКА. Код завершения: 0 — программа закрыта; 1 — ПАПКУ не удалось создать или открыть\n"
               "(окно сообщения называет её и причину); 2 — неверные аргументы.";
    case Phrase::WindowsProgramTryHelp:
        return "Справка: ladderwise --help";
    // The formats are close to those of export but not equal: text is offered only here and xlsx
    // only there. The words between the bars are typed by the user, so they are not translated,
    // unlike the placeholder for the text sought.
    case Phrase::ListSynopsis:
        return "[--level N] [--match ТЕКСТ] [--format text|csv|csv-excel|vcard|json]";
    case Phrase::ListSummary:
        return "Выводит базу клиентов в порядке её записей.";
    case Phrase::ListDetails:
        return "  --level N        только клиенты уровня N (от 1 до 7); без него — всех уровней\n"
               "  --match ТЕКСТ    только клиенты, в одном из полей которых есть ТЕКСТ (латинские буквы — в любом\n"
               "                   регистре); из нескольких слов должно найтись каждое\n"
               "  --format ФОРМАТ  text (для людей, по умолчанию), csv (RFC 4180, UTF-8), csv-excel (UTF-8 с меткой\n"
               "                   порядка байтов, «;» между полями), vcard (vCard 3.0) или json";
    case Phrase::RegisterSynopsis:
        return "--name ИМЯ [--email1 E] [--email2 E] [--icq ТЕКСТ] [--wmid ТЕКСТ] [--other ТЕКСТ] [--level N]";
    case Phrase::RegisterSummary:
        return "Регистрирует клиента, как «Создать ключ»: пакет клиента, затем запись в базе.";
    // The limits in brackets repeat the field lengths that the TooLong messages take through
    // {number}. A line break in the note counts as two: 48 characters and one break make 50 and
    // fit, while 49 and one break make 51 and are refused.
    case Phrase::RegisterDetails:
        return "  --name ИМЯ      имя или логин клиента (не больше 20 символов)\n"
               "  --email1 E      первый e-mail (30), --email2 E — второй e-mail (30)\n"
               "  --icq ТЕКСТ     номер ICQ (10), --wmid ТЕКСТ — WMID WebMoney (12)\n"
               "  --other ТЕКСТ   дополнительно (50; перевод строки считается за два символа)\n"
               "  --level N       уровень, на котором регистрировать; без него — высший из имеющихся\n"
               "Значения берутся такими, как если бы их набрали в полях окна, с пробелами по краям: только\n"
               "латинские буквы, цифры и знаки; более длинное значение отвергается, а не обрезается. Выводит\n"
               "записанный пакет.";
    case Phrase::OrderSynopsis:
        return "[--level N]";
    case Phrase::OrderSummary:
        return "Заказывает следующий уровень, как «Заказать новый уровень», когда проверка права на заказ это "
               "позволяет.";
    // The file is named after the level being ordered, not the one ordered from: with --level 2
    // the contacts go to level3.txt.
    case Phrase::OrderDetails:
        return "  --level N  уровень, с которого заказывать; без него — высший из имеющихся\n"
               "Записывает файл заказа level<N+1>.txt с контактами следующего вышестоящего и выводит его имя.";
    case Phrase::BalanceSynopsis:
        return "[--format text|json]";
    case Phrase::BalanceSummary:
        return "Показывает баланс покупок и продаж по уровням в долларах, как окно «Баланс».";
    // The braces here belong to a JSON sample and are no placeholders, so anything that fills in
    // this text must leave unknown braces as they are. The quotes are escaped for C++ only and
    // appear plain to the user.
    case Phrase::BalanceDetails:
        return "  --format ФОРМАТ  text (для людей, по умолчанию) или json: {\"levels\":[{\"level\":1,\"buy\":..,\n"
               "                   \"sell\":..},...],\"buy\":..,\"sell\":..,\"total\":..}";
    case Phrase::SimulateSynopsis:
        return "--clients N [--runs R] [--seed S] [--format text|json]";
    case Phrase::SimulateSummary:
        return "Моделирует рост сети, как расчёт прибыли («Расчет»), много раз подряд.";
    // By nearest rank a percentile is one of the values that occurred: of 20 sorted runs the 5th,
    // 50th and 95th are values 1, 10 and 19. As a run's random numbers depend only on the seed and
    // its own index, run 3 is the same whether 10 or 1000 runs are asked for.
    case Phrase::SimulateDetails:
        return "  --clients N      начальное число клиентов, как его принимает поле расчёта (не больше 100)\n"
               "  --runs R         сколько прогонов, от 1 до 1000000 (по умолчанию 1: ровно один прогон расчёта)\n"
               "  --seed S         начальное значение генератора, от 0 до 18446744073709551615; без него — по часам\n"
               "  --format ФОРМАТ  text (для людей, по умолчанию) или json; по каждому уровню и для итога — среднее\n"
               "                   и 5-й, 50-й и 95-й процентили (по ближайшему рангу) числа клиентов и долларов\n"
               "Прогон i берёт случайные числа из своего потока, который зависит только от начального значения и i.";
    case Phrase::CheckSummary:
        return "Проверяет файлы рабочей папки, как «Проверка файлов», и выводит каждое найденное замечание.";
    // The two backslashes in the source give one in the output, the separator the check prints
    // between folders. A busy folder is refused but one where no lock can be made is still
    // checked, which is the case CheckUnguarded warns about.
    case Phrase::CheckDetails:
        return "Выводит по строке на замечание: «<файл>: <замечание> (<что сделает исправление>)», файл с «\\»\n"
               "между папками; для исправной папки не выводит ничего. Ничего не записывает, кроме файла\n"
               "блокировки: как и проверка в окне, не допускает записи, пока читает, поэтому отказывается от папки,\n"
               "занятой окном Ladderwise (папка, где файл блокировки нельзя создать вовсе, проверяется без неё).\n"
               "Код завершения: 0 — замечаний нет, 1 — найдены замечания, 2 — папку не удалось проверить до конца\n"
               "(её нет, она занята окном, файл не читается: сообщение называет его и причину).";
    case Phrase::RepairSynopsis:
        return "[--yes]";
    case Phrase::RepairSummary:
        return "Исправляет то, что находит check и что можно исправить без потерь, как «Исправить».";
    // With --yes no question is asked about packages that lack a record. The answers named here,
    // the full word and its first letter, have to agree with YesAnswers at the end of the table.
    case Phrase::RepairDetails:
        return "  --yes  не спрашивая, добавить записи в базу для пакетов, на которые не указывает ни одна запись\n"
               "         (иначе о каждом спрашивается на стандартном вводе: «да» или «д» — добавить)\n"
               "Занимает папку. Ничего не удаляется: то, что мешает, переносится в папку recovered.\n"
               "Выводит каждое сделанное изменение и каждое несделанное исправление с причиной, по одному в\n"
               "строке; затем проверяет папку снова и выводит оставшееся, как check.\n"
               "Код завершения: 0 — после исправления папка исправна, 1 — замечания остались (они требуют вашего\n"
               "решения, или запись не подтверждена), 2 — исправление не удалось выполнить или оно остановилось на\n"
               "сбое файловой системы (каждый файл остаётся таким, как до своего шага или после него).";
    case Phrase::BackupSynopsis:
        return "[-o ФАЙЛ]";
    case Phrase::BackupSummary:
        return "Записывает резервную копию файлов программы из рабочей папки: один ZIP-архив, прочитанный после "
               "записи и проверенный.";
    // $XDG_DATA_HOME is meant to be read literally, as the name of an environment variable;
    // nothing here replaces it. With -o an existing file is replaced whole, while without it a new
    // archive is made, named by date and time.
    case Phrase::BackupDetails:
        return "  -o ФАЙЛ  записать архив в ФАЙЛ (он заменяется целиком); без него — новый архив в папке\n"
               "           автоматических копий ($XDG_DATA_HOME/Ladderwise/backups/...), названный по дате и времени\n"
               "Выводит записанный архив.";
    case Phrase::RestoreSynopsis:
        return "ФАЙЛ [--yes]";
    case Phrase::RestoreSummary:
        return "Возвращает файлы программы в рабочей папке такими, какими их хранит архив резервной копии ФАЙЛ.";
    // The order described is what protects the folder: the archive is checked whole, the changes
    // are shown, the question is asked, the present state is backed up, and only then are files
    // replaced. The messages on archives and restore previews above follow these steps.
    case Phrase::RestoreDetails:
        return "  ФАЙЛ   архив резервной копии, сделанный командой backup или автоматически\n"
               "  --yes  восстановить, не спрашивая (иначе ответ на вопрос читается со стандартного ввода)\n"
               "Прежде чем что-либо изменить, архив проверяется целиком, как архив и как папка (целые файлы\n"
               "уровней, пакеты по 1064 байта, база из целых записей, все пакеты которых на месте); что\n"
               "восстановление добавит, заменит и удалит, сообщается до вопроса. Папка в прежнем виде сначала\n"
               "сохраняется в резервной копии в папке автоматических копий, и имя этой копии выводится. Файлы,\n"
               "которые не принадлежат программе, не затрагиваются.";
    case Phrase::ExportSynopsis:
        return "--format csv|csv-excel|vcard|json|xlsx [--level N] [--match ТЕКСТ] [-o ФАЙЛ]";
    case Phrase::ExportSummary:
        return "Записывает базу клиентов или выбранных клиентов в формате других программ.";
    // The csv-excel format keeps formulas as text so that a value beginning like a formula is not
    // calculated by the spreadsheet. Without -o the result goes to standard output, where the
    // promise of a file never left half written cannot apply.
    case Phrase::ExportDetails:
        return "  --format ФОРМАТ  csv (RFC 4180, UTF-8), csv-excel (UTF-8 с меткой порядка байтов, «;» между\n"
               "                   полями, формулы сохраняются как текст), vcard (vCard 3.0), json или xlsx\n"
               "                   (электронная таблица: каждое поле карточки — текстовая ячейка, уровень —\n"
               "                   число; есть не в каждой сборке)\n"
               "  --level N        только клиенты уровня N (от 1 до 7); без него — всех уровней\n"
               "  --match ТЕКСТ    только клиенты, в одном из полей которых есть ТЕКСТ, как в list --match\n"
               "  -o ФАЙЛ          записать ФАЙЛ (он заменяется целиком и никогда не остаётся записанным\n"
               "                   наполовину); без него — в стандартный вывод";
    case Phrase::ImportSynopsis:
        return "ФАЙЛ [--level N] [--dry-run] [--columns НАЗНАЧЕНИЯ] [--no-header] [--name-from-email] "
               "[--cut-long-names]";
    case Phrase::ImportSummary:
        return "Регистрирует контакты из файла CSV или vCard, каждый — как «Создать ключ».";
    // The help explains both levels of refusal: a file whose columns are not understood is not
    // imported at all, while a bad contact is refused alone and the others go on. An interruption
    // leaves the contacts whose keys are already written to be registered at the next start, as
    // the ImportFinished messages report.
    case Phrase::ImportDetails:
        return "  ФАЙЛ       CSV («,», «;» или табуляция между полями; известны заголовки экспорта Thunderbird,\n"
               "             Google Contacts, Outlook на английском и других языках, Apple Contacts, Yahoo и этой\n"
               "             программы) или vCard 2.1, 3.0 или 4.0, в любой кодировке\n"
               "  --level N  уровень, на котором регистрировать; без него — высший из имеющихся\n"
               "  --dry-run  только вывести, как прочитан файл и что будет с каждым контактом; ничего не записывается\n"
               "  --columns НАЗНАЧЕНИЯ  что в каждом столбце файла CSV, по слову на столбец через запятую: name,\n"
               "             email1, email2, icq, wmid, other или -, чтобы не использовать столбец; first, middle и\n"
               "             last — части имени, email — e-mail сверх двух (и поверх заголовка, который программа\n"
               "             знает)\n"
               "  --no-header     первая строка файла CSV — контакт, а не заголовок\n"
               "  --name-from-email  контакту без имени дать имя из части его e-mail до @\n"
               "  --cut-long-names   обрезать имя длиннее 20 символов до 20\n"
               "Предварительный просмотр называет кодировку файла, если её пришлось определять, используемые\n"
               "столбцы и их назначение, неиспользуемые столбцы или свойства карточек, а в строке каждого контакта —\n"
               "каждый e-mail или другое значение, которому нет места в его карточке. Файл с неизвестными\n"
               "столбцами или со столбцом адресов e-mail, не попадающим ни в одно поле E-mail, не импортируется,\n"
               "пока --columns не скажет, что в них.\n"
               "Контакт получает отказ по тем же причинам, что и в окне: нет имени, символы вне правила (называются\n"
               "поле и символ), имя уже есть в базе или раньше в файле (и в какой строке), база заполнена, или имя,\n"
               "e-mail, ICQ или WMID длиннее своего поля. Более длинное «Дополнительно» обрезается до своего поля.\n"
               "Импорт — одна операция: если его прервать в любой момент, следующий запуск зарегистрирует\n"
               "контакты, ключи которых уже записаны, и сообщит, сколько их. На терминале его ход виден в\n"
               "стандартном потоке ошибок.";
    case Phrase::SendSynopsis:
        return "--client ИМЯ [--print]";
    case Phrase::SendSummary:
        return "Открывает в вашей почтовой программе письмо клиенту с его ключом во вложении.";
    // The first address is used and the second only if there is none. Code 1 covers a client
    // without an address, an absent key and a letter that no mail program took; the path of the
    // key is then printed, so the output is still of use.
    case Phrase::SendDetails:
        return "  --client ИМЯ  клиент, по имени, под которым он записан в базе клиентов\n"
               "  --print       вместо этого вывести адрес mailto: письма и полный путь к ключу, по одному в строке\n"
               "Письмо идёт на первый адрес e-mail клиента, а без него — на второй, с темой и текстом шаблона\n"
               "«Письмо клиенту» окна «Сервис», прочитанного из ~/.config/Ladderwise/Ladderwise.conf\n"
               "($XDG_CONFIG_HOME), а где шаблон не сохранён — с шаблоном по умолчанию на языке командной строки.\n"
               "Письмо передаётся xdg-email, который открывает его в почтовой программе рабочего стола, чтобы вы\n"
               "проверили и отправили его; сама программа ничего не отправляет. Клиент без адреса e-mail,\n"
               "отсутствующий ключ и письмо, которое не приняла ни одна почтовая программа, завершаются с кодом 1,\n"
               "и полный путь к ключу выводится, чтобы отправить его вручную.";
    // The column headings are short because they stand over a table, so some differ from the
    // captions quoted in the messages above: here the heading is just ICQ, while the messages name
    // the field in full.
    case Phrase::ColumnLevel:
        return "Уровень";
    case Phrase::ColumnName:
        return "Имя/Логин";
    case Phrase::ColumnEmail1:
        return "Первый E-mail";
    case Phrase::ColumnEmail2:
        return "Второй E-mail";
    case Phrase::ColumnIcq:
        return "ICQ";
    case Phrase::ColumnWmid:
        return "WMID";
    case Phrase::ColumnOther:
        return "Дополнительно";
    case Phrase::ColumnKeyFile:
        return "Файл ключа";
    case Phrase::LevelCaption:
        return "{number} уровень";
    case Phrase::Bought:
        return "Покупка";
    case Phrase::Sold:
        return "Продажа";
    case Phrase::AllLevels:
        return "Все уровни";
    case Phrase::Total:
        return "Итого";
    // Three figures are shown but there is only one {number}, so the runs go into {entry} and the
    // seed into {reason}. Giving the seed lets the user repeat a simulation that took its seed
    // from the clock.
    case Phrase::SimulationHeading:
        return "Клиентов в начале: {number}, прогонов: {entry}, начальное значение: {reason}";
    case Phrase::SimulationSeed:
        return "Начальное значение: {entry}";
    case Phrase::Mean:
        return "среднее";
    case Phrase::Clients:
        return "Клиенты";
    case Phrase::Dollars:
        return "Доллары";
    case Phrase::ContactPlace:
        return "{number} (строка {entry})";
    case Phrase::NoName:
        return "(без имени)";
    case Phrase::ColumnWithHeader:
        return "{number} «{entry}»";
    // These lower-case phrases name what a column is used for and are made to stand inside a
    // longer line. First, middle and last name are separate uses, since a file may split the name
    // over columns; for e-mail, {number} tells which of the addresses is meant.
    case Phrase::UseName:
        return "имя";
    case Phrase::UseFirstName:
        return "имя (первая часть)";
    case Phrase::UseMiddleName:
        return "отчество или второе имя";
    case Phrase::UseLastName:
        return "фамилия";
    case Phrase::UseEmail:
        return "e-mail {number}";
    case Phrase::UseEmailKind:
        return "вид e-mail {number}";
    case Phrase::UseIcq:
        return "ICQ";
    case Phrase::UseWmid:
        return "WMID";
    case Phrase::UseOther:
        return "дополнительно";
    case Phrase::ColumnsUsed:
        return "Столбцы: {entry}";
    // This is worded to stand where a list of columns would, so that an empty list does not leave
    // a line ending in a bare colon.
    case Phrase::NoColumnUsed:
        return "ни один";
    case Phrase::ColumnsLeftOut:
        return "Не используются столбцы: {entry}";
    case Phrase::ColumnSamples:
        return "Столбцы файла и первые значения в них:";
    case Phrase::PropertiesLeftOut:
        return "Не используются свойства карточек: {entry}";
    case Phrase::ImportHeading:
        return "Импорт на уровень {number}, контактов: {entry}";
    case Phrase::WillRegister:
        return "будет зарегистрирован, ключ {path}";
    // {reason} takes a whole message from the first table, such as the one saying that a name is
    // already in the base. Those messages therefore have to read well after a colon.
    case Phrase::ContactRefused:
        return "отказ: {reason}";
    case Phrase::PreviewTotals:
        return "Будет зарегистрировано: {number}, отказано: {entry}";
    // The options are named only in these command-line phrases; NameFromEmailOffer and
    // NameCutOffer, which show the resulting name, leave them out and so suit a window too.
    case Phrase::OfferNameFromEmail:
        return "Чтобы взять имена из e-mail у контактов без имени, добавьте --name-from-email";
    case Phrase::OfferCutNames:
        return "Чтобы обрезать длинные имена до {number} символов, добавьте --cut-long-names";
    // The three counts belong together: a contact is registered, refused by a rule, or not done,
    // which keeps contacts that were never settled apart from those that were turned down.
    case Phrase::RegisteredCount:
        return "Зарегистрировано: {number}";
    case Phrase::RefusedCount:
        return "Отказано: {number}";
    case Phrase::NotDoneCount:
        return "Не выполнено: {number}";
    case Phrase::ImportProgress:
        return "Импорт: обработано контактов {number} из {entry}";
    // This is data and not a text to show: the answers that mean yes, separated by a space, here
    // the word and its first letter. Another language must give its own words in the same form,
    // and its prompts must name one of them.
    case Phrase::YesAnswers:
        return "да д";
    }
    // As in the first table, a value without a case gives an empty view, not undefined behaviour.
    return {};
}

} // namespace catalogue::tables
