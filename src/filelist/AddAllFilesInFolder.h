#pragma once

#include <QString>

#include "engine/ErrorReport.h"
#include "engine/JobUi.h"
#include "filelist/FileListView.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace fendrel {

class SettingsStore;

// "Add All File(s) In Folder": asks for an extension and a folder, then adds every matching file of
// the folder's tree, folder by folder, level by level. The window is busy from the folder choice to
// the end and is served at every folder.
class AddAllFilesInFolder {
  public:
    AddAllFilesInFolder(SettingsStore& store, Dialogs& dialogs, ErrorReport& report, JobUi& ui,
                        const FileSystem& fileSystem, FileListView& list);

    // applicationTitle: the caption of the extension prompt.
    void PushButton4_Click(const QString& applicationTitle);

  private:
    SettingsStore& store_;
    Dialogs& dialogs_;
    ErrorReport& report_;
    JobUi& ui_;
    const FileSystem& fileSystem_;
    FileListView& list_;
};

}  // namespace fendrel
