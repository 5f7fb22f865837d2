// MyNetwork ("Моя сеть"): the member's chain upwards as cards, the member in the middle, the clients registered at
// each level below, and the order state of every held level file. Read once at load from tools::network_view.
#pragma once

#include "records/folder.h"

#include <QWidget>

namespace windows {

class MyNetwork : public QWidget {
    Q_OBJECT
public:
    // today: the local calendar date as a day number, for the order states.
    MyNetwork(const records::Folder& folder, int working_level, double today, QWidget* parent);
};

} // namespace windows
