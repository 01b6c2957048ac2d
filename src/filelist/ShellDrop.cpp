#include "filelist/ShellDrop.h"

#include <utility>

#include "engine/Locations.h"
#include "engine/Steps.h"
#include "filelist/AddFolder.h"

namespace fendrel {

ShellDrop::ShellDrop(const FileSystem& fileSystem, ErrorReport& report, std::function<bool()> pumpEvents,
                     FileListView& list)
    : fileSystem_(fileSystem), report_(report), pumpEvents_(std::move(pumpEvents)), list_(list) {}

void ShellDrop::ListView1_OLEDragDrop(const QStringList& paths) {
    Steps steps(report_, location::kDropFiles);
    const auto append = [this](const QString& path) { list_.AddItem(path); };
    for (const QString& path : paths) {
        bool isFolder = false;
        // A path that cannot be examined is reported and the drop goes on with the next one.
        if (!steps.Run(100, [&] {
                isFolder =
                    fileSystem_.FolderExists(path) && (fileSystem_.Attributes(path) & attribute::kDirectory);
            })) {
            continue;
        }
        if (!isFolder) {
            steps.Run(102, [&] { list_.AddItem(path); });
            continue;
        }
        // Every dropped folder is walked on its own, all files of its tree.
        AddFolder scan(fileSystem_, report_, pumpEvents_);
        scan.AddFilesOfTree(path, QStringLiteral("*.*"), steps, append);
        if (scan.Stopped()) return;  // the window is closing
    }
}

}  // namespace fendrel
