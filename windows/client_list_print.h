// The rows of a client table on paper or in a PDF: a title with the member's name and the date, the table with its
// header repeated on every page and rows never split between pages, and the page numbers at the foot.
#pragma once

#include <QString>

class QPagedPaintDevice;

namespace windows {

class ClientTableModel;

struct ListHeading {
    QString title;    // first line of the first page, left
    QString date;     // first line of the first page, right
    QString subtitle; // what the list holds
};

// Paints every row of the model, in its order, on the device's pages (whose size, orientation and margins the
// caller chose); returns the number of pages, 0 when the device cannot be painted on.
int paint_client_list(QPagedPaintDevice& device, const ClientTableModel& model, const ListHeading& heading);

} // namespace windows
