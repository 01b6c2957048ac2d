#pragma once

#include <QCursor>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <utility>

#include "engine/FileListSource.h"

class QMimeData;

namespace fendrel {

// The input file list (ListView1): one full path per row, rows addressed from 1, repeats allowed.
// The split job reads it through FileListSource; texts cross to the engine as local 8-bit bytes.
//
// The list's own handlers: a double-click or the Delete key removes the selected row, and a press on
// a row followed by mouse moves reorders by exchanging texts (the row itself is never dragged).
// Files and folders dropped from the file manager are handed on through filesDropped.
class FileListView : public QTreeWidget, public FileListSource {
    Q_OBJECT

  public:
    static constexpr int kColumnWidth = 466;

    explicit FileListView(QWidget* parent = nullptr);

    // Gives the list its one column "CSV File(s)"; running it again changes nothing.
    void AddColumn();

    // Appends a new last row; no test of any kind.
    void AddItem(const QString& text);
    int ItemCount() const;
    // The text of the row at position 1..ItemCount().
    QString ItemText(int row) const;
    void SetItemText(int row, const QString& text);
    // Deletes the row at position 1..ItemCount(); the rows below move up.
    void RemoveItem(int row);
    void ClearItems();
    // True when some row's text equals text exactly (case-sensitive, whole text).
    bool ItemExistsInList(const QString& text) const;
    // Position 1..ItemCount() of the selected row, 0 when none is selected.
    int SelectedRow() const;
    // The row at position 1..ItemCount(); throws std::out_of_range for any other position.
    QTreeWidgetItem* ItemAt(int row) const;

    // FileListSource
    int RowCount() const override;
    std::string RowText(int row) const override;

    // True while the window is busy (a split job or a folder scan); removal is refused then.
    void SetBusyTest(std::function<bool()> isBusy) { isBusy_ = std::move(isBusy); }
    // Loads the pointer shown while a row is dragged ("drag.ico" beside the program), at every row
    // click; it throws when the picture cannot be read, and the pointer then stays as it is.
    void SetDragPointerLoader(std::function<QCursor()> load) { loadDragPointer_ = std::move(load); }

    // The list's handlers, run by its mouse and key events.
    void ListView1_MouseDown();
    void ListView1_ItemClick();
    void ListView1_MouseMove(const QPoint& viewportPosition);
    void ListView1_MouseUp();
    void ListView1_DblClick();
    void ListView1_KeyDown(int key);
    // True when the dragged data offers local file paths; anything else is refused.
    static bool ListView1_OLEDragOver(const QMimeData* dropped);
    // The local paths of the dropped data, in the order the source offers them.
    static QStringList DroppedPaths(const QMimeData* dropped);
    // Hands the dropped paths on through filesDropped once control is back in the event loop; false
    // when the data holds no local path.
    bool HandOnDrop(const QMimeData* dropped);

    bool MouseIsDown() const { return mouseIsDown_; }
    // Position of the row that carries the dragged text; 0 when none (also when its row is gone).
    int DragItemRow() const;

  signals:
    // Paths dropped on the list. Delivered after the drop has returned to the source, so a long folder
    // walk does not hold the file manager up.
    void filesDropped(const QStringList& paths);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void RemoveSelectedRow();
    // After an exchange: brings the neighbour into view when the pointer is in the top or bottom band.
    void ScrollNearEdge(int hoveredRow, int viewportY);

    std::function<bool()> isBusy_ = [] { return false; };
    std::function<QCursor()> loadDragPointer_;
    bool mouseIsDown_ = false;
    QPersistentModelIndex dragItem_;
};

}  // namespace fendrel
