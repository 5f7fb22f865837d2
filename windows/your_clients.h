// YourClients ("База клиентов"): names of the clients of one level or of all, and one client's full record.
// Holds one handle on base.lvk from load to unload and reads the file afresh at every request.
#pragma once

#include "records/client_base.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace windows {

class ClientNameList;

class YourClients : public QWidget {
    Q_OBJECT
public:
    YourClients(const records::Folder& folder, int working_level, QWidget* parent);

private:
    void build_list_buttons();
    void build_names();
    void build_details();
    void open_base(const records::Folder& folder);
    void fill(int level, const QString& caption);
    void show_client(int index);

    std::optional<records::ClientBase> base_;
    QLabel* list_caption_ = nullptr;
    QComboBox* names_ = nullptr;
    ClientNameList* names_model_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
};

} // namespace windows
