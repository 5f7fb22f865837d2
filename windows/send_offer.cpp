#include "windows/send_offer.h"

#include "windows/appearance.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/placement.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace windows {

namespace names = object_names::send_offer;

namespace {

constexpr int kWidth = 440;

QPushButton* offer_button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(caption);
    return button;
}

QLabel* wrapped(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(kWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

SendOffer::SendOffer(const QString& reason, const QString& file, QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    apply_background(this);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(wrapped(this, names::kReason, reason));
    // A path has no spaces to wrap at: it may break after each separator (a zero-width space there, shown only).
    QString shown = QDir::toNativeSeparators(file);
    shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    //: Before the full path of the file to send by hand.
    column->addWidget(wrapped(this, names::kPath, tr("Файл: %1").arg(shown)));
    auto* row = new QHBoxLayout;
    auto* show = offer_button(this, names::kShowInFolder, tr("Показать файл в папке"));
    auto* copy = offer_button(this, names::kCopyPath, tr("Копировать путь"));
    auto* close = offer_button(this, names::kClose, tr("Закрыть"));
    row->addWidget(show);
    row->addWidget(copy);
    row->addStretch(1);
    row->addWidget(close);
    column->addLayout(row);
    connect(show, &QPushButton::clicked, this, [file] { show_in_folder(file); });
    connect(copy, &QPushButton::clicked, this, [this, file] {
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(file));
        //: After the file's path was copied to the clipboard.
        findChild<QPushButton*>(names::kCopyPath)->setText(tr("Путь скопирован"));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void SendOffer::show_in_folder(const QString& file) {
#ifdef Q_OS_WIN
    // Explorer selects the file in its folder.
    QProcess::startDetached("explorer.exe", {"/select,", QDir::toNativeSeparators(file)});
#else
    // The desktop's file manager opens the folder; no common way selects one file in it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
#endif
}

SendOffer* offer_file(QWidget* from, const QString& reason, const QString& file) {
    QWidget* owner = from ? from->window() : nullptr;
    auto* offer = new SendOffer(reason, file, owner);
    offer->adjustSize();
    place_near(offer, owner);
    offer->show();
    offer->raise();
    offer->activateWindow();
    return offer;
}

} // namespace windows
