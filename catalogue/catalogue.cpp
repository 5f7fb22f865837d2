// Each language's table holds a pattern per message; "{path}", "{number}", "{reason}" and "{entry}" stand for the
// arguments, so a language puts them where its sentences need them.
#include "catalogue/catalogue.h"
#include "catalogue/tables.h"

#include <string_view>

namespace catalogue {

using messages::MessageId;

namespace {

std::string_view russian(MessageId id) {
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
    case MessageId::EntryInTheWay:
        return "Новый пакет должен называться {path}, но это имя занято не файлом пакета (папкой или ссылкой). "
               "Переместите {path} из папки clients в другое место и создайте ключ снова";
    case MessageId::LevelFileDamaged:
        return "Файл {path} повреждён: в нём нет целой записи ваших контактов";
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
    case MessageId::UnsettledOperation:
        return "В папке {path} осталась операция, прерванная при прошлом запуске, и её не удалось завершить или "
               "отменить. Пока это не удастся, программа ничего в этой папке не записывает: устраните причину и "
               "запустите её снова";
    case MessageId::LevelFileRepaired:
        return "Файл {path} был повреждён: ваши контакты записаны в него заново";
    case MessageId::BaseTooLong:
        return "Файл base.lvk повреждён: в нём больше {number} записей. Читаются только первые {number}";
    case MessageId::NoGuard:
        return "Не удалось создать файл блокировки в папке {path}: {reason}. Программа не сможет помешать "
               "второму окну Ladderwise открыть эту папку";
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
    case MessageId::FolderNotAFolder:
        return "не папка, а файл или ссылка: программа не найдёт в ней своих файлов";
    case MessageId::LevelFileShort:
        return "файл короче записи 3 ({number} байт): в нём нет вашей карточки целиком";
    case MessageId::LevelChainEmpty:
        return "записи 4–7 пусты: в файле нет карточек спонсора и вышестоящих";
    case MessageId::HolderCardDiffers:
        return "ваша карточка (запись 3) не та, что в {entry}";
    case MessageId::OrderDateNotADate:
        return "дата заказа (запись 8) — не дата";
    case MessageId::OrderDateInFuture:
        return "дата заказа (запись 8) позже сегодняшнего дня";
    case MessageId::OrderCountOutOfRange:
        return "число выданных контактов (запись 9) равно {number}, а должно быть от 0 до 3";
    case MessageId::OrderFileWithoutStamp:
        return "файл заказа есть, а в {entry} заказ не отмечен";
    case MessageId::OrderFileNotStamped:
        return "в файле заказа не тот контакт, что отмечен выданным в {entry}";
    case MessageId::StampWithoutOrderFile:
        return "отмечено выданных контактов: {number}, а файла заказа {entry} нет";
    case MessageId::BaseFragment:
        return "длина базы — не целое число записей: в конце обрывок в {number} байт";
    case MessageId::BaseOverLimit:
        return "в базе больше {number} записей: программа читает только первые {number}";
    case MessageId::RecordNumberWrong:
        return "в записи {number} поле Number не равно номеру записи";
    case MessageId::RecordLevelWrong:
        return "в записи {number} уровень не от 1 до 7";
    case MessageId::RecordPathWrong:
        return "в записи {number} путь «{entry}» не указывает на пакет её уровня";
    case MessageId::NameStoredTwice:
        return "в записи {number} имя «{entry}» записано повторно";
    case MessageId::PackageSize:
        return "длина пакета {number} байт, а должна быть 1064";
    case MessageId::PackageCardDiffers:
        return "карточка клиента в пакете не та, что в записи {number} базы";
    case MessageId::PackageWithoutRecord:
        return "ни одна запись базы не указывает на этот пакет; он всё равно считается продажей";
    case MessageId::RecordWithoutPackage:
        return "запись {number} указывает на пакет {entry}, которого нет";
    case MessageId::PackagesWithoutBase:
        return "пакеты клиентов есть, а базы клиентов нет";
    case MessageId::StrayTemporaryName:
        return "назван как временный файл, но программа так свои файлы не называет (её файлы начинаются с "
               "~ladderwise-): он "
               "мог остаться от её прежней версии или от другой программы";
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
    case MessageId::SetAsideFile:
        return "прежний файл, отложенный восстановлением из резервной копии: программа перенесёт его в папку recovered";
    case MessageId::PackageLink:
        return "назван как пакет, но это ссылка: программа не записывает пакеты ссылками, и пакет по ссылке не "
               "считается её";
    case MessageId::PackageNameInTheWay:
        return "назван как пакет, но это не файл: он мешает записать следующий пакет";
    case MessageId::NotARegularFile:
        return "не обычный файл: папка, ссылка или иное";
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
        return "{path}: запись в базу не добавлена, имя «{entry}» в базе уже есть";
    case MessageId::RecordBaseFull:
        return "{path}: запись в базу не добавлена, база заполнена";
    case MessageId::NotChangedLink:
        return "{path}: не изменён, это ссылка";
    case MessageId::NothingToRepair:
        return "Исправлять нечего";
    case MessageId::AddRecordQuestion:
        return "На пакет {path} (клиент «{entry}») не указывает ни одна запись базы. Добавить её?";
    case MessageId::AddRecordsQuestion:
        return "На пакеты ({number}) не указывает ни одна запись базы. Добавить записи для них? Каждый такой пакет "
               "уже считается продажей";
    case MessageId::CheckClean:
        return "Проверка файлов: замечаний нет";
    case MessageId::CheckFound:
        return "Проверка файлов: замечаний {number}";
    case MessageId::NoticeNoLevel:
        return "Нет ни одного уровня. Уровень — это файл key<N>.lvk, который присылает спонсор: перетащите его в это "
               "окно или нажмите здесь, чтобы выбрать его";
    case MessageId::NoticeCheckFound:
        return "Проверка файлов нашла замечания ({number}). Нажмите здесь, чтобы посмотреть";
    case MessageId::NoticeBackupFailed:
        return "Резервная копия не сделана. {reason}";
    case MessageId::NoBackupPlace:
        return "Не найдена папка для резервных копий: выберите её в окне «Сервис»";
    case MessageId::LevelFileTooShort:
        return "Файл {path} — не файл уровня: в нём нет записей 3–7 целиком ({number} байт)";
    case MessageId::LevelFileTooLarge:
        return "Файл {path} — не файл уровня: он длиннее {number} байт";
    case MessageId::LevelFileSame:
        return "Этот файл уровня {number} уже есть: {path}";
    case MessageId::LevelFileReplaceQuestion:
        return "Уровень {number} уже есть: {path}. Заменить его полученным файлом? Прежний файл будет сохранён в "
               "папке recovered";
    case MessageId::LevelFileInTheWayQuestion:
        return "На месте {path} лежит не файл (папка или ссылка). Перенести его в папку recovered и положить "
               "полученный файл уровня {number}?";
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
    case MessageId::RestoreWillFind:
        return "после восстановления проверка файлов найдёт:";
    case MessageId::RestoreSafetyBackup:
        return "нынешние файлы сначала сохранятся в резервной копии в папке {path}";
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
    case MessageId::ArchiveUnsound:
        return "Архив {path} не восстановлен: его файлы не составляют исправную рабочую папку, ничего не изменено";
    case MessageId::BackupFileTooLarge:
        return "Файл {path} слишком велик для резервной копии: {reason}";
    case MessageId::BackupTooManyFiles:
        return "В папке слишком много файлов для одной резервной копии: {reason}";
    case MessageId::BackupMismatch:
        return "Резервная копия {path} при проверке не совпала с файлами папки и удалена";
    case MessageId::BackupBuildFailed:
        return "Не удалось собрать архив резервной копии: {reason}";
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
    case MessageId::OtherCut:
        return "Текст поля «Дополнительно» обрезан до {number} символов";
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
    case MessageId::NameEarlierInFile:
        return "Имя «{entry}» уже есть в этом файле, в строке {number}: введите другое имя";
    case MessageId::EmailLeftOut:
        return "E-mail {entry} не будет сохранён: в карточке только два поля E-mail";
    case MessageId::IcqLeftOut:
        return "Номер ICQ {entry} не будет сохранён: в карточке одно поле ICQ";
    case MessageId::WmidLeftOut:
        return "WMID {entry} не будет сохранён: в карточке одно поле WMID";
    case MessageId::OtherLeftOut:
        return "Заметка «{entry}» не будет сохранена: в поле «Дополнительно» помещается одна";
    case MessageId::NameFromEmailOffer:
        return "Имя не указано; из e-mail получится имя «{entry}»";
    case MessageId::NameFromEmail:
        return "Имя «{entry}» взято из e-mail";
    case MessageId::NameCutOffer:
        return "Имя длиннее {number} символов; обрезанное до {number} будет «{entry}»";
    case MessageId::NameCut:
        return "Имя обрезано до {number} символов: «{entry}»";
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
    case MessageId::ImportCharsetDetected:
        return "Кодировка в файле не указана; по его содержимому выбрана {entry}";
    case MessageId::ImportCharsetSystem:
        return "Кодировка в файле не указана и по содержимому не определена; он прочитан в кодировке системы {entry}";
    case MessageId::ImportCharsetUndecided:
        return "Кодировка в файле не указана и по содержимому не определена: символы, кроме латинских, показаны как "
               "«�»";
    case MessageId::ImportCharsetUnknown:
        return "Кодировка {entry}, указанная в файле, неизвестна: эти значения прочитаны как UTF-8 или в кодировке, "
               "определённой по содержимому";
    case MessageId::ImportColumnsUnknown:
        return "В первой строке файла нет ни одного известного столбца: укажите, что в каждом столбце";
    case MessageId::ImportEmailColumnUnused:
        return "В столбце {number} «{entry}» адреса e-mail, но он не выбран ни для одного поля E-mail: укажите, что в "
               "каждом столбце";
    case MessageId::ImportNeedsColumns:
        return "Ничего не записано: укажите, что в каждом столбце файла {path}, параметром --columns (например "
               "--columns name,email1,-)";
    case MessageId::ImportFinished:
        return "Импорт клиентов, прерванный при прошлом запуске, завершён: зарегистрировано клиентов: {number}";
    case MessageId::ImportFinishedPart:
        return "Импорт клиентов был прерван при прошлом запуске: зарегистрированы первые {number} из {entry}. "
               "Импортируйте файл ещё раз, чтобы зарегистрировать остальные";
    case MessageId::ImportNotDone:
        return "Импорт клиентов был прерван при прошлом запуске до первой регистрации: ничего не записано";
    case MessageId::SkippedRecords:
        return "Пропущено записей базы клиентов с недопустимым уровнем: {number}";
    case MessageId::RestorePrompt:
        return "Заменить файлы программы в рабочей папке содержимым архива {path}? Прежние файлы сохранятся в "
               "резервной копии. Ответьте «да» или «нет»: ";
    case MessageId::RestoreCancelled:
        return "Восстановление отменено: ничего не изменено";
    case MessageId::CheckLine:
        return "{path}: {reason} ({entry})";
    case MessageId::CheckUnguarded:
        return "Не удалось занять рабочую папку {path}: {reason}. Папка проверяется без блокировки: если её сейчас "
               "меняет окно Ladderwise, проверка может застать изменение на середине";
    case MessageId::AddRecordPrompt:
        return "На пакет {path} (клиент «{entry}») не указывает ни одна запись базы; он всё равно считается "
               "продажей. Добавить запись в базу? Ответьте «да» или «нет»: ";
    case MessageId::MailClientSubject:
        return "Ваш ключ {level} уровня";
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
    case MessageId::NoticeNextOrder:
        return "Следующий заказ {number} уровня возможен с {entry}";
    case MessageId::NoticeOrderOpen:
        return "С сегодняшнего дня можно снова заказать {number} уровень: нажмите здесь";
    case MessageId::FolderMissing:
        return "Рабочая папка {path} не найдена";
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
    case MessageId::LevelOutOfRange:
        return "Уровень {reason}: нужно число от 1 до 7";
    case MessageId::RunsOutOfRange:
        return "Число прогонов {reason}: нужно число от 1 до 1000000";
    case MessageId::BadSeed:
        return "Начальное значение {reason}: нужно целое число от 0 до 18446744073709551615";
    case MessageId::UnknownFormat:
        return "Неизвестный формат {reason}";
    case MessageId::UnknownColumnUse:
        return "Неизвестное назначение столбца {reason}: допустимы name, email1, email2, icq, wmid, other и -";
    }
    return {};
}

std::string_view pattern(MessageId id, Language language) {
    switch (language) {
    case Language::Russian:
        return russian(id);
    case Language::English:
        return tables::english(id);
    }
    return {};
}

// One pass over the pattern: an argument's own text is never searched for placeholders.
std::string fill(std::string_view pattern, const messages::Message& message) {
    std::string out;
    out.reserve(pattern.size() + message.path.size() + message.reason.size() + message.entry.size());
    while (!pattern.empty()) {
        const auto open = pattern.find('{');
        out.append(pattern.substr(0, open));
        if (open == std::string_view::npos) {
            break;
        }
        pattern.remove_prefix(open);
        if (pattern.starts_with("{path}")) {
            out += message.path;
            pattern.remove_prefix(6);
        } else if (pattern.starts_with("{number}")) {
            out += std::to_string(message.number);
            pattern.remove_prefix(8);
        } else if (pattern.starts_with("{reason}")) {
            out += message.reason;
            pattern.remove_prefix(8);
        } else if (pattern.starts_with("{entry}")) {
            out += message.entry;
            pattern.remove_prefix(7);
        } else {
            out += '{';
            pattern.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> lines(const messages::Message& message, Language language) {
    std::vector<std::string> out{fill(pattern(message.id, language), message)};
    // Each detail on a line of its own, its file first when its own words leave the file out (as a check's
    // findings do).
    for (const messages::Message& detail : message.details) {
        std::vector<std::string> under = lines(detail, language);
        if (!detail.path.empty() && pattern(detail.id, language).find("{path}") == std::string_view::npos) {
            under.front().insert(0, detail.path + ": ");
        }
        out.insert(out.end(), under.begin(), under.end());
    }
    return out;
}

std::string text(const messages::Message& message, Language language) {
    const std::vector<std::string> all = lines(message, language);
    std::string words = all.front();
    for (std::size_t i = 1; i < all.size(); ++i) {
        words += "\n" + all[i];
    }
    return words;
}

} // namespace catalogue
