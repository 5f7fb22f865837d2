// YourProfit ("Баланс"): purchases and sales by level, their sums and the net result, computed once at load.
#pragma once

#include "records/folder.h"

#include <QWidget>
#include <array>

class QLabel;

namespace windows {

class YourProfit : public QWidget {
    Q_OBJECT
public:
    YourProfit(const records::Folder& folder, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build_row_captions();
    void build_figures();
    void show_balance(const records::Folder& folder);

    // Levels 1 to 7, then all levels.
    std::array<QLabel*, 8> purchases_{};
    std::array<QLabel*, 8> sales_{};
    QLabel* total_ = nullptr;
};

} // namespace windows
