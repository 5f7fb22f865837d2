// The program: the main window in the folder current at start-up.
#include "windows/appearance.h"
#include "windows/main_form.h"

#include "records/numbers.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QStyleFactory>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ladderwise");
    QGuiApplication::setDesktopFileName("ladderwise");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    QApplication::setWindowIcon(QIcon(":/icon.svg"));

    windows::MainForm main_form(records::Folder(std::filesystem::current_path()), [] {
        const QDate today = QDate::currentDate();
        return records::day_number(today.year(), static_cast<unsigned>(today.month()),
                                   static_cast<unsigned>(today.day()));
    });
    main_form.load(LADDERWISE_SPLASH_WAIT_MS);
    return QApplication::exec();
}
