/*
 * Puts the outcome of reading a contact file into the terms a member sees. choice_of maps a
 * column's use to the choice offered for it, needs_columns tells from the layout and the notes
 * whether the member must choose first, and the last two functions build messages for a refused
 * file and for its character set. Messages carry only an identifier and values, and needs_columns
 * depends on those identifiers being among the notes.
 */
#include "exchange/import_result.h"

namespace exchange {

using messages::MessageId;

ColumnChoice choice_of(const CsvColumn& column) {
    switch (column.use) {
    case ColumnUse::Name:
        return ColumnChoice::Name;
    case ColumnUse::FirstName:
        return ColumnChoice::FirstName;
    case ColumnUse::MiddleName:
        return ColumnChoice::MiddleName;
    case ColumnUse::LastName:
        return ColumnChoice::LastName;
    case ColumnUse::Email:
        // Rank 0, the default of a column, counts as the first e-mail; rank 2 is the second, and 3
        // or more goes past the two fields.
        return column.rank <= 1   ? ColumnChoice::Email1
               : column.rank == 2 ? ColumnChoice::Email2
                                  : ColumnChoice::EmailMore;
    case ColumnUse::Icq:
        return ColumnChoice::Icq;
    case ColumnUse::Wmid:
        return ColumnChoice::Wmid;
    case ColumnUse::Other:
        return ColumnChoice::Other;
    // The kind of an e-mail is no choice of its own, so such a column shows as Skip although the
    // reader had a use for it.
    case ColumnUse::EmailKind:
    case ColumnUse::Ignored:
        break;
    }
    return ColumnChoice::Skip;
}

bool ImportResult::needs_columns() const {
    // Once the member has chosen, the answer is no whatever the notes say, so the question is not
    // asked again. A file without a CSV layout has no columns to ask about.
    if (!csv || csv->chosen) {
        return false;
    }
    for (const messages::Message& note : notes) {
        if (note.id == MessageId::ImportColumnsUnknown || note.id == MessageId::ImportEmailColumnUnused) {
            return true;
        }
    }
    return false;
}

messages::Message import_error_message(const ImportError& error, std::string path) {
    // The number starts as the line of the error; the cases below that report a limit or the whole
    // file overwrite it.
    messages::Message message{.path = std::move(path), .number = error.line};
    switch (error.problem) {
    case ImportProblem::FileTooLarge:
        message.id = MessageId::ImportFileTooLarge;
        // The limit in whole mebibytes: 64 << 20 bytes shifted back by 20 gives 64.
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
        message.number = static_cast<std::int64_t>(kMaxImportContacts);
        break;
    case ImportProblem::InvalidUtf8:
        message.id = MessageId::ImportInvalidUtf8;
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
    case ImportProblem::Empty:
        message.id = MessageId::ImportEmpty;
        // An empty file has no line to point at, so a line set by the reader is dropped.
        message.number = 0;
        break;
    }
    return message;
}

std::optional<messages::Message> charset_note(CharsetFound found, const std::string& charset) {
    switch (found) {
    case CharsetFound::Pattern:
    case CharsetFound::Detected:
        return messages::Message{.id = MessageId::ImportCharsetDetected, .entry = charset};
    case CharsetFound::System:
        return messages::Message{.id = MessageId::ImportCharsetSystem, .entry = charset};
    // No entry is filled in, as there is no character set to name.
    case CharsetFound::Undecided:
        return messages::Message{.id = MessageId::ImportCharsetUndecided};
    // Text that was plain or declared its set by a mark needs no note.
    case CharsetFound::Plain:
    case CharsetFound::Mark:
        break;
    }
    return std::nullopt;
}

} // namespace exchange
