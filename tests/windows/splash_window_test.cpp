/*
 * Builds the splash window on its own and checks its captions and which keys and clicks dismiss
 * it. Closing normally deletes the window, so a test either watches a heap window through a
 * guarded pointer or turns that deletion off and asks whether the window is still visible.
 */
#include "window_test_support.h"

#include "windows/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

using namespace window_testing;
using windows::SplashWindow;

class SplashWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { program_look(); }

    void captions() {
        SplashWindow splash;
        QCOMPARE(child<QLabel>(&splash, "lblVersion")->text(), QString("Version " LADDERWISE_VERSION));
        QCOMPARE(child<QLabel>(&splash, "lblProductName")->text(), QString("Ladderwise"));
        QCOMPARE(child<QLabel>(&splash, "lblCompany")->text(), QString("Stepwell"));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    }

    void keys_that_type_close_it() {
        for (const auto key : {Qt::Key_A, Qt::Key_5, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace}) {
            QPointer<SplashWindow> splash = new SplashWindow;
            splash->show();
            QTest::keyClick(splash.data(), key);
            QTRY_VERIFY(splash.isNull());
        }
        SplashWindow still;
        // This window lives on the stack, so it must not delete itself if a key does close it.
        still.setAttribute(Qt::WA_DeleteOnClose, false);
        still.show();
        QTest::keyClick(&still, Qt::Key_Left);
        QTest::keyClick(&still, Qt::Key_Shift);
        QVERIFY(still.isVisible());
    }

    void only_the_frame_takes_a_click() {
        SplashWindow splash;
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        splash.show();
        // One window takes all four clicks and must survive each; the click on the frame comes
        // last because it closes the window.
        for (const char* covering : {"imgLogo", "lblProductName", "lblVersion", "lblCompany"}) {
            QTest::mouseClick(child<QWidget>(&splash, covering), Qt::LeftButton);
            QVERIFY(splash.isVisible());
        }
        QTest::mouseClick(child<QFrame>(&splash, "Frame1"), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
