#include "filelist/FileListView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <stdexcept>

namespace fendrel {

namespace {
const char* const kColumnCaption = "CSV File(s)";
const char* const kToolTip =
    "Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to "
    "reveal full names.";
}  // namespace

FileListView::FileListView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("ListView1"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Files and folders are dropped here from the file manager; the rows themselves are never dragged.
    setDragEnabled(false);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setToolTip(QString::fromLatin1(kToolTip));
    QFont listFont(QStringLiteral("Arial"), 9);
    listFont.setBold(true);
    setFont(listFont);
    AddColumn();
}

void FileListView::AddColumn() {
    setColumnCount(1);
    setHeaderLabels({QString::fromLatin1(kColumnCaption)});
    header()->setStretchLastSection(false);
    setColumnWidth(0, kColumnWidth);
}

void FileListView::AddItem(const QString& text) { addTopLevelItem(new QTreeWidgetItem({text})); }

int FileListView::ItemCount() const { return topLevelItemCount(); }

QTreeWidgetItem* FileListView::ItemAt(int row) const {
    QTreeWidgetItem* item = topLevelItem(row - 1);
    // A position outside the rows is a failure of the step that asked, as the list control reports it.
    if (item == nullptr) throw std::out_of_range("Index out of bounds");
    return item;
}

QString FileListView::ItemText(int row) const { return ItemAt(row)->text(0); }

void FileListView::SetItemText(int row, const QString& text) { ItemAt(row)->setText(0, text); }

void FileListView::RemoveItem(int row) { delete takeTopLevelItem(indexOfTopLevelItem(ItemAt(row))); }

void FileListView::ClearItems() { clear(); }

bool FileListView::ItemExistsInList(const QString& text) const {
    bool found = false;
    for (int row = 1; row <= ItemCount(); ++row) {
        if (ItemText(row) == text) found = true;
    }
    return found;
}

int FileListView::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return 0;
    return indexOfTopLevelItem(selected.first()) + 1;
}

int FileListView::RowCount() const { return ItemCount(); }

std::string FileListView::RowText(int row) const { return ItemText(row).toLocal8Bit().toStdString(); }

int FileListView::DragItemRow() const { return dragItem_.isValid() ? dragItem_.row() + 1 : 0; }

void FileListView::ListView1_MouseDown() { mouseIsDown_ = true; }

void FileListView::ListView1_ItemClick() {
    // Without a readable pointer picture the pointer stays as it is.
    if (loadDragPointer_) {
        try {
            setCursor(loadDragPointer_());
        } catch (const std::exception&) {
        }
    }
    const int selected = SelectedRow();
    dragItem_ =
        selected > 0 ? QPersistentModelIndex(indexFromItem(ItemAt(selected))) : QPersistentModelIndex();
}

void FileListView::ListView1_MouseMove(const QPoint& viewportPosition) {
    if (!mouseIsDown_) return;
    QTreeWidgetItem* hovered = itemAt(viewportPosition);
    // A row that carried the text and has since been removed counts as none.
    QTreeWidgetItem* dragged = dragItem_.isValid() ? itemFromIndex(dragItem_) : nullptr;
    if (hovered == nullptr || dragged == nullptr) return;
    if (hovered->text(0) == dragged->text(0)) return;

    const QString carried = dragged->text(0);
    dragged->setText(0, hovered->text(0));
    hovered->setText(0, carried);
    setCurrentItem(hovered);
    dragItem_ = QPersistentModelIndex(indexFromItem(hovered));
    ScrollNearEdge(indexOfTopLevelItem(hovered) + 1, viewportPosition.y());
}

void FileListView::ScrollNearEdge(int hoveredRow, int viewportY) {
    // The bands are one row high at the top and at the bottom of the rows area, wherever the window is.
    const int band = qMax(1, visualItemRect(ItemAt(hoveredRow)).height());
    if (viewportY < band && hoveredRow >= 2) {
        scrollToItem(ItemAt(hoveredRow - 1));
    } else if (viewportY >= viewport()->height() - band && hoveredRow + 1 <= ItemCount()) {
        scrollToItem(ItemAt(hoveredRow + 1));
    }
}

void FileListView::ListView1_MouseUp() {
    mouseIsDown_ = false;
    setCursor(Qt::ArrowCursor);
}

void FileListView::ListView1_DblClick() { RemoveSelectedRow(); }

void FileListView::ListView1_KeyDown(int key) {
    if (key == Qt::Key_Delete) RemoveSelectedRow();
}

void FileListView::RemoveSelectedRow() {
    if (isBusy_()) return;
    if (ItemCount() == 0) return;
    // With rows but none selected nothing is removed.
    const int selected = SelectedRow();
    if (selected > 0) RemoveItem(selected);
}

bool FileListView::ListView1_OLEDragOver(const QMimeData* dropped) {
    return !DroppedPaths(dropped).isEmpty();
}

QStringList FileListView::DroppedPaths(const QMimeData* dropped) {
    QStringList paths;
    if (dropped == nullptr || !dropped->hasUrls()) return paths;
    const QList<QUrl> urls = dropped->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    }
    return paths;
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    ListView1_MouseDown();
    QTreeWidget::mousePressEvent(event);
    // A press on a row is the row click: the selection has just moved to it.
    if (itemAt(event->position().toPoint()) != nullptr) ListView1_ItemClick();
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held the rows exchange texts instead of the selection following the pointer.
    if (mouseIsDown_) {
        ListView1_MouseMove(event->position().toPoint());
    } else {
        QTreeWidget::mouseMoveEvent(event);
    }
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    ListView1_MouseUp();
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    ListView1_MouseDown();
    ListView1_DblClick();
    event->accept();
}

void FileListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        ListView1_KeyDown(event->key());
        event->accept();
        return;
    }
    // Other keys keep the list's own moves (arrows, Home, End).
    QTreeWidget::keyPressEvent(event);
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    if (ListView1_OLEDragOver(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

bool FileListView::HandOnDrop(const QMimeData* dropped) {
    const QStringList paths = DroppedPaths(dropped);
    if (paths.isEmpty()) return false;
    QMetaObject::invokeMethod(
        this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
    return true;
}

void FileListView::dropEvent(QDropEvent* event) {
    if (HandOnDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

}  // namespace fendrel
