#include <QtTest>
#include <stdexcept>

#include "filelist/FileListView.h"

using fendrel::FileListView;

class FileListViewTest : public QObject {
    Q_OBJECT

  private slots:
    void HasOneColumnWithItsCaptionWidthTooltipAndFont() {
        FileListView list;
        list.AddColumn();  // running it again must not add a second column
        QCOMPARE(list.columnCount(), 1);
        QCOMPARE(list.headerItem()->text(0), QStringLiteral("CSV File(s)"));
        QCOMPARE(list.columnWidth(0), 466);
        QVERIFY(!list.rootIsDecorated());
        QVERIFY(list.toolTip().startsWith(QStringLiteral("Drag and drop files here. Double-click")));
        QCOMPARE(list.font().family(), QStringLiteral("Arial"));
        QCOMPARE(list.font().pointSize(), 9);
        QVERIFY(list.font().bold());
        QVERIFY(list.acceptDrops());
        QVERIFY(!list.dragEnabled());
    }

    void RowsAreAppendedInOrderAndMayRepeat() {
        FileListView list;
        list.AddItem(QStringLiteral("/data/a.csv"));
        list.AddItem(QStringLiteral("/data/b.csv"));
        list.AddItem(QStringLiteral("/data/a.csv"));
        QCOMPARE(list.ItemCount(), 3);
        QCOMPARE(list.ItemText(1), QStringLiteral("/data/a.csv"));
        QCOMPARE(list.ItemText(3), QStringLiteral("/data/a.csv"));

        list.RemoveItem(1);
        QCOMPARE(list.ItemCount(), 2);
        QCOMPARE(list.ItemText(1), QStringLiteral("/data/b.csv"));
        QCOMPARE(list.ItemText(2), QStringLiteral("/data/a.csv"));

        list.ClearItems();
        QCOMPARE(list.ItemCount(), 0);
        QCOMPARE(list.SelectedRow(), 0);
    }

    void PositionsOutsideTheRowsFailInsteadOfCrashing() {
        FileListView list;
        list.AddItem(QStringLiteral("a"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemText(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemText(2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.RemoveItem(2));
        QCOMPARE(list.ItemCount(), 1);
    }

    void ItemExistsInListComparesWholeTextsExactly() {
        FileListView list;
        QVERIFY(!list.ItemExistsInList(QString()));
        list.AddItem(QStringLiteral("/data/Report.csv"));
        QVERIFY(list.ItemExistsInList(QStringLiteral("/data/Report.csv")));
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/report.csv")));
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/Report.cs")));
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/Report.csv ")));
    }

    void TheSplitJobReadsRowsAsLocalBytes() {
        FileListView list;
        const QString path = QString::fromUtf8("/data/caf\xc3\xa9.csv");
        list.AddItem(path);
        const fendrel::FileListSource& source = list;
        QCOMPARE(source.RowCount(), 1);
        QCOMPARE(QByteArray::fromStdString(source.RowText(1)), path.toLocal8Bit());
    }

    void SelectedRowFollowsTheSelection() {
        FileListView list;
        list.AddItem(QStringLiteral("a"));
        list.AddItem(QStringLiteral("b"));
        list.setCurrentItem(list.ItemAt(2));
        QCOMPARE(list.SelectedRow(), 2);
    }
};

QTEST_MAIN(FileListViewTest)
#include "FileListViewTest.moc"
