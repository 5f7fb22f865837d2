/*
 * Translates a parser's problem code into a catalogue message carrying the path and one number.
 * That number is a line or a limit, depending on the problem.
 */
#include "exchange/import_result.h"

namespace exchange {

using messages::MessageId;

messages::Message import_error_message(const ImportError& error, std::string path) {
    // The line is the default number; the cases for a limit replace it below. A line of 0 passes
    // through unchanged.
    messages::Message message{.path = std::move(path), .number = error.line};
    switch (error.problem) {
    case ImportProblem::FileTooLarge:
        message.id = MessageId::ImportFileTooLarge;
        // Shifting right by 20 turns the byte limit into mebibytes: 64 << 20 gives 64.
        message.number = static_cast<std::int64_t>(kMaxImportBytes >> 20);
        break;
    case ImportProblem::FieldTooLong:
        message.id = MessageId::ImportFieldTooLong;
        break;
    case ImportProblem::TooManyColumns:
        message.id = MessageId::ImportTooManyColumns;
        break;
    case ImportProblem::TooManyContacts:
        message.id = MessageId::ImportTooManyContacts;
        // The message names the limit, so the line where counting stopped is dropped.
        message.number = static_cast<std::int64_t>(kMaxImportContacts);
        break;
    case ImportProblem::Utf16:
        message.id = MessageId::ImportUtf16;
        break;
    case ImportProblem::InvalidUtf8:
        message.id = MessageId::ImportInvalidUtf8;
        break;
    case ImportProblem::NoNameColumn:
        message.id = MessageId::ImportNoNameColumn;
        break;
    case ImportProblem::UnclosedQuote:
        message.id = MessageId::ImportUnclosedQuote;
        break;
    case ImportProblem::NoCards:
        message.id = MessageId::ImportNoCards;
        break;
    case ImportProblem::UnclosedCard:
        message.id = MessageId::ImportUnclosedCard;
        break;
    }
    return message;
}

} // namespace exchange
