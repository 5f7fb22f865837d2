// SendOffer: what the member is offered when a letter could not carry a file (the client has no e-mail address,
// no mail program took the letter): why, in words, the file's full path, "Показать файл в папке" and copying the
// path, to send the file by hand. A small dialog of the window the member sent from, never an empty letter.
#pragma once

#include <QDialog>
#include <QString>

namespace windows {

class SendOffer : public QDialog {
    Q_OBJECT
public:
    // reason: the message in words; file: the file's full native path.
    SendOffer(const QString& reason, const QString& file, QWidget* parent);

    // The folder of the file in the system's file manager, the file selected where the system can.
    static void show_in_folder(const QString& file);
};

// Opens the offer over from, which owns it; it goes when closed.
SendOffer* offer_file(QWidget* from, const QString& reason, const QString& file);

} // namespace windows
