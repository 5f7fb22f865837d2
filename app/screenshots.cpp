// Saves a PNG of every window of the program, driven as a member would: ladderwise-screenshots OUTDIR
// Runs in the current folder, which should be a demo working folder.
#include "windows/appearance.h"
#include "windows/edit_contacts.h"
#include "windows/main_form.h"
#include "windows/message_box.h"
#include "windows/profit_calc.h"
#include "windows/splash_window.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <iostream>

namespace {

QString out_dir;

void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void save(QWidget* window, const QString& name) {
    settle();
    const QString path = QDir(out_dir).filePath(name + ".png");
    if (!window->grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << "\n";
    }
}

void click(QWidget* parent, const char* name) {
    parent->findChild<QPushButton*>(name)->click();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: ladderwise-screenshots OUTDIR\n";
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    out_dir = QString::fromLocal8Bit(argv[1]);
    windows::set_message_handler(
        [](QWidget*, const QString& text) { std::cout << "message: " << text.toStdString() << "\n"; });

    {
        windows::SplashWindow splash;
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        splash.show();
        save(&splash, "splash");
    }

    windows::MainForm form(records::Folder(std::filesystem::current_path()), [] { return 46378.0; });
    form.load(0);
    settle();
    for (const auto& [box, text] : {std::pair{"ClName", "anna.k"},
                                    {"ClEmail1", "anna.k@example.org"},
                                    {"ClICQ", "5550101"},
                                    {"ClWMID", "Z123456789012"}}) {
        form.findChild<QLineEdit*>(box)->setText(text);
    }
    click(&form, "MakeKey");
    form.findChild<QLineEdit*>("ClName")->setText("boris.m");
    click(&form, "MakeKey");
    form.findChild<QLineEdit*>("ClName")->setText("new.client");
    save(&form, "main");

    click(&form, "EditMy");
    save(form.edit_contacts(), "edit_contacts");
    form.edit_contacts()->close();

    click(&form, "Комманда3");
    auto* browser = form.your_clients();
    click(browser, "Комманда8");
    auto* combo = browser->findChild<QComboBox*>("Combo1");
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    save(browser, "your_clients");

    click(&form, "Комманда4");
    save(form.your_profit(), "your_profit");

    click(&form, "Комманда5");
    click(form.profit_calc(), "Комманда1");
    save(form.profit_calc(), "profit_calc");
    return 0;
}
