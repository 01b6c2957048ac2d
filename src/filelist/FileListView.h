#pragma once

#include <QString>
#include <QTreeWidget>
#include <string>

#include "engine/FileListSource.h"

namespace fendrel {

// The input file list (ListView1): one full path per row, rows addressed from 1, repeats allowed.
// The split job reads it through FileListSource; texts cross to the engine as local 8-bit bytes.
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

    // FileListSource
    int RowCount() const override;
    std::string RowText(int row) const override;

    // The row at position 1..ItemCount(); throws std::out_of_range for any other position.
    QTreeWidgetItem* ItemAt(int row) const;
};

}  // namespace fendrel
