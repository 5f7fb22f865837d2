// Every window in both languages at the program's fonts: no caption, button, check box or list is cut off; a
// word-wrapped caption is tall enough for all its lines.
#include "every_window.h"
#include "service_support.h"
#include "window_test_support.h"

#include "windows/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using namespace testing_support;
using namespace window_testing;
using catalogue::Language;
namespace names = windows::object_names;

namespace {

// A doubled ampersand stands for a real one and a single one only marks the shortcut key. The
// doubled ones are first parked as a private-use character, since removing the single ones would
// take them too: "A && &B" becomes "A & B".
QString without_mnemonic(QString text) {
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    return text.replace(QChar(0xE000), '&');
}

// A widget without an object name is given by its class, so that a failure can still be traced.
QString where(const QWidget* w) {
    const QWidget* window = w->window();
    return window->objectName() + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
}

// What is wrong with a label's fit: its text's width (or, wrapped, its lines' height) beyond its room.
QString label_problem(const QLabel* label) {
    QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) {
        return {};
    }
    // A label treats an ampersand as a shortcut mark only when it has a buddy; otherwise the sign
    // is drawn and takes up width.
    if (label->buddy()) {
        text = without_mnemonic(text);
    }
    // The contents rectangle leaves out the frame but not the label's margin, so a margin of 2
    // takes 4 more from the width and from the height.
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics metrics(label->font());
    QSize needed;
    if (label->objectName() == names::calculator::kNotice) {
        // The calculator's notice lays each sentence out on lines of its own, as its painting does.
        for (const QString& sentence : text.split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts)) {
            const QRect bounds = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, sentence);
            // The widest sentence sets the width while the heights add up: 200x30 and 150x15 need
            // 200x45.
            needed = QSize(std::max(needed.width(), bounds.width()), needed.height() + bounds.height());
        }
    } else if (label->wordWrap()) {
        // The height is left practically unlimited so that all lines are counted. A single word
        // wider than the label cannot be wrapped and shows up as too much width.
        needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
    } else {
        needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
    }
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return QString("%1 \"%2\" needs %3x%4, has %5x%6")
            .arg(where(label), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    }
    return {};
}

// A button's or check box's text beside the room its style leaves for it (borders, padding, the indicator).
QString button_problem(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return {};
    }
    // The style works out the room from this option, which takes the button's rectangle, font and
    // state from the widget; the text has to be set separately.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QString text = without_mnemonic(button->text());
    const int width = button->fontMetrics().horizontalAdvance(text);
    const int height = button->fontMetrics().height();
    if (width > room.width() || height > room.height()) {
        return QString("%1 \"%2\" needs %3x%4, has %5x%6")
            .arg(where(button), text)
            .arg(width)
            .arg(height)
            .arg(room.width())
            .arg(room.height());
    }
    return {};
}

// The widest item of a drop-down list beside its edit field.
QString list_problem(const QComboBox* list) {
    // Whether the list is editable or framed can change the edit field's rectangle, so both are
    // copied before the style is asked.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
        const int width = list->fontMetrics().horizontalAdvance(list->itemText(i));
        if (width > room.width()) {
            // The first item that is too wide ends the search, so a list reports at most one
            // problem.
            return QString("%1 item \"%2\" needs %3, has %4")
                .arg(where(list), list->itemText(i))
                .arg(width)
                .arg(room.width());
        }
    }
    return {};
}

QStringList problems_of(QWidget* window) {
    QStringList problems;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the window itself need not be on screen.
        // Child widgets that are windows of their own, and what they hold, are left out here.
        if (!w->isVisibleTo(window) || w->window() != window) {
            continue;
        }
        QString problem;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            problem = label_problem(label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w);
                   button && (qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w))) {
            problem = button_problem(button);
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            problem = list_problem(list);
        }
        if (!problem.isEmpty()) {
            problems << problem;
        }
    }
    return problems;
}

} // namespace

// Lets the language travel through the test's data table, which stores its values as variants.
Q_DECLARE_METATYPE(catalogue::Language)

class TextFitTest : public QObject {
    Q_OBJECT

    PrivateUserFolders user_;

private slots:
    // Runs after each data row, so the English row does not leave its language to the next test.
    void cleanup() { windows::install_language(Language::Russian); }

    // Each language with no level, one level and all seven: the texts that name levels change with them.
    void every_text_fits_in_both_languages_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("levels");
        for (const auto& [language, name] : {std::pair{Language::Russian, "Russian"}, {Language::English, "English"}}) {
            for (const int levels : {0, 1, 7}) {
                QTest::newRow(QString("%1, %2 levels").arg(name).arg(levels).toUtf8()) << language << levels;
            }
        }
    }

    void every_text_fits_in_both_languages() {
        QFETCH(Language, language);
        QFETCH(int, levels);
        QVERIFY(windows::install_language(language));
        TempFolder t;
        write_folder_of_levels(t, levels);
        if (levels > 0) {
            t.write("base.lvk", t.read("base.lvk") + std::string(40, '\0')); // a finding for the check to show
        }
        const EveryWindow all = open_every_window(t);
        QStringList problems;
        for (QWidget* window : all.windows) {
            problems << problems_of(window);
            // A window of a fixed size holds every control whole.
            if (window->minimumSize() == window->maximumSize()) {
                for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    QVERIFY2(control->isWindow() || window->rect().contains(control->geometry()),
                             qPrintable(where(control)));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    // The upper band's heading and the working level after it read as one whole line, with no word left hanging
    // when no level is held.
    void the_heading_reads_whole_data() { every_text_fits_in_both_languages_data(); }

    void the_heading_reads_whole() {
        QFETCH(Language, language);
        QFETCH(int, levels);
        QVERIFY(windows::install_language(language));
        TempFolder t;
        write_folder_of_levels(t, levels);
        Messages messages;
        const auto form = started(t);
        const QString line = (child<QLabel>(form.get(), names::main_form::kKeyHeading)->text() +
                              child<QLabel>(form.get(), names::main_form::kWorkingLevelCaption)->text())
                                 .trimmed();
        const bool english = language == Language::English;
        const QString expected =
            levels == 0 ? (english ? "New key" : "Создание ключа")
                        : (english ? QString("New key for level %1") : QString("Создание ключа %1 уровня")).arg(levels);
        QCOMPARE(line, expected);
    }

    // The main window of a folder without a level tells in its notice line how to add one; both lines of it show.
    void the_notice_line_fits_in_both_languages_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }

    void the_notice_line_fits_in_both_languages() {
        QFETCH(Language, language);
        QVERIFY(windows::install_language(language));
        TempFolder t;
        const auto form = started(t);
        form->show();
        const auto* notice = child<QLabel>(form.get(), names::main_form::kNoticeLine);
        QVERIFY(!notice->text().isEmpty());
        // The notice is measured by itself as well, because the general pass skips a hidden label
        // without a word.
        QCOMPARE(label_problem(notice), QString());
        QCOMPARE(problems_of(form.get()), QStringList());
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
