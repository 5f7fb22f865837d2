// The window's start after a kill: every operation that changes the folder, ended by a kill at each of its calls in
// turn, then the main window started in the folder as a member would start it next. Its start opens the folder as
// every writer does, so the folder is then as before or as after the operation (a whole prefix, for an import),
// and the window's own check, the one its tools open, finds nothing.
#include "window_test_support.h"

#include "health/check.h"
#include "tests/safety/interrupted.h"

#include <QTest>
#include <iostream>

using namespace interrupted;
using namespace window_testing;

class StartAfterKillTest : public QObject {
    Q_OBJECT

private slots:
    void every_operation_killed_anywhere_is_settled_by_the_next_start_data() {
        QTest::addColumn<int>("operation");
        for (std::size_t i = 0; i < every_operation().size(); ++i) {
            QTest::newRow(every_operation()[i].name) << static_cast<int>(i);
        }
    }
    void every_operation_killed_anywhere_is_settled_by_the_next_start() {
        QFETCH(int, operation);
        const Operation& chosen = every_operation()[static_cast<std::size_t>(operation)];
        const Trial trial = measure(chosen);
        QVERIFY(trial.calls > 0);
        Messages messages; // what the start tells is shown, never waited for
        int as_before = 0, as_after = 0, inconsistent = 0;
        for (int k = 1; k <= trial.calls; ++k) {
            TempFolder t;
            QVERIFY(kill_at(chosen, k, t));
            { const auto form = started(t); }
            std::vector<std::string> wrong = inconsistencies(t, trial);
            // The start runs the refresh, which makes record 3 whole everywhere: an operation that writes record
            // 3 in place (the own contacts, a refresh) ends as after, never as before, once the start has run.
            const health::CheckReport report = health::check_folder(t.folder(), kToday);
            if (!report.clean()) {
                wrong.push_back("the window's check finds " + std::to_string(report.problems.size()) + " problems");
            }
            for (const std::string& problem : wrong) {
                qWarning("%s, killed at call %d: %s", chosen.name, k, problem.c_str());
            }
            inconsistent += wrong.empty() ? 0 : 1;
            const auto now = crash_testing::files_of(t);
            as_before += now == trial.before ? 1 : 0;
            as_after += now == trial.done ? 1 : 0;
        }
        std::cout << "[ window   ] " << chosen.name << ": " << trial.calls << " kill points covered, " << as_before
                  << " as before, " << as_after << " as after, inconsistent folders: " << inconsistent << "\n";
        QCOMPARE(inconsistent, 0);
    }
};

QTEST_MAIN(StartAfterKillTest)
#include "start_after_kill_test.moc"
