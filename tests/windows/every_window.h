// Every window of the program open over a main window, in the language installed when it is called: for the tests
// that look at all of them at once (the texts' language, texts that fit their controls).
#pragma once

#include "service_support.h"
#include "tests/health/folder_fixture.h"
#include "window_test_support.h"

#include "windows/balance_chart.h"
#include "windows/client_search.h"
#include "windows/edit_contacts.h"
#include "windows/health_window.h"
#include "windows/import_window.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/profit_calc.h"
#include "windows/splash_window.h"
#include "windows/statistics.h"
#include "windows/tools_window.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <memory>

namespace window_testing {

// A folder with two levels, three clients, an order made and a fragment at the end of the base for the check.
inline void write_busy_folder(const testing_support::TempFolder& t) {
    health_testing::write_healthy_folder(t);
    t.write("base.lvk", t.read("base.lvk") + std::string(40, '\0'));
}

struct EveryWindow {
    // The contact file the import window previews, and the answer that picks it.
    std::unique_ptr<testing_support::TempFolder> contacts = std::make_unique<testing_support::TempFolder>();
    std::unique_ptr<Answering> answers = std::make_unique<Answering>();
    std::unique_ptr<windows::MainForm> form;
    std::unique_ptr<windows::SplashWindow> splash;
    // The main window first, then each window it opens, then the splash; every one shown and laid out.
    QList<QWidget*> windows;
};

inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// Opens them as the member would, each with something in it: a client picked in the browser, a run of the
// calculator, the findings of the check, a client picked in the search, a contact file's preview.
inline EveryWindow open_every_window(const testing_support::TempFolder& t) {
    namespace names = windows::object_names;
    EveryWindow all;
    all.form = started(t);
    windows::MainForm* form = all.form.get();
    form->show();
    click(form, names::main_form::kEditOwnButton);
    click(form, names::main_form::kClientBaseButton);
    click(form->your_clients(), names::client_base::kListButtons.back());
    auto* names_list = child<QComboBox>(form->your_clients(), names::client_base::kNames);
    names_list->setCurrentIndex(0);
    emit names_list->activated(0);
    click(form, names::main_form::kBalanceButton);
    click(form, names::main_form::kCalculatorButton);
    click(form->profit_calc(), names::calculator::kStartButton);
    click(form, names::main_form::kServiceButton);
    auto* tools = form->tools_window();
    for (const char* opens : {names::tools::kCheckFiles, names::tools::kStatistics, names::tools::kBalanceChart,
                              names::tools::kMyNetwork}) {
        click(tools, opens);
    }
    auto* search = form->open_client_search();
    child<QTableView>(search, names::client_search::kTable)->selectRow(0);
    all.contacts->write("contacts.csv", "Name,E-mail,Notes\r\n"
                                        "new.one,new.one@mail.example,met at the seminar\r\n"
                                        ",nobody@mail.example,\r\n");
    all.answers->files.push_back(QString::fromStdString(all.contacts->native("contacts.csv").string()));
    click(tools, names::tools::kImportClients);
    child<QTableView>(form->import_window(), names::import_window::kTable)->selectRow(0);
    all.windows =
        QList<QWidget*>{form,   form->edit_contacts(), form->your_clients(), form->your_profit(),   form->profit_calc(),
                        tools,  form->health_window(), form->statistics(),   form->balance_chart(), form->my_network(),
                        search, form->import_window()};
    all.splash = std::make_unique<windows::SplashWindow>();
    all.splash->setAttribute(Qt::WA_DeleteOnClose, false);
    all.splash->show();
    all.windows << all.splash.get();
    settle();
    return all;
}

} // namespace window_testing
