// The program: the main window in its working folder, given on the command line or the folder current at start-up.
#include "app/command_line.h"
#include "app/working_folder.h"
#include "windows/appearance.h"
#include "windows/language.h"
#include "windows/language_settings.h"
#include "windows/main_form.h"
#include "windows/message_box.h"

#include "records/numbers.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QStyleFactory>
#include <filesystem>
#include <iostream>

namespace {
std::vector<std::string> arguments(int argc, char* argv[]) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}
} // namespace

int main(int argc, char* argv[]) {
    // Before any QApplication: --help and --version must work where there is no display.
    const app::CommandLine early = app::read_command_line(arguments(argc, argv));
    if (early.request == app::Request::Help || early.request == app::Request::Version) {
        std::cout << (early.request == app::Request::Help ? app::help_text(app::terminal_language(early))
                                                          : app::version_text());
        return std::cout.flush() ? 0 : 2;
    }

    QApplication app(argc, argv);
    const app::CommandLine line = app::read_command_line(arguments(argc, argv));
    if (line.request != app::Request::Run) {
        std::cerr << app::wrong_arguments_text(line, app::terminal_language(line));
        return 2;
    }
    QApplication::setApplicationName("Ladderwise");
    QGuiApplication::setDesktopFileName(LADDERWISE_DESKTOP_ID);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    windows::apply_program_look();
    QApplication::setWindowIcon(QIcon(":/icon.svg"));
    // Before the first window and the first message, so that all of them speak it; Qt's own texts too.
    const catalogue::Language language = windows::starting_language(line.language);
    windows::install_language(language);

    if (!line.folder.empty()) {
        if (const auto problem = app::enter_working_folder(std::filesystem::path(line.folder), language)) {
            windows::show_message(nullptr, QString::fromStdString(*problem));
            return 1;
        }
    }
    windows::MainForm main_form(records::Folder(std::filesystem::current_path()), [] {
        const QDate today = QDate::currentDate();
        return records::day_number(today.year(), static_cast<unsigned>(today.month()),
                                   static_cast<unsigned>(today.day()));
    });
    // The congratulation after a return to the main window waits this long for the member to stay there.
    main_form.set_activation_settle(250);
    if (!main_form.load(LADDERWISE_SPLASH_WAIT_MS)) {
        return 1; // another window has the folder open; the member has been told
    }
    main_form.start_background_work();
    return QApplication::exec();
}
