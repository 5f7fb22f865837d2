// Each language's table holds a pattern per message; "{path}", "{number}" and "{reason}" stand for the arguments,
// so a language puts them where its sentences need them.
#include "catalogue/catalogue.h"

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
    case MessageId::NextLevelOpen:
        return "ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!";
    case MessageId::PackageReady:
        return "Файл {path} готов к отправке";
    case MessageId::OrderWritten:
        return "Контакты записаны в файл {path}";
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
    case MessageId::ImportFileTooLarge:
        return "Файл {path} не прочитан: он больше {number} МБ";
    case MessageId::ImportFieldTooLong:
        return "Файл {path} не прочитан: строка {number}: слишком длинное поле";
    case MessageId::ImportTooManyColumns:
        return "Файл {path} не прочитан: строка {number}: слишком много столбцов";
    case MessageId::ImportTooManyContacts:
        return "Файл {path} не прочитан: в нём больше {number} контактов";
    case MessageId::ImportUtf16:
        return "Файл {path} не прочитан: он в кодировке UTF-16; сохраните его в UTF-8";
    case MessageId::ImportInvalidUtf8:
        return "Файл {path} не прочитан: строка {number}: файл помечен как UTF-8, но содержит недопустимые байты";
    case MessageId::ImportNoNameColumn:
        return "Файл {path} не прочитан: строка {number}: в заголовке нет столбца с именем (Name, Имя, Display Name, "
               "Full Name или First Name и Last Name)";
    case MessageId::ImportUnclosedQuote:
        return "Файл {path} не прочитан: строка {number}: кавычка не закрыта до конца файла";
    case MessageId::ImportNoCards:
        return "Файл {path} не прочитан: в нём нет ни одной карточки vCard (BEGIN:VCARD)";
    case MessageId::ImportUnclosedCard:
        return "Файл {path} не прочитан: строка {number}: карточка не закрыта строкой END:VCARD";
    case MessageId::SkippedRecords:
        return "Пропущено записей базы клиентов с недопустимым уровнем: {number}";
    case MessageId::BackupWritten:
        return "Резервная копия записана в файл {path}";
    case MessageId::NothingToBackUp:
        return "В папке {path} нет файлов программы: резервная копия не сделана";
    case MessageId::RestoreQuestion:
        return "Заменить файлы программы в рабочей папке содержимым архива {path}? Прежние файлы сохранятся в "
               "резервной копии. Ответьте «да» или «нет»: ";
    case MessageId::RestoreCancelled:
        return "Восстановление отменено: ничего не изменено";
    case MessageId::FolderRestored:
        return "Рабочая папка восстановлена из архива {path}";
    case MessageId::SafetyBackupWritten:
        return "Прежние файлы сохранены в резервной копии {path}";
    case MessageId::FolderMissing:
        return "Рабочая папка {path} не найдена";
    case MessageId::FolderLocked:
        return "Рабочая папка {path} занята окном Ladderwise: закройте его и повторите";
    case MessageId::CannotLockFolder:
        return "Не удалось занять рабочую папку {path}: {reason}";
    case MessageId::NoBackupPlace:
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
    }
    return {};
}

std::string_view pattern(MessageId id, Language language) {
    switch (language) {
    case Language::Russian:
        return russian(id);
    }
    return {};
}

// One pass over the pattern: an argument's own text is never searched for placeholders.
std::string fill(std::string_view pattern, const messages::Message& message) {
    std::string out;
    out.reserve(pattern.size() + message.path.size() + message.reason.size());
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
        } else {
            out += '{';
            pattern.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

std::string text(const messages::Message& message, Language language) {
    return fill(pattern(message.id, language), message);
}

} // namespace catalogue
