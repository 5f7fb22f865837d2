// EditContacts ("Your Contacts"): the member edits the own card; OK writes it into every held level file.
#pragma once

#include "records/folder.h"
#include "workflow/session.h"

#include <QWidget>
#include <array>

namespace windows {

class EditContacts : public QWidget {
    Q_OBJECT
public:
    EditContacts(const records::Folder& folder, workflow::Session& session, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept();
    const records::Folder& folder_;
    workflow::Session& session_;
    std::array<QWidget*, 6> boxes_{}; // MyName..MyOther in field order
};

} // namespace windows
