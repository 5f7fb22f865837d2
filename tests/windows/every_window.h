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
#include "windows/letter_editor.h"
#include "windows/my_network.h"
#include "windows/object_names.h"
#include "windows/profit_calc.h"
#include "windows/send_offer.h"
#include "windows/splash_window.h"
#include "windows/statistics.h"
#include "windows/tools_window.h"
#include "windows/your_clients.h"
#include "windows/your_profit.h"

#include "records/level_file.h"
#include "samples/sample_files.h"
#include "workflow/ordering.h"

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

// A folder holding levels 1..levels (none for 0), each with its chain, three clients sold at level 1 with their
// packages, and at two levels or more the order made from level 1.
inline void write_folder_of_levels(const testing_support::TempFolder& t, int levels) {
    const auto chain = testing_support::sample_chain();
    samples::make_working_folders(t.folder());
    for (int n = 1; n <= levels; ++n) {
        t.write("keys/key" + std::to_string(n) + ".lvk",
                testing_support::level_file_bytes(chain, n == 1 && levels > 1 ? 9 : 7, health_testing::kToday - 10,
                                                  n == 1 && levels > 1 ? 1 : 0));
    }
    if (levels == 0) {
        return;
    }
    std::string base;
    for (int i = 1; i <= 3; ++i) {
        const auto client = health_testing::client_card("client" + std::to_string(i));
        base += health_testing::base_record(i, 1, records::package_path(1, i), client);
        t.write("clients/key1_" + std::to_string(i) + ".lvk", health_testing::package_bytes(client));
    }
    t.write("base.lvk", base);
    if (levels > 1) {
        t.write("level2.txt", workflow::order_text(chain[2]).bytes());
    }
}

struct EveryWindow {
    // The messages told on the way (the congratulation of a folder that may order), recorded, not shown.
    std::unique_ptr<Messages> messages = std::make_unique<Messages>();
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
    click(form, names::main_form::kEditOwnButton); // disabled without a level: then there is no editor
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
    {
        // Without a level the import is refused, and told.
        Messages refusal;
        click(tools, names::tools::kImportClients);
    }
    if (form->import_window()) {
        child<QTableView>(form->import_window(), names::import_window::kTable)->selectRow(0);
    } else {
        all.answers->files.clear();
    }
    click(tools, names::tools::kClientLetter);
    click(tools, names::tools::kOrderLetter);
    // The offer of a file for a client without an e-mail address, with a path as long as a deep folder makes it.
    auto* offer = windows::offer_file(
        search,
        windows::message_text({.id = messages::MessageId::ClientNoEmail,
                               .path = "clients\\key1_1000.lvk",
                               .entry = "averyveryverylongnam"}),
        "/home/member/Documents/Ladderwise-working-folder-of-the-network-of-the-member/clients/key1_1000.lvk");
    all.windows = QList<QWidget*>{form,
                                  form->edit_contacts(),
                                  form->your_clients(),
                                  form->your_profit(),
                                  form->profit_calc(),
                                  tools,
                                  form->health_window(),
                                  form->statistics(),
                                  form->balance_chart(),
                                  form->my_network(),
                                  search,
                                  form->import_window(),
                                  form->letter_editor(mail::LetterKind::Client),
                                  form->letter_editor(mail::LetterKind::Order),
                                  offer};
    all.windows.removeAll(nullptr);
    all.splash = std::make_unique<windows::SplashWindow>();
    all.splash->setAttribute(Qt::WA_DeleteOnClose, false);
    all.splash->show();
    all.windows << all.splash.get();
    settle();
    return all;
}

} // namespace window_testing
