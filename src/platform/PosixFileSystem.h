#pragma once

#include "platform/FileSystem.h"

namespace fendrel {

// The file system through POSIX calls. Paths cross as QFile::encodeName bytes; names come back
// through QFile::decodeName. Attributes: directory for a folder, hidden for a name that begins with
// ".", archive for a regular file, reparse point for a symbolic link; system is never set.
class PosixFileSystem : public FileSystem {
  public:
    bool FolderExists(const QString& path) const override;
    bool IsRootFolder(const QString& path) const override;
    int Attributes(const QString& path) const override;
    QStringList SubFolderNames(const QString& folder) const override;
    QStringList FileNames(const QString& folder, const QString& pattern) const override;
    bool IsFile(const QString& path) const override;
    std::optional<FolderIdentity> Identity(const QString& folder) const override;
};

}  // namespace fendrel
