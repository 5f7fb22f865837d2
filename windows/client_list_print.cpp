// Two passes over the rows: the first measures every row at the device's resolution and breaks the table into
// pages, so that the second can print "page N of M" on each.
#include "windows/client_list_print.h"

#include "windows/appearance.h"
#include "windows/client_table_model.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <array>
#include <vector>

namespace windows {

namespace {

// Shares of the table's width, after the fields' widths (a note is long, a level short).
constexpr std::array<double, ClientTableModel::ColumnCount> kColumnWeights = {11, 20, 26, 26, 11, 14, 40, 20};

// One set serves both measuring and painting: a row painted in another font than it was measured
// in would not fit its height.
struct Fonts {
    QFont title = named_font("Arial", 14, true);
    QFont subtitle = named_font("Arial", 9);
    QFont header = named_font("Arial", 8, true);
    QFont cell = named_font("Arial", 8);
    QFont footer = named_font("Arial", 8);
};

// Wrapped at word boundaries, or anywhere inside a word too long for the cell (an e-mail address).
class Cell {
public:
    // QTextLayout lays out a single paragraph and does not break at '\n', so line breaks are
    // turned into U+2028 first. The whole layout is done here, after which the height is known and
    // draw() can be called at any position.
    Cell(const QString& text, const QFont& font, const QPaintDevice* device, qreal width)
        : layout_(QString(text).replace('\n', QChar::LineSeparator), font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height_));
            height_ += line.height();
        }
        layout_.endLayout();
    }
    qreal height() const { return height_; }
    void draw(QPainter& painter, QPointF at) const { layout_.draw(&painter, at); }

private:
    QTextLayout layout_;
    qreal height_ = 0;
};

class Page {
public:
    // Keeps references to the device and the model, so both must outlive the page. The size is
    // read once here: the device's page layout must not change between measuring and painting.
    Page(QPagedPaintDevice& device, const ClientTableModel& model)
        : device_(device), model_(model), width_(device.width()), height_(device.height()),
          pad_(device.logicalDpiX() / 36.0) { // 0.7 mm

        // The weights add up to 168. On a table 3360 units wide one share is 20 units, so the
        // first column runs from 0 to 220 and the second from 220 to 620.
        qreal total = 0;
        for (const double w : kColumnWeights) {
            total += w;
        }
        qreal x = 0;
        for (std::size_t c = 0; c < kColumnWeights.size(); ++c) {
            left_[c] = x;
            x += width_ * kColumnWeights[c] / total;
            right_[c] = x;
        }
    }

    qreal text_width(std::size_t column) const { return right_[column] - left_[column] - 2 * pad_; }
    // Starts from the height of one text line, so a row of empty cells still has a normal height.
    // Only a cell that needs several lines can raise it, and the padding is added once above and
    // once below.
    qreal row_height(int row) const {
        qreal tallest = QFontMetricsF(fonts_.cell, &device_).height();
        for (int c = 0; c < ClientTableModel::ColumnCount; ++c) {
            const QString text = model_.text(row, c);
            const QFontMetricsF metrics(fonts_.cell, &device_);
            // Most cells hold one short line: measured without laying them out.
            if (text.contains('\n') || metrics.horizontalAdvance(text) > text_width(static_cast<std::size_t>(c))) {
                tallest = std::max(tallest,
                                   Cell(text, fonts_.cell, &device_, text_width(static_cast<std::size_t>(c))).height());
            }
        }
        return tallest + 2 * pad_;
    }
    qreal header_height() const { return QFontMetricsF(fonts_.header, &device_).height() + 2 * pad_; }
    // Of the three paddings one separates the title from the subtitle, as paint_heading places
    // them, and two remain free above the table header.
    qreal heading_height() const {
        return QFontMetricsF(fonts_.title, &device_).height() + QFontMetricsF(fonts_.subtitle, &device_).height() +
               3 * pad_;
    }
    qreal footer_height() const { return QFontMetricsF(fonts_.footer, &device_).height() + 2 * pad_; }
    qreal height() const { return height_; }

    // The title may use the left three quarters of the first line and the date the right quarter,
    // so the two rectangles do not overlap.
    qreal paint_heading(QPainter& painter, const ListHeading& heading) const {
        painter.setFont(fonts_.title);
        const qreal title = QFontMetricsF(fonts_.title, &device_).height();
        painter.drawText(QRectF(0, 0, width_ * 0.75, title), Qt::AlignLeft | Qt::AlignVCenter, heading.title);
        painter.setFont(fonts_.subtitle);
        painter.drawText(QRectF(width_ * 0.75, 0, width_ * 0.25, title), Qt::AlignRight | Qt::AlignVCenter,
                         heading.date);
        painter.drawText(QRectF(0, title + pad_, width_, QFontMetricsF(fonts_.subtitle, &device_).height()),
                         Qt::AlignLeft | Qt::AlignVCenter, heading.subtitle);
        return heading_height();
    }

    qreal paint_header(QPainter& painter, qreal y) const {
        const qreal h = header_height();
        painter.fillRect(QRectF(0, y, width_, h), QColor(225, 232, 228));
        painter.setFont(fonts_.header);
        for (std::size_t c = 0; c < kColumnWeights.size(); ++c) {
            painter.drawText(QRectF(left_[c] + pad_, y, text_width(c), h), Qt::AlignLeft | Qt::AlignVCenter,
                             ClientTableModel::column_title(static_cast<int>(c)));
        }
        grid(painter, y, h);
        return h;
    }

    // h must be what row_height gave for this row: the cells are not clipped, and the grid is
    // drawn to h whatever the text needs.
    void paint_row(QPainter& painter, int row, qreal y, qreal h) const {
        painter.setFont(fonts_.cell);
        for (std::size_t c = 0; c < kColumnWeights.size(); ++c) {
            Cell(model_.text(row, static_cast<int>(c)), fonts_.cell, &device_, text_width(c))
                .draw(painter, QPointF(left_[c] + pad_, y + pad_));
        }
        grid(painter, y, h);
    }

    void paint_footer(QPainter& painter, int page, int pages) const {
        painter.setFont(fonts_.footer);
        const qreal h = footer_height();
        painter.drawText(
            QRectF(0, height_ - h, width_, h), Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("windows::ClientListPrint", "Страница %1 из %2").arg(page).arg(pages));
    }

private:
    // The pen is restored afterwards because the text that follows is drawn with the painter's pen
    // too. Inner lines start at column 1, as the rectangle already draws the left edge of column
    // 0.
    void grid(QPainter& painter, qreal y, qreal h) const {
        painter.save();
        painter.setPen(QPen(QColor(120, 140, 130), device_.logicalDpiX() / 200.0));
        painter.drawRect(QRectF(0, y, width_, h));
        for (std::size_t c = 1; c < kColumnWeights.size(); ++c) {
            painter.drawLine(QPointF(left_[c], y), QPointF(left_[c], y + h));
        }
        painter.restore();
    }

    QPagedPaintDevice& device_;
    const ClientTableModel& model_;
    Fonts fonts_;
    qreal width_;
    qreal height_;
    qreal pad_;
    std::array<qreal, ClientTableModel::ColumnCount> left_{};
    std::array<qreal, ClientTableModel::ColumnCount> right_{};
};

// A half-open range of model rows: first is on the page, end is not, and equal values mean an
// empty page.
struct PageRows {
    int first = 0;
    int end = 0;
};

} // namespace

int paint_client_list(QPagedPaintDevice& device, const ClientTableModel& model, const ListHeading& heading) {
    const Page page(device, model);
    const int rows = model.rowCount();

    // Which rows each page holds: the first page under the heading, every page under the header and above the
    // footer; a row taller than a whole page (which the fields' widths rule out) still gets a page of its own.
    std::vector<qreal> heights(static_cast<std::size_t>(rows));
    // Starting with one empty page means that a model without rows still prints the heading, the
    // header and a footer, and gives a count of 1.
    std::vector<PageRows> pages(1);
    const qreal bottom = page.height() - page.footer_height();
    // With a page height of 1000, a heading of 100, a header of 30 and a footer of 50, bottom is
    // 950 and rows start at 130. Rows 200 high end at 330, 530, 730 and 930; a fifth would reach
    // 1130, so it opens the second page at 30.
    qreal y = page.heading_height() + page.header_height();
    for (int row = 0; row < rows; ++row) {
        const qreal h = heights[static_cast<std::size_t>(row)] = page.row_height(row);
        if (y + h > bottom && pages.back().end > pages.back().first) {
            pages.push_back({row, row});
            y = page.header_height();
        }
        y += h;
        pages.back().end = row + 1;
    }

    // Measuring needed only the device's metrics, so painting begins after the page count is
    // settled.
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        // begin() has already opened the first page, so newPage() is called only from the second
        // on.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return 0;
        }
        // Each paint call returns the height it used, so at moves down exactly as y did when the
        // pages were filled. The two sums must stay alike, or rows would run into the footer.
        qreal at = p == 0 ? page.paint_heading(painter, heading) : 0;
        at += page.paint_header(painter, at);
        for (int row = pages[static_cast<std::size_t>(p)].first; row < pages[static_cast<std::size_t>(p)].end; ++row) {
            const qreal h = heights[static_cast<std::size_t>(row)];
            page.paint_row(painter, row, at, h);
            at += h;
        }
        page.paint_footer(painter, p + 1, count);
    }
    // Ending the painter can fail as well, and then the result is 0 even though each page was
    // painted.
    return painter.end() ? count : 0;
}

} // namespace windows
