#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <set>

#include "engine/ErrorReport.h"
#include "engine/Steps.h"
#include "platform/FileSystem.h"

namespace fendrel {

// The folder scan shared by "Add All File(s) In Folder" and by folders dropped on the list: the walk
// over a folder tree, the matching files of one folder and the tests on names and files.
class AddFolder {
  public:
    // pumpEvents lets the window handle its pending events; the walk calls it for every folder. It
    // returns false once the walk is to stop (the window is closing): the walk then ends where it is.
    AddFolder(const FileSystem& fileSystem, ErrorReport& report, std::function<bool()> pumpEvents);
    // The walk keeps the file system it is given: a temporary one would be gone before the walk.
    AddFolder(const FileSystem&& fileSystem, ErrorReport& report, std::function<bool()> pumpEvents) = delete;

    // Extends the folder list (each entry ends with a separator) breadth-first: the accepted
    // sub-folders of every listed folder, and with recurse every deeper level too, level by level.
    // Folders that cannot be listed for want of permission or because they are gone are dropped
    // silently; no folder is entered twice (a link back up the tree is not followed).
    void GetSubDirectories2016(QStringList& folders, bool recurse);

    // The names of the files of the folder that match the pattern (hidden files too, folders not),
    // in listing order. Empty when none match. Throws when the folder cannot be listed.
    QStringList GetFilesInFolder(QString folder, const QString& pattern) const;
    // The same on the given file system, for callers that walk no tree (the sample files).
    static QStringList GetFilesInFolder(const FileSystem& fileSystem, QString folder, const QString& pattern);

    // True when the path names an existing file; never fails.
    bool DoesFileExist(const QString& path) const;
    static bool DoesFileExist(const FileSystem& fileSystem, const QString& path);

    // True when the name holds a character the walk refuses: a control character, "?", or a
    // character that did not decode from the file system's bytes.
    static bool HasBadCharacters(const QString& name);

    // Walks the folder and its tree and passes every file that matches the pattern, in the walk's
    // order, through append. Names beginning with "~" and files that are exactly hidden + archive are
    // left out. Failures are reported under steps, which then go on with the next name or folder.
    void AddFilesOfTree(const QString& folder, const QString& pattern, Steps& steps,
                        const std::function<void(const QString&)>& append);

    // True once pumpEvents asked the walk to stop.
    bool Stopped() const { return stopped_; }

  private:
    bool PumpEvents();
    void Walk(QStringList& folders, bool recurse);
    bool AcceptsSubFolder(const QString& parent, const QString& name);

    const FileSystem& fileSystem_;
    ErrorReport& report_;
    std::function<bool()> pumpEvents_;
    bool stopped_ = false;
    // Every folder entered by the current walk; filled at its outermost call.
    std::set<FolderIdentity> entered_;
    int depth_ = 0;
};

}  // namespace fendrel
