#include "filelist/FileListView.h"

#include <QFont>
#include <QHeaderView>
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

}  // namespace fendrel
