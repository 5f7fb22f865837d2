// BalanceChart ("График баланса"): the balance's purchases against its sales, level by level, as bars; the same
// figures as the balance window, computed once at load.
#pragma once

#include "records/folder.h"

#include <QWidget>

namespace windows {

class BalanceChart : public QWidget {
    Q_OBJECT
public:
    BalanceChart(const records::Folder& folder, QWidget* parent);
};

} // namespace windows
