// Statistics ("Статистика"): many runs of the calculator's process from one starting number of clients, with the
// distribution of the total, the clients per level and the table of figures. The projection runs on threads of
// its own; the window shows its partial figures as they come and cancels it when closed.
#pragma once

#include "records/folder.h"

#include "tools/projection.h"

#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

class QAreaSeries;
class QChartView;
class QLabel;
class QStackedWidget;
class QLineEdit;
class QLineSeries;
class QLogValueAxis;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QValueAxis;

class QVBoxLayout;

namespace windows {

class Statistics : public QWidget {
    Q_OBJECT
public:
    // starting: the calculator's starting number of clients, as its box holds it.
    Statistics(std::int64_t starting, QWidget* parent);
    ~Statistics() override;

    // Where "Сохранить изображение" writes without asking; empty (the default): a file dialog asks.
    void set_image_path(const QString& path);
    // The working folder, none of whose own files a picture saved from here may replace.
    void set_working_folder(const records::Folder& folder) { working_.emplace(folder); }
    // Both charts side by side as a PNG; a failure is reported naming the file and the reason.
    bool save_image(const QString& path);
    bool running() const { return worker_.joinable(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Shared;

    // The window's parts, top to bottom; the controls return the save button, which the tab order needs.
    QPushButton* build_controls(QVBoxLayout* layout);
    void build_progress(QVBoxLayout* layout);
    void build_charts();
    QWidget* chart_stack();
    QWidget* figures_table();
    void start();
    void cancel();
    void poll();
    void stop_worker();
    void show_projection(const tools::Projection& p);
    void save_clicked();

    std::int64_t starting_;
    std::uint64_t seed_ = 0;
    QString image_path_;
    std::optional<records::Folder> working_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;

    QSpinBox* runs_ = nullptr;
    QLineEdit* seed_box_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* state_ = nullptr;
    QStackedWidget* charts_ = nullptr; // the line before the first run, then the charts
    QLabel* empty_ = nullptr;
    QTableWidget* table_ = nullptr;
    QTimer* poll_timer_ = nullptr;

    QChartView* histogram_view_ = nullptr;
    QLineSeries* histogram_outline_ = nullptr;
    QLineSeries* median_line_ = nullptr;
    QLineSeries* range_top_ = nullptr;
    QLineSeries* range_bottom_ = nullptr;
    QValueAxis* histogram_x_ = nullptr;
    QValueAxis* histogram_y_ = nullptr;

    QChartView* levels_view_ = nullptr;
    QLineSeries* levels_p5_ = nullptr;
    QLineSeries* levels_p95_ = nullptr;
    QLineSeries* levels_median_ = nullptr;
    QLineSeries* levels_mean_ = nullptr;
    QLogValueAxis* levels_y_ = nullptr;
};

} // namespace windows
