/*
 * Builds the network window over prepared folders and reads back its two trees and its failures
 * label. The files are written before the window is constructed, since the contents are checked
 * right after construction without showing it. The chain tree runs from the farthest curator down
 * to the member, below whom the clients are counted by level; the levels tree tells the state of
 * orders. The cases cover full files, a level file cut short and one that does not exist.
 */
#include "window_shot.h"
#include "window_test_support.h"

#include "windows/my_network.h"

#include "records/client_base.h"
#include "records/numbers.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;
using namespace window_testing;

namespace {

// Makes the bytes of one base record. Number and package path are the same for all clients here,
// since the tests tell them apart by level and name. The result has the fixed length
// kClientRecord, so records can simply be joined to form base.lvk.
std::string client_record(int level, const std::string& name) {
    records::ClientRecord r;
    r.number = 1;
    r.level = static_cast<std::int16_t>(level);
    r.store_package_path("clients\\key1_1.lvk");
    r.card = card(name, name + "@example.org");
    std::string bytes(records::kClientRecord, '\0');
    r.to_bytes(bytes.data());
    return bytes;
}

// The card rows from the top of the tree down to the member, one child deep each.
QStringList chain_names(const QTreeWidget* tree, QTreeWidgetItem** member) {
    // Follows the first child from row to row and stops at "Вы", because the rows below the member
    // are client counts and not cards. An empty tree gives an empty list. *member is set just when
    // the row is found, so callers start it as nullptr.
    QStringList names;
    QTreeWidgetItem* item = tree->topLevelItem(0);
    while (item) {
        names << item->text(0) + ": " + item->text(1);
        if (item->text(0) == "Вы") {
            *member = item;
            break;
        }
        item = item->childCount() > 0 ? item->child(0) : nullptr;
    }
    return names;
}

} // namespace

class MyNetworkTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the windows are built with the program's
    // own look.
    void initTestCase() { windows::apply_program_look(); }

    void shows_the_chain_the_clients_and_the_order_states() {
        TempFolder t;
        // The different prefixes show which file the chain comes from: the window is opened for
        // level 2, so the names must start with "b_". The date and the 1 reappear in the levels
        // tree as "14.12.2026" and "1 из 3"; level 2 is given neither and shows "не было" and "0
        // из 3".
        t.write("keys/key1.lvk", level_file_bytes(sample_chain("a_"), 9, kToday - 8, 1));
        t.write("keys/key2.lvk", level_file_bytes(sample_chain("b_"), 7));
        // Two clients at level 1 with one of level 2 between them, so the counts must be 2, 1 and
        // 0, and the names under level 1 must skip "bob".
        t.write("base.lvk", client_record(1, "ann") + client_record(2, "bob") + client_record(1, "cid"));

        windows::MyNetwork w(t.folder(), 2, kToday, nullptr);
        QCOMPARE(w.windowTitle(), QString("Моя сеть"));
        auto* tree = child<QTreeWidget>(&w, "chain");
        QTreeWidgetItem* member = nullptr;
        QCOMPARE(chain_names(tree, &member),
                 (QStringList{"Куратор 3: b_upline3", "Куратор 2: b_upline2", "Куратор 1: b_upline1",
                              "Спонсор: b_sponsor", "Вы: b_member"}));
        QVERIFY(member);
        QCOMPARE(member->text(2), QString("member@example.org"));
        QCOMPARE(member->parent()->text(2), QString("sponsor@example.org"));
        QCOMPARE(member->parent()->parent()->text(2), QString("up1@example.org"));
        QCOMPARE(member->parent()->parent()->text(6), QString("first upline"));
        QCOMPARE(member->childCount(), 7);
        QStringList counts;
        for (int i = 0; i < 7; ++i) {
            counts << member->child(i)->text(0) + " " + member->child(i)->text(1);
        }
        QCOMPARE(counts[0], QString("1 уровень клиентов: 2"));
        QCOMPARE(counts[1], QString("2 уровень клиентов: 1"));
        QCOMPARE(counts[6], QString("7 уровень клиентов: 0"));
        // A level's names come when the member expands it, once; a level without clients has nothing to expand.
        QTreeWidgetItem* first = member->child(0);
        QVERIFY(!first->isExpanded());
        // The row has no children yet, and Qt would draw it without an arrow. ShowIndicator keeps
        // it expandable until the names are filled in.
        QCOMPARE(first->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        QCOMPARE(member->child(6)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
        first->setExpanded(true);
        QCOMPARE(first->childCount(), 2);
        QCOMPARE(first->child(0)->text(1), QString("ann"));
        QCOMPARE(first->child(1)->text(1), QString("cid"));
        // Closing and opening again must not add the names a second time: still 2, not 4.
        first->setExpanded(false);
        first->setExpanded(true);
        QCOMPARE(first->childCount(), 2);

        auto* levels = child<QTreeWidget>(&w, "levels");
        QCOMPARE(levels->topLevelItemCount(), 2);
        const auto row = [&](int i) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) {
                cells << levels->topLevelItem(i)->text(c);
            }
            return cells;
        };
        // Level 1 is closed to orders because level 2 is already held. Level 2 is the highest, so
        // it stays open.
        QCOMPARE(row(0), (QStringList{"1", "14.12.2026", "1 из 3", "закрыт: следующий уровень уже есть"}));
        QCOMPARE(row(1), (QStringList{"2", "не было", "0 из 3", "открыт"}));
        QVERIFY(child<QLabel>(&w, "failures")->isHidden());
        save_shot(&w, "network");
    }

    void short_level_file_shows_what_it_holds() {
        TempFolder t;
        // Keeps 486 bytes: three whole records of 152 and 30 bytes of the fourth. The third is the
        // member's card, so it is complete. The fourth is the sponsor's: 20 bytes of name leave 10
        // for the address, which gives "sponsor@ex". The curators' records are gone and show as
        // empty names.
        t.write("keys/key1.lvk", level_file_bytes(sample_chain(), 4).substr(0, 3 * 152 + 30));
        windows::MyNetwork w(t.folder(), 1, kToday, nullptr);
        QTreeWidgetItem* member = nullptr;
        QCOMPARE(chain_names(child<QTreeWidget>(&w, "chain"), &member),
                 (QStringList{"Куратор 3: ", "Куратор 2: ", "Куратор 1: ", "Спонсор: sponsor", "Вы: member"}));
        QCOMPARE(member->parent()->text(2), QString("sponsor@ex"));
        // The tooltip marks the row whose card is incomplete, so the shortened address is not
        // taken for the real one.
        QVERIFY(!member->parent()->toolTip(0).isEmpty());
        QCOMPARE(child<QTreeWidget>(&w, "levels")->topLevelItem(0)->text(3), QString("открыт"));
    }

    void unreadable_level_file_is_named() {
        TempFolder t;
        // The folder is empty, so there is no file for level 3. The window must still open, name
        // the file it could not read and list no levels.
        windows::MyNetwork w(t.folder(), 3, kToday, nullptr);
        auto* failures = child<QLabel>(&w, "failures");
        QVERIFY(!failures->isHidden());
        QVERIFY2(failures->text().contains("keys\\key3.lvk"), qPrintable(failures->text()));
        QCOMPARE(child<QTreeWidget>(&w, "levels")->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(MyNetworkTest)
#include "my_network_test.moc"
