#include "windows/sending.h"

#include "windows/letter_settings.h"
#include "windows/message_box.h"
#include "windows/send_offer.h"

#include "mail/client_letter.h"
#include "mail/mail_program.h"
#include "mail/order_letter.h"
#include "workflow/ordering.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <filesystem>
#include <system_error>
#include <thread>

namespace windows {

using messages::MessageId;
using messages::Outcome;

namespace {

QString shown(const std::filesystem::path& path) {
    return QString::fromStdString(mail::shown_path(path));
}

QString full_path(const records::Folder& folder, const std::string& relative) {
    std::error_code no_current_folder;
    const std::filesystem::path root = std::filesystem::absolute(folder.root(), no_current_folder);
    return QDir(QString::fromStdU16String((no_current_folder ? folder.root() : root).u16string()))
        .absoluteFilePath(QString::fromStdString(relative).replace('\\', '/'));
}

// xdg-email returns at once when the mail program runs already, but runs one that did not in the foreground, up
// to the hand-over's longest wait: meanwhile the windows keep drawing, and take no input, so that nothing the
// member does runs in the middle of the send.
Outcome hand_over_waiting(const mail::Letter& letter) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Outcome handed;
    QEventLoop waiting;
    std::thread worker([&] {
        handed = mail::hand_over(letter);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QApplication::restoreOverrideCursor();
    return handed;
}

// After a hand-over: what went, or the offer of the file where nothing took the letter.
Outcome after(QWidget* from, const Outcome& handed, const QString& file) {
    if (handed.kind == Outcome::Kind::Refused) {
        offer_file(from, message_text(*handed.message), file);
    } else if (handed.succeeded() && handed.message && handed.message->id == MessageId::MailAttachByHand) {
        show_message(from, *handed.message);
    }
    return handed;
}

} // namespace

Outcome send_key(QWidget* from, const records::Folder& folder, const tools::ClientDetails& client,
                 const QString& my_name) {
    const auto made =
        mail::client_letter(folder, client, letter_template(mail::LetterKind::Client), my_name.toStdString());
    if (made.failure.kind == Outcome::Kind::Refused && made.failure.message->id == MessageId::ClientNoEmail) {
        offer_file(from, message_text(*made.failure.message), shown(made.value.letter.attachment));
        return made.failure;
    }
    if (made.failure.kind != Outcome::Kind::Nothing) {
        report(from, made.failure);
        return made.failure;
    }
    return after(from, hand_over_waiting(made.value.letter), shown(made.value.letter.attachment));
}

Outcome send_order(QWidget* from, const records::Folder& folder, int level_to_order, const QString& my_name) {
    const auto made =
        mail::order_letter(folder, level_to_order, letter_template(mail::LetterKind::Order), my_name.toStdString());
    const QString file = full_path(folder, workflow::order_file_name(level_to_order));
    if (made.failure.kind == Outcome::Kind::Refused && made.failure.message->id == MessageId::OrderNoEmail) {
        offer_file(from, message_text(*made.failure.message), file);
        return made.failure;
    }
    if (made.failure.kind != Outcome::Kind::Nothing) {
        report(from, made.failure);
        return made.failure;
    }
    return after(from, hand_over_waiting(made.value), file);
}

} // namespace windows
