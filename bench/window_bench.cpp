// The browser's drop-down with a full base of 32767 clients: filling it with every client and opening its list,
// each against the least of that work done without the program: reading the base, and showing a bare popup list
// of the rows the open list shows, at the same place and size.
#include "bench/first_paint.h"
#include "bench/fixtures.h"
#include "bench/paired.h"
#include "bench/raw_floors.h"
#include "bench/rows.h"

#include "records/client_base.h"
#include "windows/appearance.h"
#include "windows/message_box.h"
#include "windows/object_names.h"
#include "windows/your_clients.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyleFactory>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

namespace names = windows::object_names::client_base;

// A message the browser showed, which would mean that it failed to read the base.
std::string& shown_message() {
    static std::string text;
    return text;
}

// One application for the benchmark's life, with the program's style and look; none without a display.
bool application() {
    static const bool made = [] {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!std::getenv("DISPLAY") && !(platform && std::string(platform) == "offscreen")) {
            return false;
        }
        static int argc = 1;
        static char name[] = "ladderwise-bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        windows::apply_program_look();
        windows::set_message_handler([](QWidget*, const QString& text) { shown_message() = text.toStdString(); });
        return true;
    }();
    return made;
}

// The browser over a full base, shown and drawn, listing every client.
struct Browser {
    const samples::ScratchFolder& folder = workspace(0, records::kMaxClients, 0);
    std::unique_ptr<windows::YourClients> window;
    QPushButton* all = nullptr;
    QComboBox* list = nullptr;

    Browser() : window(std::make_unique<windows::YourClients>(folder.folder(), 7, nullptr)) {
        all = window->findChild<QPushButton*>(names::kListButtons.back());
        list = window->findChild<QComboBox*>(names::kNames);
        PaintWatch drawn(window.get());
        window->show();
        if (!drawn.wait()) {
            throw std::runtime_error("the browser was not drawn");
        }
        all->click();
        if (list->count() != records::kMaxClients) {
            throw std::runtime_error("the browser does not list every client");
        }
    }
};

template <class Body> void guarded(benchmark::State& state, Body&& body) {
    if (!application()) {
        state.SkipWithError("no display");
        return;
    }
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    if (!shown_message().empty()) {
        state.SkipWithError(("the browser said: " + shown_message()).c_str());
    }
}

void fill(benchmark::State& state) {
    guarded(state, [&] {
        Browser browser;
        const RawFile raw(browser.folder.native(records::kClientBasePath));
        const AlignedBlock block(records::kScanBlockBytes);
        run_paired(state, timed([&] {
                       browser.all->click();
                       QCoreApplication::processEvents();
                   }),
                   timed([&] { benchmark::DoNotOptimize(read_all(raw.descriptor(), block)); }));
    });
}

void open(benchmark::State& state) {
    guarded(state, [&] {
        Browser browser;
        QWidget* popup = browser.list->view()->window();
        PaintWatch list_drawn(browser.list->view()->viewport());
        QListView bare;
        const auto close_lists = [&] {
            browser.list->hidePopup();
            bare.hide();
            QCoreApplication::processEvents();
        };
        // The floor's list: the rows the open list shows, in a bare popup of the same place and size.
        browser.list->showPopup();
        if (!list_drawn.wait()) {
            throw std::runtime_error("the list was not drawn");
        }
        const QRect at = popup->geometry();
        QStringList shown;
        for (int row = 0; row < browser.list->maxVisibleItems(); ++row) {
            shown << browser.list->itemText(row);
        }
        close_lists();
        QStringListModel rows(shown);
        bare.setWindowFlags(Qt::Popup);
        bare.setModel(&rows);
        bare.setGeometry(at);
        PaintWatch bare_drawn(bare.viewport());
        run_paired(state,
                   timed(
                       [&] {
                           browser.list->showPopup();
                           if (!list_drawn.wait()) {
                               throw std::runtime_error("the list was not drawn");
                           }
                       },
                       close_lists),
                   timed(
                       [&] {
                           bare.show();
                           if (!bare_drawn.wait()) {
                               throw std::runtime_error("the bare list was not drawn");
                           }
                       },
                       close_lists));
        close_lists();
    });
}

} // namespace

void register_windows() {
    add_row({.label = "browser drop-down: fill with 32767 names",
             .floor_does = "read of the base through a kept handle",
             .value_target = 10},
            fill, 40);
    add_row({.label = "browser drop-down: open, 32767 names",
             .floor_does = "bare popup list of the rows shown, same place and size, shown and drawn",
             .value_target = 16,
             .cache = "-"},
            open, 40);
}

} // namespace bench
