/*
 * Answers the folder scan's file-system questions with POSIX calls. Paths go out as QFile-encoded
 * bytes, names come back decoded, and failures throw std::system_error built from errno. Every
 * folder listing passes through ListFolder. SubFolderNames keeps its folders, and FileNames keeps
 * the non-folders that MatchesFilePattern accepts. Attributes maps the lstat and stat results onto
 * the attribute bits, and Identity gives the device and inode pair.
 */
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

#include "engine/Paths.h"
#include "platform/FilePattern.h"

namespace fendrel {

namespace {

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Reads errno when called, so it has to come straight after the failing call, before anything else
// can change errno.
[[noreturn]] void ThrowLastError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

// The last name of a path, trailing separators ignored.
QString LastName(const QString& path) {
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] == QChar::fromLatin1(kFolderSeparator)) --end;
    // For "/a/b//" the trailing separators are skipped, leaving end at 4. The previous separator
    // is at 2, so the name is "b".
    qsizetype start = path.lastIndexOf(QChar::fromLatin1(kFolderSeparator), end - 1) + 1;
    return path.mid(start, end - start);
}

// Calls visit(name, isFolder) for every entry of the folder but "." and "..", in listing order.
void ListFolder(const QString& folder, const std::function<void(const QString&, bool)>& visit) {
    std::string base = Encoded(folder);
    DIR* dir = ::opendir(base.c_str());
    if (dir == nullptr) ThrowLastError(base);
    // The separator is added only after opendir, so entry paths can be built as base + name for
    // the FolderExists check.
    if (base.empty() || base.back() != kFolderSeparator) base += kFolderSeparator;
    // Closes the directory on every way out, including throws from readdir or from visit.
    struct Closer {
        DIR* dir;
        ~Closer() { ::closedir(dir); }
    } closer{dir};
    for (;;) {
        // readdir returns null both at the end and on failure, so clearing errno first is the only
        // way to tell them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) ThrowLastError(base);
            return;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        // Links, and entries whose type the listing does not give, are decided by FolderExists on
        // the full path.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            isFolder = fendrel::FolderExists(base + name);
        visit(QFile::decodeName(QByteArray::fromStdString(name)), isFolder);
    }
}

}  // namespace

bool PosixFileSystem::FolderExists(const QString& path) const { return fendrel::FolderExists(Encoded(path)); }

bool PosixFileSystem::IsRootFolder(const QString& path) const {
    // An empty path is not a root, while "/" and "//" are.
    if (path.isEmpty()) return false;
    for (QChar c : path) {
        if (c != QChar::fromLatin1(kFolderSeparator)) return false;
    }
    return true;
}

int PosixFileSystem::Attributes(const QString& path) const {
    const std::string encoded = Encoded(path);
    struct stat link {};
    if (::lstat(encoded.c_str(), &link) != 0) ThrowLastError(encoded);
    struct stat target = link;
    // A broken link keeps the lstat result, so it gets only the reparse-point bit and possibly
    // hidden.
    if (S_ISLNK(link.st_mode) && ::stat(encoded.c_str(), &target) != 0) target = link;  // a broken link

    int bits = 0;
    if (S_ISDIR(target.st_mode)) bits |= attribute::kDirectory;
    if (S_ISREG(target.st_mode)) bits |= attribute::kArchive;
    if (S_ISLNK(link.st_mode)) bits |= attribute::kReparsePoint;
    if (LastName(path).startsWith(u'.')) bits |= attribute::kHidden;
    return bits;
}

QStringList PosixFileSystem::SubFolderNames(const QString& folder) const {
    QStringList names;
    ListFolder(folder, [&](const QString& name, bool isFolder) {
        if (isFolder) names.append(name);
    });
    return names;
}

QStringList PosixFileSystem::FileNames(const QString& folder, const QString& pattern) const {
    QStringList names;
    ListFolder(folder, [&](const QString& name, bool isFolder) {
        if (!isFolder && MatchesFilePattern(name, pattern)) names.append(name);
    });
    return names;
}

bool PosixFileSystem::IsFile(const QString& path) const {
    // Only regular files: a pipe or a device in a scanned folder would block or never end when split.
    struct stat info {};
    return !path.isEmpty() && ::stat(Encoded(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FolderIdentity> PosixFileSystem::Identity(const QString& folder) const {
    struct stat info {};
    // stat follows links, so a link and the folder it points to get the same identity.
    if (::stat(Encoded(folder).c_str(), &info) != 0) return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace fendrel
