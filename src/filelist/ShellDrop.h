#pragma once

#include <QStringList>
#include <functional>

#include "engine/ErrorReport.h"
#include "filelist/FileListView.h"
#include "platform/FileSystem.h"

namespace fendrel {

// Files and folders dropped on the list from the file manager: a file is appended as it is, a folder
// adds every file of its tree. A failure is reported and the drop goes on; the busy state plays no part.
class ShellDrop {
  public:
    ShellDrop(const FileSystem& fileSystem, ErrorReport& report, std::function<bool()> pumpEvents,
              FileListView& list);

    void ListView1_OLEDragDrop(const QStringList& paths);

  private:
    const FileSystem& fileSystem_;
    ErrorReport& report_;
    std::function<bool()> pumpEvents_;
    FileListView& list_;
};

}  // namespace fendrel
