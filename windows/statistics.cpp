/*
 * Runs the profit simulation many times on a worker thread and shows the spread of clients and
 * dollars in two charts and a table. start() makes a fresh Shared and a thread that writes partial
 * and final figures into it under a mutex; poll(), on a timer in the window's thread, takes them
 * out and passes them to show_projection(). The worker touches no widget. cancel() raises the stop
 * flag and leaves the rest to poll(), while closing or destroying the window goes through
 * stop_worker(), which waits for the thread to end.
 */
#include "windows/statistics.h"

#include "windows/level_caption.h"
#include "windows/saved_file.h"

#include "windows/appearance.h"
#include "windows/chart_look.h"
#include "windows/language.h"
#include "windows/message_box.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace windows {

namespace {

constexpr int kDefaultRuns = 10'000;
constexpr auto kReportEvery = std::chrono::milliseconds(100);
// Shorter than the report interval, so a partial result is normally picked up before the next one
// replaces it.
constexpr int kPollMs = 50;

const QColor kBandColour(0, 0, 255, 45);
const QColor kBarColour(60, 110, 90, 170);
const QColor kMedianColour(255, 0, 0);

// With the language's digit grouping: totals of many runs reach millions.
QString whole(std::int64_t value) {
    return program_locale().toString(static_cast<qlonglong>(value));
}
QString mean(double value) {
    return program_locale().toString(value, 'f', 2);
}

// 1, 2 or 5 times a power of ten, at least rough.
double round_step(double rough) {
    // A rough step below 1 counts as 1, which keeps the logarithm defined and the result at least
    // 1. For 350 the power is 100: 100 and 200 are too small, so 500 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(rough, 1.0))));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough) {
            return m * power;
        }
    }
    // Reached when rough is above five times the power: 730 has the power 100 and gives 1000.
    return 10 * power;
}

QLineSeries* line(const QString& name, const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(colour, width, style);
    s->setPen(pen);
    return s;
}

// lower may be null: the area then reaches down to the horizontal axis, as the histogram's bars
// do.
QAreaSeries* area(const QString& name, QLineSeries* upper, QLineSeries* lower, const QColor& fill) {
    auto* a = new QAreaSeries(upper, lower);
    a->setName(name);
    a->setBrush(fill);
    a->setPen(QPen(fill.darker(150), 1));
    return a;
}

} // namespace

// What the worker thread hands to the window: the latest partial figures, then the final ones.
struct Statistics::Shared {
    // Atomic because the window sets it and the calculation reads it without taking the mutex.
    std::atomic<bool> stop{false};
    // Guards the four fields below, which both threads use.
    std::mutex mutex;
    std::optional<tools::Projection> partial;
    std::optional<tools::Projection> result;
    QString error;
    // Set under the same lock as result and error, so a poll that sees done also sees the final
    // state of both.
    bool done = false;
};

Statistics::Statistics(std::int64_t starting, QWidget* parent) : QWidget(parent), starting_(starting) {
    setObjectName("Statistics");
    make_tool_window(this, tr("Статистика"), QSize(980, 720));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    QPushButton* save = build_controls(layout);
    build_progress(layout);
    state_ = new QLabel(this);
    state_->setObjectName("state");
    layout->addWidget(state_);
    // Has to come before chart_stack(), which places the two chart views made here into its
    // layout.
    build_charts();
    layout->addWidget(chart_stack(), 3);
    layout->addWidget(figures_table(), 2);

    poll_timer_ = new QTimer(this);
    poll_timer_->setInterval(kPollMs);
    connect(poll_timer_, &QTimer::timeout, this, &Statistics::poll);
    connect(start_, &QPushButton::clicked, this, &Statistics::start);
    connect(cancel_, &QPushButton::clicked, this, &Statistics::cancel);
    connect(save, &QPushButton::clicked, this, &Statistics::save_clicked);
    setTabOrder(runs_, seed_box_);
    setTabOrder(seed_box_, start_);
    setTabOrder(start_, save);
    setTabOrder(save, cancel_);
}

// Returns the save button, which no field keeps, so that the constructor can connect it and place
// it in the tab order.
QPushButton* Statistics::build_controls(QVBoxLayout* layout) {
    auto* controls = new QHBoxLayout;
    auto* starting_label = new QLabel(tr("Начальное количество клиентов: %1").arg(starting_), this);
    starting_label->setObjectName("starting");
    starting_label->setFont(named_font("MS Sans Serif", 9.75, true));
    controls->addWidget(starting_label);
    controls->addSpacing(16);
    //: How many runs of the calculator the statistics are made of.
    auto* runs_label = new QLabel(tr("Число прогонов"), this);
    controls->addWidget(runs_label);
    runs_ = new QSpinBox(this);
    runs_->setObjectName("runs");
    runs_->setRange(static_cast<int>(tools::kFewestRuns), static_cast<int>(tools::kMostRuns));
    runs_->setValue(kDefaultRuns);
    runs_->setAccessibleName(tr("Число прогонов"));
    runs_label->setBuddy(runs_);
    controls->addWidget(runs_);
    //: The seed of the random number generator.
    auto* seed_label = new QLabel(tr("Зерно"), this);
    controls->addWidget(seed_label);
    seed_box_ = new QLineEdit(this);
    seed_box_->setObjectName("seed");
    //: Shown in the empty seed box: the seed then comes from the clock.
    seed_box_->setPlaceholderText(tr("от часов"));
    seed_box_->setAccessibleName(tr("Зерно генератора"));
    // The largest 64-bit seed, 18446744073709551615, has 20 digits.
    seed_box_->setMaxLength(20);
    seed_box_->setFixedWidth(150);
    seed_label->setBuddy(seed_box_);
    controls->addWidget(seed_box_);
    controls->addStretch();
    start_ = new QPushButton(tr("Пуск"), this);
    start_->setObjectName("start");
    controls->addWidget(start_);
    auto* save = new QPushButton(tr("Сохранить изображение"), this);
    save->setObjectName("save_image");
    controls->addWidget(save);
    layout->addLayout(controls);
    return save;
}

void Statistics::build_progress(QVBoxLayout* layout) {
    auto* progress_row = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setRange(0, kDefaultRuns);
    progress_->setValue(0);
    progress_row->addWidget(progress_);
    cancel_ = new QPushButton(tr("Отмена"), this);
    cancel_->setObjectName("cancel");
    cancel_->setEnabled(false);
    progress_row->addWidget(cancel_);
    layout->addLayout(progress_row);
}

QWidget* Statistics::chart_stack() {
    // Before the first run the charts would show bare axes of 0 and 1: a line saying what to do stands there.
    charts_ = new QStackedWidget(this);
    //: Stands in place of the charts before the first run.
    empty_ = new QLabel(tr("Пока нет ни одного расчёта. Нажмите «Пуск», чтобы увидеть, как распределяется "
                           "прибыль."),
                        charts_);
    empty_->setObjectName("empty_state");
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    auto* both = new QWidget(charts_);
    auto* charts = new QHBoxLayout(both);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(histogram_view_);
    charts->addWidget(levels_view_);
    // The order matters: page 0 is the hint and page 1 the charts, and show_projection() selects
    // page 1 by its number.
    charts_->addWidget(empty_);
    charts_->addWidget(both);
    return charts_;
}

QWidget* Statistics::figures_table() {
    // Rows 0 to 6 are levels 1 to 7 and row 7 is the total; columns 0 to 3 are clients and 4 to 7
    // dollars. show_projection() fills the cells in this same order.
    table_ = new QTableWidget(8, 8, this);
    table_->setObjectName("figures");
    table_->setHorizontalHeaderLabels(
        {tr("Клиенты: среднее"), "5%", "50%", "95%", tr("Доход: среднее"), "5%", "50%", "95%"});
    QStringList rows;
    for (int n = 1; n <= 7; ++n) {
        rows << level_caption(n);
    }
    rows << tr("Итого");
    table_->setVerticalHeaderLabels(rows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every cell gets its item now, because show_projection() sets the text through item() without
    // checking for null.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    return table_;
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined first.
// After a close this finds nothing left to join.
Statistics::~Statistics() {
    stop_worker();
}

void Statistics::build_charts() {
    histogram_view_ = make_chart_view("histogram_chart", tr("Распределение итога"), this);
    QChart* h = histogram_view_->chart();
    range_top_ = new QLineSeries;
    range_bottom_ = new QLineSeries;
    auto* range = area("5–95%", range_top_, range_bottom_, kBandColour);
    histogram_outline_ = new QLineSeries;
    //: The histogram's bars: how many runs ended with each total.
    auto* bars = area(tr("Прогоны"), histogram_outline_, nullptr, kBarColour);
    median_line_ = line(tr("Медиана"), kMedianColour, 2);
    histogram_x_ = new QValueAxis;
    histogram_x_->setLabelFormat("%.0f");
    histogram_x_->setTickCount(5);
    style_axis(histogram_x_, tr("Итого, $"));
    histogram_y_ = new QValueAxis;
    histogram_y_->setLabelFormat("%.0f");
    //: The histogram's vertical axis: the number of runs.
    style_axis(histogram_y_, tr("Прогонов"));
    h->addAxis(histogram_x_, Qt::AlignBottom);
    h->addAxis(histogram_y_, Qt::AlignLeft);
    // A series can be attached to an axis once both belong to the chart, hence axes first, then
    // addSeries, then attachAxis. The order of the list is the drawing order: the band lies behind
    // the bars and the median on top.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(range), static_cast<QAbstractSeries*>(bars),
                               static_cast<QAbstractSeries*>(median_line_)}) {
        h->addSeries(s);
        s->attachAxis(histogram_x_);
        s->attachAxis(histogram_y_);
    }

    levels_view_ = make_chart_view("levels_chart", tr("Клиенты по уровням"), this);
    QChart* l = levels_view_->chart();
    levels_p95_ = new QLineSeries;
    levels_p5_ = new QLineSeries;
    auto* band = area("5–95%", levels_p95_, levels_p5_, kBandColour);
    levels_median_ = line(tr("Медиана"), kMedianColour, 2);
    levels_mean_ = line(tr("Среднее"), Qt::black, 1.5, Qt::DashLine);
    auto* x = new QValueAxis;
    x->setRange(1, 7);
    x->setTickCount(7);
    x->setLabelFormat("%.0d"); // with a precision, as localised labels need one
    style_axis(x, tr("Уровень"));
    levels_y_ = new QLogValueAxis;
    levels_y_->setBase(10);
    levels_y_->setLabelFormat("%.6g");
    // A logarithmic axis cannot start at 0, so the range before the first figures is 1 to 10.
    levels_y_->setRange(1, 10);
    //: The vertical axis of the chart of clients by level: the number of clients.
    style_axis(levels_y_, tr("Клиентов"));
    l->addAxis(x, Qt::AlignBottom);
    l->addAxis(levels_y_, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(band), static_cast<QAbstractSeries*>(levels_median_),
                               static_cast<QAbstractSeries*>(levels_mean_)}) {
        l->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(levels_y_);
    }
}

// A path that is not empty makes save_clicked() write there without asking, at each later click
// too.
void Statistics::set_image_path(const QString& path) {
    image_path_ = path;
}

void Statistics::start() {
    // Assigning to worker_ while it still holds a joinable thread would end the program, so a
    // start during a run is ignored.
    if (running()) {
        return;
    }
    // An empty box takes the seed from the clock. Text that does not parse shows the message and
    // returns before any state of the window has changed.
    const QString typed = seed_box_->text().trimmed();
    std::uint64_t seed = 0;
    if (typed.isEmpty()) {
        seed = tools::clock_seed();
    } else if (const auto parsed = tools::parse_seed(typed.toStdString())) {
        seed = *parsed;
    } else {
        show_message(this, tr("Зерно — целое число от 0 до 18446744073709551615"));
        return;
    }
    // Kept for the closing status line. It names a clock seed as well, so the member can type it
    // in and ask for the same run again.
    seed_ = seed;
    tools::ProjectionRequest request;
    request.starting = starting_;
    request.runs = runs_->value();
    request.seed = seed;

    // A new object for each run: a stop flag, a done mark or figures left from the previous run
    // cannot reach this one.
    shared_ = std::make_shared<Shared>();
    progress_->setRange(0, runs_->value());
    progress_->setValue(0);
    start_->setEnabled(false);
    runs_->setEnabled(false);
    seed_box_->setEnabled(false);
    cancel_->setEnabled(true);
    state_->setText(tr("Идёт расчёт, зерно %1").arg(seed));
    // The thread holds its own share of Shared and a copy of the request, so it uses neither the
    // window nor its fields.
    worker_ = std::thread([shared = shared_, request] {
        std::optional<tools::Projection> result;
        QString error;
        // An exception that leaves a thread's function ends the program, so its text is carried to
        // poll() and shown there.
        try {
            result = tools::project(
                request, &shared->stop,
                [&shared](const tools::Projection& partial) {
                    const std::lock_guard lock(shared->mutex);
                    shared->partial = partial;
                },
                kReportEvery);
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        // Taken after the calculation has returned, so the window never waits on this lock for the
        // length of a run.
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->error = error;
        shared->done = true;
    });
    poll_timer_->start();
}

// Does not wait. The timer goes on until the worker marks itself done; poll() then shows the runs
// finished so far and enables the controls again.
void Statistics::cancel() {
    if (shared_) {
        shared_->stop = true;
    }
    cancel_->setEnabled(false);
}

// Blocks the window's thread until the calculation notices the flag. The mutex is not held here,
// so the worker can still store its result and finish. A joinable worker implies that shared_ is
// set, as start() sets it first.
void Statistics::stop_worker() {
    if (worker_.joinable()) {
        shared_->stop = true;
        worker_.join();
    }
    // A later tick would find done set and join a thread that has already been joined, which
    // throws.
    poll_timer_->stop();
}

void Statistics::poll() {
    if (!shared_) {
        return;
    }
    std::optional<tools::Projection> shown;
    bool done = false;
    QString error;
    {
        // Figures are moved out under the lock and drawn after it is released, so drawing does not
        // hold up the worker.
        const std::lock_guard lock(shared_->mutex);
        done = shared_->done;
        if (done) {
            shown = std::move(shared_->result);
            error = shared_->error;
        } else if (shared_->partial) {
            shown = std::move(shared_->partial);
            // A moved-from optional still counts as holding a value; without the reset the next
            // tick would show the emptied projection.
            shared_->partial.reset();
        }
    }
    if (shown) {
        show_projection(*shown);
    }
    if (!done) {
        return;
    }
    // done is set in the worker's last block, so this join is short. It also leaves worker_ free
    // for the next start.
    worker_.join();
    poll_timer_->stop();
    start_->setEnabled(true);
    runs_->setEnabled(true);
    seed_box_->setEnabled(true);
    cancel_->setEnabled(false);
    // After an error there is no result, so the table and charts keep the last partial figures
    // beside the message.
    if (!error.isEmpty()) {
        state_->setText(tr("Не удалось рассчитать: %1").arg(error));
    } else if (shown && shown->complete) {
        state_->setText(tr("Готово: %n прогонов, зерно %1", nullptr, static_cast<int>(shown->runs_done)).arg(seed_));
    } else if (shown) {
        //: The runs done of the runs asked for; the number counted is the runs asked for.
        state_->setText(tr("Остановлено: %1 из %n прогонов, зерно %2", nullptr, static_cast<int>(shown->runs_asked))
                            .arg(shown->runs_done)
                            .arg(seed_));
    }
}

// Serves partial and final figures alike, replacing the contents of the table and both charts each
// time.
void Statistics::show_projection(const tools::Projection& p) {
    progress_->setValue(static_cast<int>(p.runs_done));
    const auto put = [&](int row, const tools::LevelSpread& s) {
        const QStringList cells = {mean(s.clients.mean),       whole(s.clients.p5),        whole(s.clients.p50),
                                   whole(s.clients.p95),       mean(s.dollars.mean) + "$", whole(s.dollars.p5) + "$",
                                   whole(s.dollars.p50) + "$", whole(s.dollars.p95) + "$"};
        for (int c = 0; c < cells.size(); ++c) {
            // With no run finished the cells are blanked, since zeros would read as results.
            table_->item(row, c)->setText(p.runs_done > 0 ? cells[c] : QString());
        }
    };
    for (int k = 0; k < 7; ++k) {
        put(k, p.levels[static_cast<std::size_t>(k)]);
    }
    put(7, p.total);
    // Happens when a run is stopped before its first result: the charts, or the hint in their
    // place, stay as they were.
    if (p.runs_done == 0) {
        return;
    }
    charts_->setCurrentIndex(1);

    const auto& h = p.histogram;
    QList<QPointF> outline;
    // Starts at 1 so that the vertical range has some height even if all the counts are zero.
    std::int64_t tallest = 1;
    double x = static_cast<double>(h.low);
    const double width = static_cast<double>(h.width);
    outline << QPointF(x, 0);
    for (const std::int64_t count : h.counts) {
        // Each bar adds its two upper corners. With low 100, width 50 and counts 3 and 5 the
        // outline is (100,0), (100,3), (150,3), (150,5), (200,5), (200,0).
        outline << QPointF(x, static_cast<double>(count)) << QPointF(x + width, static_cast<double>(count));
        x += width;
        tallest = std::max(tallest, count);
    }
    outline << QPointF(x, 0);
    histogram_outline_->replace(outline);
    // x has moved on to the right edge of the last bar, 200 in that example.
    histogram_x_->setRange(static_cast<double>(h.low), x);
    // Ticks at round dollars within the runs' own range, which nice numbers for the range itself would widen.
    histogram_x_->setTickType(QValueAxis::TicksDynamic);
    // Aims at about six intervals. From 1200 to 4200 the rough step is 500, which is already
    // round, and the first tick is at 1500, the first multiple of 500 not below 1200.
    const double step = round_step((x - static_cast<double>(h.low)) / 6);
    histogram_x_->setTickInterval(step);
    histogram_x_->setTickAnchor(std::ceil(static_cast<double>(h.low) / step) * step);
    // A tenth of free space above the tallest bar; the median line and the 5–95% band are drawn up
    // to the same height.
    const double top = static_cast<double>(tallest) * 1.1;
    histogram_y_->setRange(0, top);
    histogram_y_->setTickType(QValueAxis::TicksDynamic);
    histogram_y_->setTickAnchor(0);
    histogram_y_->setTickInterval(round_step(static_cast<double>(tallest) / 4));
    const auto& total = p.total.dollars;
    const auto p5 = static_cast<double>(total.p5);
    const auto p95 = static_cast<double>(total.p95);
    median_line_->replace({QPointF(static_cast<double>(total.p50), 0), QPointF(static_cast<double>(total.p50), top)});
    range_top_->replace({QPointF(p5, top), QPointF(p95, top)});
    range_bottom_->replace({QPointF(p5, 0), QPointF(p95, 0)});

    // A logarithmic axis shows positive counts only: with no client at level 1 the chart stays empty.
    QList<QPointF> low, high, middle, average;
    // 0 means that no level has been taken yet; it cannot be a real value, as levels with a p5
    // below 1 are skipped.
    double least = 0;
    double most = 0;
    for (int k = 0; k < 7; ++k) {
        const auto& c = p.levels[static_cast<std::size_t>(k)].clients;
        // The level is left out of all four lines together, so the band, the median and the mean
        // cover the same levels.
        if (c.p5 < 1) {
            continue;
        }
        low << QPointF(k + 1, static_cast<double>(c.p5));
        high << QPointF(k + 1, static_cast<double>(c.p95));
        middle << QPointF(k + 1, static_cast<double>(c.p50));
        average << QPointF(k + 1, c.mean);
        least = least == 0 ? static_cast<double>(c.p5) : std::min(least, static_cast<double>(c.p5));
        most = std::max(most, static_cast<double>(c.p95));
    }
    levels_p5_->replace(low);
    levels_p95_->replace(high);
    levels_median_->replace(middle);
    levels_mean_->replace(average);
    // Leaves a margin by ratio, as suits a logarithmic axis: 3 and 600 give a range of 2 to 900.
    // With no level to show the former range stays.
    if (most > 0) {
        levels_y_->setRange(least / 1.5, most * 1.5);
    }
}

void Statistics::save_clicked() {
    QString path = image_path_;
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, tr("Сохранить изображение"), "statistics.png", "PNG (*.png)");
        if (path.isEmpty()) {
            return;
        }
    }
    save_image(path);
}

// Puts the two charts side by side in one picture, as they look at their present size on screen,
// and returns true once the file is written.
bool Statistics::save_image(const QString& path) {
    const QPixmap left = histogram_view_->grab();
    const QPixmap right = levels_view_->grab();
    QImage image(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the shorter chart would leave a strip of them
    // uncovered.
    image.fill(kBackground);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.drawPixmap(0, 0, left);
        painter.drawPixmap(left.width(), 0, right);
    }
    // The PNG is made in memory first, so a failed encoding returns before the target file is
    // touched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        show_message(this, tr("Не удалось сохранить изображение %1: %2")
                               .arg(QDir::toNativeSeparators(path), tr("запись PNG не удалась")));
        return false;
    }
    // The working folder is passed when it is known, so that the save can refuse to replace that
    // folder's own files.
    if (const auto failed = save_whole_file(path, png, working_ ? &*working_ : nullptr)) {
        show_message(this, *failed);
        return false;
    }
    return true;
}

// The worker is stopped before the close goes on, so no calculation runs on behind a closed
// window.
void Statistics::closeEvent(QCloseEvent* event) {
    stop_worker();
    QWidget::closeEvent(event);
}

} // namespace windows
