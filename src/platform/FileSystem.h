#pragma once

#include <QString>
#include <QStringList>
#include <climits>
#include <cstdint>
#include <optional>

namespace fendrel {

// The file attribute bits that the folder scan compares with.
namespace attribute {
inline constexpr int kHidden = 2;
inline constexpr int kSystem = 4;
inline constexpr int kDirectory = 16;
inline constexpr int kArchive = 32;
inline constexpr int kReparsePoint = 1024;
}  // namespace attribute

// Tells two paths that lead to the same folder apart from two different folders.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

// What the folder scan and the drop ask of the file system, so that tests can make folders fail.
// Failing calls throw std::system_error carrying the system's error code and message.
class FileSystem {
  public:
    // The platform's path limit, in encoded bytes.
#ifdef _WIN32
    static constexpr int kPathLimit = 260;
#else
    static constexpr int kPathLimit = PATH_MAX;
#endif

    virtual ~FileSystem() = default;

    // True when the path names an existing folder (a trailing separator is fine); never fails.
    virtual bool FolderExists(const QString& path) const = 0;
    // True when the path is the root of a drive (here: separators only); never fails.
    virtual bool IsRootFolder(const QString& path) const = 0;
    // The attribute bits of the path (see namespace attribute); throws when it cannot be examined.
    virtual int Attributes(const QString& path) const = 0;
    // The names of the folders in the folder, in the platform's order; throws when it cannot be listed.
    virtual QStringList SubFolderNames(const QString& folder) const = 0;
    // The names of the entries of the folder that are not folders and match the pattern (hidden files
    // too), in the platform's order; throws when it cannot be listed.
    virtual QStringList FileNames(const QString& folder, const QString& pattern) const = 0;
    // True when the path names an existing file that is not a folder; never fails.
    virtual bool IsFile(const QString& path) const = 0;
    // The folder's identity, none when it cannot be examined; never fails.
    virtual std::optional<FolderIdentity> Identity(const QString& folder) const = 0;
};

}  // namespace fendrel
