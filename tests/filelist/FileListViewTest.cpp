/*
 * Exercises FileListView, the one-column list of file paths, through its public calls and through
 * synthetic mouse and keyboard events on a shown widget. Rows are addressed from 1. Most cases
 * build a ShownList whose busy flag is fed to the view as its busy test, so removal can be checked
 * with the flag on and off. The drag-to-reorder cases press on one row, move over others and
 * release, then read every row text back to compare the order. The drop cases check which mime
 * contents count as local files, and that filesDropped arrives only after HandOnDrop has returned.
 */
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

#include "filelist/FileListView.h"

using fendrel::FileListView;

class FileListViewTest : public QObject {
    Q_OBJECT

  private:
    // A shown list holding the rows "row 1" .. "row n" (or the given texts).
    struct ShownList {
        FileListView list;
        // Read by the busy-test lambda on every call, so a test can set it after construction and
        // the view sees the new value.
        bool busy = false;
        explicit ShownList(const QStringList& texts) {
            for (const QString& text : texts) list.AddItem(text);
            list.SetBusyTest([this] { return busy; });
            // A fixed size and show() give the rows real geometry, so visualItemRect and the mouse
            // events land on actual rows, with empty viewport space left below a short list.
            list.resize(520, 300);
            list.show();
        }
        // Mouse events go to the viewport, the widget that receives clicks on the rows of an item
        // view.
        QWidget* Rows() { return list.viewport(); }
        // Centre of a row's rectangle in viewport coordinates, where a press or move hits that
        // row; row numbers start at 1, as in ItemAt.
        QPoint At(int row) { return list.visualItemRect(list.ItemAt(row)).center(); }
        QStringList Texts() const {
            QStringList texts;
            // Rows run from 1 to ItemCount inclusive; reading row 0 would throw, as
            // PositionsOutsideTheRowsFailInsteadOfCrashing shows.
            for (int row = 1; row <= list.ItemCount(); ++row) texts << list.ItemText(row);
            return texts;
        }
        void Select(int row) { list.setCurrentItem(list.ItemAt(row)); }
    };

    // Builds "row 1" to "row count"; for example, Rows(3) gives "row 1", "row 2" and "row 3", and
    // Rows(0) gives an empty list.
    static QStringList Rows(int count) {
        QStringList texts;
        for (int row = 1; row <= count; ++row) texts << QStringLiteral("row %1").arg(row);
        return texts;
    }

  private slots:
    // Checks the fixed look of the list: one header column, no tree decoration, and accepting
    // drops without starting drags of its own.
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

    // Duplicates are kept as separate rows, and removing row 1 shifts the later rows up by one, so
    // b.csv becomes row 1 and the second a.csv becomes row 2.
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
        // With no rows left, SelectedRow reports 0.
        QCOMPARE(list.SelectedRow(), 0);
    }

    void PositionsOutsideTheRowsFailInsteadOfCrashing() {
        FileListView list;
        list.AddItem(QStringLiteral("a"));
        // Row 0 and one past the count both throw std::out_of_range, and the failed RemoveItem(2)
        // leaves the single row in place.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemText(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemText(2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.RemoveItem(2));
        QCOMPARE(list.ItemCount(), 1);
    }

    void ItemExistsInListComparesWholeTextsExactly() {
        FileListView list;
        // An empty list holds nothing, not even the empty text.
        QVERIFY(!list.ItemExistsInList(QString()));
        list.AddItem(QStringLiteral("/data/Report.csv"));
        QVERIFY(list.ItemExistsInList(QStringLiteral("/data/Report.csv")));
        // A different letter case, a missing last character and a trailing space each count as a
        // different text.
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/report.csv")));
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/Report.cs")));
        QVERIFY(!list.ItemExistsInList(QStringLiteral("/data/Report.csv ")));
    }

    void TheSplitJobReadsRowsAsLocalBytes() {
        FileListView list;
        const QString path = QString::fromUtf8("/data/caf\xc3\xa9.csv");
        list.AddItem(path);
        // Seen through its FileListSource base, the list serves the split job. RowText returns a
        // std::string in the local 8-bit encoding, so the test compares it with toLocal8Bit of the
        // same path.
        const fendrel::FileListSource& source = list;
        QCOMPARE(source.RowCount(), 1);
        QCOMPARE(QByteArray::fromStdString(source.RowText(1)), path.toLocal8Bit());
    }

    void DoubleClickRemovesTheSelectedRowWhereverItIsClicked() {
        ShownList shown(Rows(3));
        // Select makes row 2 the current item, and that is the row removal acts on.
        shown.Select(2);
        // Below the last row: the selected row goes, not the one under the pointer.
        QTest::mouseDClick(shown.Rows(), Qt::LeftButton, {}, QPoint(20, shown.Rows()->height() - 3));
        QCOMPARE(shown.Texts(), (QStringList{"row 1", "row 3"}));
    }

    // Each row gives a key, its modifiers as an int, and whether the selected row of two should
    // go. Modifiers never stop Delete, and other keys, Backspace included, never remove a row.
    void OnlyTheDeleteKeyRemovesWhateverTheModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("removes");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Alt+Delete")
            << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("X") << int(Qt::Key_X) << int(Qt::NoModifier) << false;
    }
    void OnlyTheDeleteKeyRemovesWhateverTheModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, removes);
        ShownList shown(Rows(2));
        shown.Select(1);
        QTest::keyClick(&shown.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Removing row 1 leaves one row; any other key leaves both.
        QCOMPARE(shown.list.ItemCount(), removes ? 1 : 2);
    }

    // Three guards are checked in turn: the busy flag blocks both Delete and the double-click
    // handler, an empty selection blocks the key handler, and an empty list makes the double-click
    // handler do nothing.
    void RemovalDoesNothingWhileBusyWithoutSelectionOrRows() {
        ShownList shown(Rows(2));
        shown.Select(1);
        shown.busy = true;
        QTest::keyClick(&shown.list, Qt::Key_Delete);
        // Calling the handler directly skips event delivery, so only its own busy guard is
        // exercised.
        shown.list.ListView1_DblClick();
        QCOMPARE(shown.list.ItemCount(), 2);

        shown.busy = false;
        // With the busy flag off, clearing the selection leaves the Delete handler no row to
        // remove.
        shown.list.clearSelection();
        shown.list.ListView1_KeyDown(Qt::Key_Delete);
        QCOMPARE(shown.list.ItemCount(), 2);

        shown.list.ClearItems();
        shown.list.ListView1_DblClick();  // an empty list: nothing happens
        QCOMPARE(shown.list.ItemCount(), 0);
    }

    // A press on row 3 arms the drag, and DragItemRow records 3. Moving over row 4 exchanges the
    // texts of rows 3 and 4, and the release leaves row 4 selected.
    void DraggingFromRow3ToRow4ExchangesTheTexts() {
        ShownList shown(Rows(5));
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, shown.At(3));
        QVERIFY(shown.list.MouseIsDown());
        QCOMPARE(shown.list.DragItemRow(), 3);
        QTest::mouseMove(shown.Rows(), shown.At(4));
        QTest::mouseRelease(shown.Rows(), Qt::LeftButton, {}, shown.At(4));
        QCOMPARE(shown.Texts(), (QStringList{"row 1", "row 2", "row 4", "row 3", "row 5"}));
        QCOMPARE(shown.list.SelectedRow(), 4);
        QCOMPARE(shown.list.DragItemRow(), 4);  // kept after the release
        // The release clears the pressed state, so later moves without a press exchange nothing.
        QVERIFY(!shown.list.MouseIsDown());
    }

    // A move straight from row 2 to row 5 swaps only those two rows and leaves rows 3 and 4
    // untouched, rather than shifting the rows in between.
    void AJumpExchangesOnlyTheTwoRowsConcerned() {
        ShownList shown(Rows(5));
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, shown.At(2));
        QTest::mouseMove(shown.Rows(), shown.At(5));
        QCOMPARE(shown.Texts(), (QStringList{"row 1", "row 5", "row 3", "row 4", "row 2"}));
        // Moving on carries the text further, one exchange per move.
        QTest::mouseMove(shown.Rows(), shown.At(4));
        QTest::mouseRelease(shown.Rows(), Qt::LeftButton, {}, shown.At(4));
        // The dragged text "row 2", now at row 5, swaps with row 4: "row 4" goes to row 5 and "row
        // 2" lands on row 4.
        QCOMPARE(shown.Texts(), (QStringList{"row 1", "row 5", "row 3", "row 2", "row 4"}));
    }

    // When the dragged row and the row under the pointer hold equal texts, no exchange happens and
    // the selection stays on row 2.
    void RowsWithTheSameTextDoNotExchange() {
        ShownList shown({"a", "same", "b", "same"});
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, shown.At(2));
        QTest::mouseMove(shown.Rows(), shown.At(4));
        QTest::mouseRelease(shown.Rows(), Qt::LeftButton, {}, shown.At(4));
        QCOMPARE(shown.Texts(), (QStringList{"a", "same", "b", "same"}));
        QCOMPARE(shown.list.SelectedRow(), 2);
    }

    // A row click called without a mouse press must not arm the drag, so the move over row 3
    // leaves Rows(3) unchanged.
    void MovingWithoutAPressExchangesNothing() {
        ShownList shown(Rows(3));
        shown.Select(1);
        shown.list.ListView1_ItemClick();
        QTest::mouseMove(shown.Rows(), shown.At(3));
        QCOMPARE(shown.Texts(), Rows(3));
    }

    // DragItemRow follows its row as rows above it are removed, and drops to 0 once that row
    // itself goes. The first RemoveItem(1) moves it from 2 to 1; the second removes it.
    void ARemovedDragRowCountsAsNoneUntilTheNextRowClick() {
        ShownList shown(Rows(4));
        QTest::mouseClick(shown.Rows(), Qt::LeftButton, {}, shown.At(2));
        QCOMPARE(shown.list.DragItemRow(), 2);
        shown.list.RemoveItem(1);  // rows above it move: it still refers to the same row
        QCOMPARE(shown.list.DragItemRow(), 1);
        shown.list.RemoveItem(1);
        QCOMPARE(shown.list.DragItemRow(), 0);
        // A press below the rows is no row click: the move finds no row to carry.
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, QPoint(20, shown.Rows()->height() - 3));
        QTest::mouseMove(shown.Rows(), shown.At(1));
        QTest::mouseRelease(shown.Rows(), Qt::LeftButton, {}, shown.At(1));
        // Only "row 1" and "row 2" were removed, and the press below the rows leaves "row 3" and
        // "row 4" in their order.
        QCOMPARE(shown.Texts(), (QStringList{"row 3", "row 4"}));
    }

    // The loader is called once per row press and its cursor becomes the list's pointer; a release
    // sets the arrow back.
    void TheDragPointerComesWithTheRowClickAndTheArrowWithTheRelease() {
        ShownList shown(Rows(2));
        int loads = 0;
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        // The [&] lambda captures loads and picture by reference, and both outlive every press in
        // this test.
        shown.list.SetDragPointerLoader([&] {
            ++loads;
            return QCursor(picture);
        });
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, shown.At(1));
        QCOMPARE(loads, 1);
        // A QCursor made from a pixmap reports Qt::BitmapCursor as its shape.
        QCOMPARE(shown.list.cursor().shape(), Qt::BitmapCursor);
        QTest::mouseRelease(shown.Rows(), Qt::LeftButton, {}, shown.At(1));
        QCOMPARE(shown.list.cursor().shape(), Qt::ArrowCursor);

        // An unreadable picture leaves the pointer as it is.
        shown.list.SetDragPointerLoader([]() -> QCursor { throw std::runtime_error("Invalid picture"); });
        QTest::mousePress(shown.Rows(), Qt::LeftButton, {}, shown.At(2));
        QCOMPARE(shown.list.cursor().shape(), Qt::ArrowCursor);
        // A loader that throws does not stop the press from counting as a row click, so
        // DragItemRow still moves to 2.
        QCOMPARE(shown.list.DragItemRow(), 2);
    }

    // ListView1_OLEDragOver and DroppedPaths are static and take the mime data alone. Plain text
    // and non-file URLs are refused, while local file URLs are accepted and returned as paths in
    // their given order, with or without an extension.
    void OnlyLocalFilePathsAreAcceptedAsADrop() {
        QMimeData text;
        text.setText(QStringLiteral("/data/a.csv"));
        QVERIFY(!FileListView::ListView1_OLEDragOver(&text));
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/a.csv"))});
        QVERIFY(!FileListView::ListView1_OLEDragOver(&web));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/b.csv")),
                       QUrl::fromLocalFile(QStringLiteral("/data/a"))});
        QVERIFY(FileListView::ListView1_OLEDragOver(&files));
        QCOMPARE(FileListView::DroppedPaths(&files), (QStringList{"/data/b.csv", "/data/a"}));
    }

    // HandOnDrop answers at once whether the data is a file drop but emits filesDropped later: the
    // count is still 0 right after the call and reaches 1 once QTRY_COMPARE lets the event loop
    // run.
    void ADropHandsItsPathsOnAfterReturning() {
        ShownList shown({});
        QSignalSpy dropped(&shown.list, &FileListView::filesDropped);
        QMimeData text;
        text.setText(QStringLiteral("/data/a.csv"));
        QVERIFY(!shown.list.HandOnDrop(&text));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/b.csv"))});
        QVERIFY(shown.list.HandOnDrop(&files));
        QCOMPARE(dropped.count(), 0);
        QTRY_COMPARE(dropped.count(), 1);
        // The signal's first argument carries the dropped paths as a string list.
        QCOMPARE(dropped.first().first().toStringList(), QStringList{"/data/b.csv"});
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(FileListViewTest)
#include "FileListViewTest.moc"
