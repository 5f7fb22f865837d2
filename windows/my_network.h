// MyNetwork ("Моя сеть"): the member's chain upwards as cards, the member in the middle, the clients registered at
// each level below, and the order state of every held level file. Read once at load from tools::network_view.
#pragma once

#include "records/folder.h"
#include "records/stored_text.h"

#include <QWidget>
#include <map>
#include <vector>

class QTreeWidgetItem;

namespace tools {
struct NetworkView;
}

namespace windows {

class MyNetwork : public QWidget {
    Q_OBJECT
public:
    // today: the local calendar date as a day number, for the order states.
    MyNetwork(const records::Folder& folder, int working_level, double today, QWidget* parent);

private:
    // The window's parts, top to bottom.
    QWidget* chain_view(tools::NetworkView& view);
    QWidget* levels_view(const tools::NetworkView& view);
    QWidget* failures_line(const tools::NetworkView& view);

    // A level's names become rows when the level is first expanded: a full base would otherwise be 32767 rows,
    // built and measured by the header at every layout, that the member may never look at.
    void add_names(QTreeWidgetItem* level_item);

    std::map<int, std::vector<records::StoredText>> names_;
};

} // namespace windows
