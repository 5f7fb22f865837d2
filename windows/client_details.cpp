/*
 * Turns one client's details into the plain text that windows show and copy. Stored bytes are
 * decoded through from_stored, and the labels are looked up when the text is built, so they follow
 * the current translation.
 */
#include "windows/client_details.h"

#include "windows/text_bridge.h"

#include "mail/client_letter.h"

#include <QCoreApplication>

namespace windows {

QString client_details_text(const tools::ClientDetails& details) {
    // Card fields are addressed by the enum's value, so its order must match the order of the
    // card's texts.
    const auto field = [&](records::Field f) { return from_stored(details.card[static_cast<std::size_t>(f)]); };
    // The context here must equal the one in each QT_TRANSLATE_NOOP below: the macro only marks a
    // label for extraction, and a label under another context would stay untranslated.
    const auto label = [](const char* text) { return QCoreApplication::translate("windows::ClientDetails", text); };
    //: The labels of a client's details, each before its stored value on a line of its own.
    return label(QT_TRANSLATE_NOOP("windows::ClientDetails", "Ключ для отправки: ")) +
           from_stored(details.package_path) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "Уровень: ")) +
           QString::number(details.level) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "Имя/Логин:  ")) +
           field(records::Field::Name) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "E-mail 1:  ")) +
           field(records::Field::Email1) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "E-mail 2: ")) +
           field(records::Field::Email2) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "ICQ: ")) +
           field(records::Field::ICQ) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "WMID (WebMoney): ")) +
           field(records::Field::WMID) + "\n" + label(QT_TRANSLATE_NOOP("windows::ClientDetails", "Дополнительно: ")) +
           field(records::Field::Other);
}

// row counts within the index, not within a sorted or filtered table; callers convert it first.
tools::ClientDetails details_of(const tools::ClientIndex& index, std::int32_t row) {
    return mail::client_of_row(index, row);
}

} // namespace windows
