// A small client base for the search window's tests: Latin and Cyrillic names, a name held twice at two levels, a
// note over two lines, a note with a tab and quotes; and the window opened on it.
#pragma once

#include "tests/exchange/exchange_support.h"
#include "window_test_support.h"

#include "windows/client_search.h"
#include "windows/client_table_model.h"

#include <QHeaderView>
#include <QTableView>
#include <memory>
#include <vector>

namespace search_testing {

using exchange_testing::SampleClient;

inline std::vector<SampleClient> clients() {
    return {
        {1, {"ivan.petrov", "ivan@mail.example", "", "123456", "Z111", "звонить вечером"}, "clients\\key1_1.lvk"},
        {2, {"Olga", "olga@list.example", "o2@list.example", "777", "Z222", "pays fast"}, "clients\\key2_1.lvk"},
        {1, {"boris", "b@mail.example", "", "", "", "first\r\nsecond line"}, "clients\\key1_2.lvk"},
        {3, {"Иван Сидоров", "sidorov@yan.example", "", "555", "", "tab\there \"q\""}, "clients\\key3_1.lvk"},
        {2, {"anna", "anna@mail.example", "", "1234", "Z333", ""}, "clients\\key2_2.lvk"},
        {1, {"IVANOVA", "iv@list.example", "", "", "", "olga's friend"}, "clients\\key1_3.lvk"},
        {7, {"anna", "anna2@mail.example", "", "", "", "second anna"}, "clients\\key7_1.lvk"},
    };
}

// The window over the folder, shown (which reads the base), kept when closed so that a test may own it.
inline std::unique_ptr<windows::ClientSearch> opened(const testing_support::TempFolder& t,
                                                     const QString& member = "demo.member") {
    window_testing::program_look();
    auto w = std::make_unique<windows::ClientSearch>(t.folder(), member, QDate(2026, 12, 22));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    return w;
}

inline QTableView* table(const QWidget* w) {
    return window_testing::child<QTableView>(w, "SearchTable");
}

// The names down the table.
inline QStringList names(const QWidget* w) {
    QStringList out;
    const auto* model = table(w)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        out << model->index(row, windows::ClientTableModel::Name).data().toString();
    }
    return out;
}

// The record numbers down the table.
inline QStringList record_numbers(const QWidget* w) {
    QStringList out;
    const auto* model = table(w)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        out << model->headerData(row, Qt::Vertical).toString();
    }
    return out;
}

inline void type_query(QWidget* w, const QString& text) {
    auto* box = window_testing::child<QLineEdit>(w, "SearchText");
    box->clear();
    window_testing::type_text(box, text);
}

} // namespace search_testing
