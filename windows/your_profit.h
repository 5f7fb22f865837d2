// YourProfit ("Баланс"): purchases and sales by level, their sums and the net result, computed once at load.
#pragma once

#include "records/folder.h"

#include <QWidget>

namespace windows {

class YourProfit : public QWidget {
    Q_OBJECT
public:
    YourProfit(const records::Folder& folder, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace windows
