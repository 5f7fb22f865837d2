// EditContacts ("Your Contacts"): the member edits the own card; OK writes it into every held level file.
#pragma once

#include "windows/card_boxes.h"

#include "records/folder.h"
#include "workflow/session.h"

#include <QWidget>

class QPushButton;

namespace windows {

class EditContacts : public QWidget {
    Q_OBJECT
public:
    EditContacts(const records::Folder& folder, workflow::Session& session, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_buttons();
    void load(QWidget* parent);
    void accept();

    const records::Folder& folder_;
    workflow::Session& session_;
    CardBoxes card_;
    QPushButton* ok_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
};

} // namespace windows
