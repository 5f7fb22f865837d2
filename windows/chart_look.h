// The program's look on a chart: its background round the plot, its fonts on titles, axes and legend.
#pragma once

#include <QString>

class QChart;
class QChartView;
class QWidget;
class QAbstractAxis;

namespace windows {

// A view holding a new chart in the program's look, antialiased; named for the tests.
QChartView* make_chart_view(const QString& object_name, const QString& title, QWidget* parent);
// Axis labels and title in the program's fonts.
void style_axis(QAbstractAxis* axis, const QString& title);

} // namespace windows
