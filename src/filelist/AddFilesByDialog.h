#pragma once

#include <QString>
#include <QStringList>

#include "engine/ErrorReport.h"
#include "filelist/FileListView.h"
#include "platform/Dialogs.h"

namespace fendrel {

// "Add CSV File(s)": the file-open dialog with multiple selection; every chosen file is appended in
// the dialog's order, without any test.
class AddFilesByDialog {
  public:
    // The most characters the joined selection may hold.
    static constexpr qsizetype kSelectionLimit = 30000;

    AddFilesByDialog(Dialogs& dialogs, ErrorReport& report, FileListView& list);

    // applicationTitle: the caption of the message shown when the selection is too long.
    void PushButton1_Click(const QString& applicationTitle);

    // The length of the selection as one text: for one file its path, for several the folder and then
    // each name, every piece followed by one separator, plus a final terminator.
    static qsizetype JoinedSelectionLength(const QStringList& paths);

  private:
    Dialogs& dialogs_;
    ErrorReport& report_;
    FileListView& list_;
};

}  // namespace fendrel
