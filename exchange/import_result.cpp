#include "exchange/import_result.h"

namespace exchange {

namespace {
std::string reason(ImportProblem problem) {
    switch (problem) {
    case ImportProblem::FileTooLarge:
        return "файл больше " + std::to_string(kMaxImportBytes >> 20) + " МБ";
    case ImportProblem::FieldTooLong:
        return "поле длиннее " + std::to_string(kMaxImportField) + " байт";
    case ImportProblem::TooManyColumns:
        return "столбцов больше " + std::to_string(kMaxImportColumns);
    case ImportProblem::TooManyContacts:
        return "контактов больше " + std::to_string(kMaxImportContacts);
    case ImportProblem::Utf16:
        return "файл в кодировке UTF-16; сохраните его в UTF-8";
    case ImportProblem::InvalidUtf8:
        return "файл помечен как UTF-8, но содержит недопустимые байты";
    case ImportProblem::NoNameColumn:
        return "в заголовке нет столбца с именем (Name, Имя, Display Name, Full Name или First Name и Last Name)";
    case ImportProblem::UnclosedQuote:
        return "кавычка не закрыта до конца файла";
    case ImportProblem::NoCards:
        return "в файле нет ни одной карточки vCard (BEGIN:VCARD)";
    case ImportProblem::UnclosedCard:
        return "карточка не закрыта строкой END:VCARD";
    }
    return {};
}
} // namespace

std::string describe(const ImportError& error) {
    const std::string text = reason(error.problem);
    return error.line > 0 ? "строка " + std::to_string(error.line) + ": " + text : text;
}

} // namespace exchange
