/*
 * Checks the printed client list by making real PDF files and reading them back with poppler's
 * pdfinfo and pdftotext, which must be installed. The tests fill a temporary base, open the search
 * window and save or print from it. They then compare page count, text and, for wrapped cells, the
 * boxes of single words. The preview test ties the dialog to the printer by comparing the pages of
 * both.
 */
#include "search_fixture.h"
#include "window_test_support.h"

#include "windows/client_search.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace testing_support;
using namespace window_testing;
using namespace search_testing;

namespace {

// Enough clients for several pages; every fifth with a note too wide for its cell, every seventh with a note over
// two lines.
std::string wide_note(int i) {
    // The word NOTE stands near both ends, so when the text wraps, the first and the last line can
    // each be found by it.
    return "NOTE " + std::to_string(i) + ": WRAPS INSIDE ITS CELL, END OF NOTE " + std::to_string(i);
}

std::vector<SampleClient> many_clients(int count) {
    std::vector<SampleClient> list;
    for (int i = 0; i < count; ++i) {
        const int level = 1 + i % 7;
        // The wide note wins where both rules fit, as for 0 and 35; client 7 gets the two lines,
        // client 1 gets no note.
        const std::string other = i % 5 == 0 ? wide_note(i) : i % 7 == 0 ? "first line\r\nsecond line" : "";
        list.push_back({level,
                        {"client" + std::to_string(i), "c" + std::to_string(i) + "@mail.example", "", "", "", other},
                        "clients\\key" + std::to_string(level) + "_" + std::to_string(i / 7 + 1) + ".lvk"});
    }
    return list;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. The caller gets a
    // text beginning with "failed:" in place of the output, and its own checks then fail on it.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return "failed: " + program + " " + QString::fromUtf8(p.readAllStandardError());
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box;
};

// The words of a page in the order they were drawn, with their boxes, as poppler finds them.
std::vector<Word> page_words(const QString& file, int page) {
    const QString html = run(
        "pdftotext", {"-bbox", "-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
    static const QRegularExpression word(
        R"RE(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)RE");
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The four numbers are the left, top, right and bottom edges, measured from the top of the
        // page, so a greater y lies lower.
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

std::size_t find_word(const std::vector<Word>& words, const QString& text, std::size_t from = 0) {
    for (std::size_t i = from; i < words.size(); ++i) {
        if (words[i].text == text) {
            return i;
        }
    }
    // The size means "not found". Searching on from there or from one beyond finds nothing either,
    // so calls can be chained without a check after each.
    return words.size();
}

int pdf_pages(const QString& file) {
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of each page, as poppler reads it.
QStringList page_texts(const QString& file) {
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // page, which is dropped below.
    QStringList pages = run("pdftotext", {"-enc", "UTF-8", file, "-"}).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

bool holds_word(const QString& text, const QString& word) {
    // The bounds keep "client1" from being found in "client10"; escape() makes characters such as
    // a dot in the word stand for themselves.
    return text.contains(QRegularExpression("(^|\\W)" + QRegularExpression::escape(word) + "($|\\W)"));
}

QString native(const TempFolder& t, const std::string& name) {
    return QString::fromStdString(t.native(name).string());
}

} // namespace

class ClientSearchPrintTest : public QObject {
    Q_OBJECT

private slots:
    void pdf_pages_hold_title_header_rows_and_numbers() {
        TempFolder t;
        const auto list = many_clients(150);
        exchange_testing::write_base(t, list);
        auto w = opened(t);
        QVERIFY(w->save_pdf(native(t, "list.pdf")));
        const QString pdf = native(t, "list.pdf");
        const int pages = pdf_pages(pdf);
        QVERIFY2(pages > 2, qPrintable(run("pdfinfo", {pdf})));
        const QStringList texts = page_texts(pdf);
        QCOMPARE(texts.size(), pages);
        QVERIFY(texts[0].contains("Список клиентов: demo.member"));
        QVERIFY(texts[0].contains("22.12.2026"));
        QVERIFY(texts[0].contains("Все уровни; клиентов: 150 из 150"));
        int next = 0; // every client once, in the order shown, each row whole on one page
        for (int p = 0; p < pages; ++p) {
            const QString page = texts[p].simplified(); // a wrapped cell's lines joined again
            QVERIFY2(page.contains(QString("Страница %1 из %2").arg(p + 1).arg(pages)), qPrintable(page));
            QVERIFY2(page.contains("Имя/Логин") && page.contains("Ключ для отправки"), qPrintable(page));
            if (p > 0) {
                QVERIFY(!page.contains("Список клиентов"));
            }
            // Takes clients as long as the next expected one is on this page. A missing or
            // misplaced client stops the count for good, and the comparison with 150 after the
            // loop fails. The bound is tested first because next indexes the list.
            while (next < 150 && holds_word(page, QString::fromStdString(list[next].texts[0]))) {
                const auto& c = list[static_cast<std::size_t>(next)];
                QVERIFY2(page.contains(QString::fromStdString(c.texts[1])), qPrintable(page));
                QVERIFY2(page.contains(QString::fromStdString(c.package)), qPrintable(page));
                if (next % 5 == 0) {
                    QVERIFY2(page.contains(QString::fromStdString(wide_note(next))), qPrintable(page));
                }
                // The same choice as in many_clients(): multiples of both 5 and 7 carry the wide
                // note instead.
                if (next % 7 == 0 && next % 5 != 0) {
                    QVERIFY2(page.contains("second line"), qPrintable(page));
                }
                ++next;
            }
            QVERIFY2(next > 0, qPrintable(page));
        }
        QCOMPARE(next, 150);

        // The note too wide for its cell goes on in a second line inside its own row, above the next row.
        const auto words = page_words(pdf, 1);
        const std::size_t row = find_word(words, "client0");
        const std::size_t next_row = find_word(words, "client1", row);
        const std::size_t first = find_word(words, "NOTE", row);
        const std::size_t last = find_word(words, "NOTE", first + 1);
        // The strict order also proves that the words were found: a missing one would have the
        // index words.size(), which the last comparison rules out.
        QVERIFY(row < first && first < last && last < next_row && next_row < words.size());
        // Wholly below the first line, so the note did wrap; the next check keeps it above the
        // following row.
        QVERIFY(words[last].box.top() >= words[first].box.bottom());
        QVERIFY(words[last].box.bottom() <= words[next_row].box.top());
        QCOMPARE(child<QLabel>(w.get(), "SearchStatus")->text(),
                 QString("PDF записан: %1").arg(QDir::toNativeSeparators(pdf)));
    }

    void pdf_of_a_search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a few rows") << "anna" << QStringList{"anna", "anna"};
        QTest::newRow("no row") << "qzx" << QStringList{};
    }
    void pdf_of_a_search() {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        TempFolder t;
        exchange_testing::write_base(t, clients());
        auto w = opened(t, QString());
        type_query(w.get(), query);
        QVERIFY(w->save_pdf(native(t, "search.pdf")));
        QCOMPARE(pdf_pages(native(t, "search.pdf")), 1);
        // value(0) gives an empty text if there is no page, so the checks fail instead of indexing
        // out of range.
        const QString page = page_texts(native(t, "search.pdf")).value(0);
        QVERIFY2(page.contains("Список клиентов"), qPrintable(page));
        QVERIFY2(page.contains(QString("поиск: «%1»; клиентов: %2 из 7").arg(query).arg(names.size())),
                 qPrintable(page));
        QVERIFY(page.contains("Страница 1 из 1"));
        QCOMPARE(page.contains("anna@mail.example"), !names.isEmpty());
        QCOMPARE(page.contains("anna2@mail.example"), !names.isEmpty());
        QVERIFY(!page.contains("boris"));
    }

    void preview_shows_the_pages_a_printer_gets() {
        TempFolder t;
        exchange_testing::write_base(t, many_clients(120));
        auto w = opened(t);
        // Two different starting values, neither a page count: if the lambda does not get to set
        // them, the comparison cannot pass by chance.
        int shown = -1;
        int printed = -2;
        // Queued first, because print_preview() blocks until the dialog is closed; the lambda runs
        // inside the dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview) {
                return;
            }
            shown = child<QPrintPreviewWidget>(preview, "")->pageCount();
            // The same printer's settings, into a file.
            QPrinter printer(QPrinter::HighResolution);
            // The page layout decides how many rows fit on a page, so without it the two counts
            // could differ.
            printer.setPageLayout(preview->printer()->pageLayout());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(native(t, "printed.pdf"));
            printed = w->print_to(printer);
            // Closes the dialog, which lets print_preview() return.
            preview->reject();
        });
        w->print_preview();
        QVERIFY(shown > 1);
        QCOMPARE(shown, printed);
        QCOMPARE(pdf_pages(native(t, "printed.pdf")), printed);
    }

    void pdf_that_cannot_be_written_is_reported() {
        TempFolder t;
        exchange_testing::write_base(t, clients());
        Messages messages;
        auto w = opened(t);
        const auto before = t.snapshot();
        QVERIFY(!w->save_pdf(native(t, "missing/list.pdf")));
        // Neither a file nor the missing folder may have been created.
        QCOMPARE(t.snapshot(), before);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].startsWith("Не удалось создать файл " +
                                              QDir::toNativeSeparators(native(t, "missing/list.pdf"))),
                 qPrintable(messages.texts[0]));
    }
};

QTEST_MAIN(ClientSearchPrintTest)
#include "client_search_print_test.moc"
