// The entries of the client base browser's drop-down: the stored names, kept as their bytes and shown through a
// direct table from windows-1251 only when the list asks for an entry, so that filling it costs one move.
#pragma once

#include "tools/client_queries.h"

#include <QAbstractListModel>
#include <vector>

namespace windows {

class ClientNameList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ClientNameList(QObject* parent);

    // Replaces every entry in one reset of the list.
    void set_names(std::vector<tools::StoredName> names);
    // The exact bytes of an entry, for the lookup of its details; row must be in 0..rowCount()-1.
    const tools::StoredName& stored(int row) const { return names_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<tools::StoredName> names_;
};

// A stored name as the windows show it: the same text as from_stored gives, CR LF as a line break.
QString shown_name(const tools::StoredName& name);

} // namespace windows
