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
    case MessageId::EntryInTheWay:
        return "Новый пакет должен называться {path}, но это имя занято не файлом пакета (папкой или ссылкой). "
               "Переместите {path} из папки clients в другое место и создайте ключ снова";
    case MessageId::LevelFileDamaged:
        return "Файл {path} повреждён: в нём нет целой записи ваших контактов";
    case MessageId::LinkNotWritten:
        return "Ничего не записано через {path}: это ссылка, а программа не записывает файлы через ссылки";
    case MessageId::NotAPlainFile:
        return "На месте файла {path} папка или другой объект, а не обычный файл: программа с ним не работает";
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
    case MessageId::CannotSyncFolder:
        return "Не удалось сохранить на диск папку {path}: {reason}";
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
