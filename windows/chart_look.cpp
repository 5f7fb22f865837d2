/*
 * Gives charts the program's common colours, fonts and number format. make_chart_view returns an
 * empty chart in its view; the caller adds series and axes and passes each axis to style_axis,
 * since the axes do not exist yet when the view is made.
 */
#include "windows/chart_look.h"

#include "windows/appearance.h"
#include "windows/language.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPainter>

namespace windows {

QChartView* make_chart_view(const QString& object_name, const QString& title, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(named_font("MS Sans Serif", 9.75, true));
    chart->setBackgroundBrush(kBackground);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setFont(default_font());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Axis labels with the language's digit grouping, as the tables beside the charts show their figures.
    chart->setLocalizeNumbers(true);
    chart->setLocale(program_locale());
    // The view takes ownership of the chart and the parent owns the view, so callers delete
    // neither.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(object_name);
    view->setRenderHint(QPainter::Antialiasing);
    // The view's own brush covers the area outside the chart, so no border of another colour
    // shows.
    view->setBackgroundBrush(kBackground);
    return view;
}

void style_axis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(default_font());
    axis->setLabelsFont(default_font());
}

} // namespace windows
