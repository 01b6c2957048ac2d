#include "filelist/AddFolder.h"

#include <QFile>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/Locations.h"
#include "engine/Paths.h"
#include "filelist/RemoveDoubleBackslashes.h"

namespace fendrel {

namespace {

const QChar kSeparator = QChar::fromLatin1(kFolderSeparator);

// Steps of GetSubDirectories2016 that can be reported.
constexpr int kStepFolderAttributes = 110;
constexpr int kStepSubFolderAttributes = 134;

// Steps of the adding of a tree's files (numbers of the "Add All File(s) In Folder" routine).
constexpr int kStepMakeFolderList = 118;
constexpr int kStepWalk = 120;
constexpr int kStepGetFiles = 126;
constexpr int kStepFileAttributes = 136;
constexpr int kStepAppend = 138;

bool TooLong(const QString& path) { return QFile::encodeName(path).size() >= FileSystem::kPathLimit; }

// Hidden system folders and hidden system links are neither listed nor kept.
bool IsHiddenSystemFolder(int bits) {
    const int hiddenSystemFolder = attribute::kDirectory | attribute::kSystem | attribute::kHidden;
    return bits == hiddenSystemFolder || bits == (hiddenSystemFolder | attribute::kReparsePoint);
}

// Permission denied or path not found: the failures that drop a folder from the walk.
bool DropsFolder(const std::exception& failure) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&failure);
    if (systemError == nullptr) return false;
    const std::error_condition condition = systemError->code().default_error_condition();
    return condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted ||
           condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory;
}

}  // namespace

AddFolder::AddFolder(const FileSystem& fileSystem, ErrorReport& report, std::function<bool()> pumpEvents)
    : fileSystem_(fileSystem), report_(report), pumpEvents_(std::move(pumpEvents)) {}

bool AddFolder::PumpEvents() {
    if (!stopped_ && !pumpEvents_()) stopped_ = true;
    return !stopped_;
}

void AddFolder::GetSubDirectories2016(QStringList& folders, bool recurse) {
    if (depth_ == 0) {
        entered_.clear();
        for (const QString& folder : folders) {
            if (auto identity = fileSystem_.Identity(folder)) entered_.insert(*identity);
        }
    }
    ++depth_;
    Walk(folders, recurse);
    --depth_;
}

void AddFolder::Walk(QStringList& folders, bool recurse) {
    Steps steps(report_, location::kGetSubDirectories);
    QStringList below;
    // Failures are reported until the first folder passes the attribute test; after that a folder
    // that fails is dropped silently when it is unreadable or gone, and kept otherwise.
    bool silent = false;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString folder = folders[i];
        try {
            if (!fileSystem_.FolderExists(folder)) continue;
            if (TooLong(folder)) continue;
            if (!PumpEvents()) return;
            bool skip = false;
            auto test = [&] {
                skip =
                    !fileSystem_.IsRootFolder(folder) && IsHiddenSystemFolder(fileSystem_.Attributes(folder));
            };
            if (silent) {
                test();
            } else if (!steps.Run(kStepFolderAttributes, test)) {
                continue;  // a failed test runs its branch: the next entry
            }
            if (skip) continue;
            silent = true;
            for (const QString& name : fileSystem_.SubFolderNames(folder)) {
                if (!PumpEvents()) return;
                if (AcceptsSubFolder(folder, name)) below.append(folder + name + kSeparator);
            }
        } catch (const std::exception& failure) {
            if (DropsFolder(failure)) {
                const qsizetype at = folders.indexOf(folder);
                folders.removeAt(at);
                if (at <= i) --i;
            }
        }
    }

    if (recurse && !below.isEmpty()) GetSubDirectories2016(below, true);

    for (const QString& folder : std::as_const(below)) {
        if (!fileSystem_.FolderExists(folder)) continue;
        if (!PumpEvents()) return;
        bool keep = true;
        steps.Run(kStepSubFolderAttributes, [&] {
            keep = fileSystem_.IsRootFolder(folder) || !IsHiddenSystemFolder(fileSystem_.Attributes(folder));
        });
        if (keep) folders.append(folder);
    }
}

bool AddFolder::AcceptsSubFolder(const QString& parent, const QString& name) {
    if (TooLong(name) || HasBadCharacters(name) || name.contains(u'?')) return false;
    if (name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    // A folder already entered (through a link, or a link back up the tree) is not entered again.
    if (auto identity = fileSystem_.Identity(parent + name)) return entered_.insert(*identity).second;
    return true;
}

QStringList AddFolder::GetFilesInFolder(QString folder, const QString& pattern) const {
    return GetFilesInFolder(fileSystem_, std::move(folder), pattern);
}

QStringList AddFolder::GetFilesInFolder(const FileSystem& fileSystem, QString folder,
                                        const QString& pattern) {
    if (!folder.endsWith(kSeparator)) folder += kSeparator;
    QStringList names;
    for (const QString& name : fileSystem.FileNames(folder, pattern)) {
        if (DoesFileExist(fileSystem, folder + name)) names.append(name);
    }
    return names;
}

bool AddFolder::DoesFileExist(const QString& path) const { return DoesFileExist(fileSystem_, path); }

bool AddFolder::DoesFileExist(const FileSystem& fileSystem, const QString& path) {
    try {
        return fileSystem.IsFile(path);
    } catch (...) {
        return false;
    }
}

bool AddFolder::HasBadCharacters(const QString& name) {
    for (QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 32 || (code >= 127 && code <= 159) || code == u'?' || c == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

void AddFolder::AddFilesOfTree(const QString& folder, const QString& pattern, Steps& steps,
                               const std::function<void(const QString&)>& append) {
    QStringList folders;
    steps.Run(kStepMakeFolderList, [&] { folders = {folder + kSeparator}; });
    steps.Run(kStepWalk, [&] { GetSubDirectories2016(folders, true); });
    if (stopped_) return;
    const int hiddenArchive = attribute::kHidden | attribute::kArchive;
    for (const QString& entry : std::as_const(folders)) {
        if (!PumpEvents()) return;
        const QString folderPath = entry.chopped(1);
        QStringList names;  // stays empty when the folder cannot be listed
        steps.Run(kStepGetFiles, [&] { names = GetFilesInFolder(folderPath, pattern); });
        for (const QString& name : std::as_const(names)) {
            if (name.startsWith(u'~')) continue;  // temporary and lock files
            const QString path = folderPath + kSeparator + name;
            if (!DoesFileExist(path)) continue;
            bool hiddenFile = true;  // a failed test runs its branch: the file is skipped
            steps.Run(kStepFileAttributes,
                      [&] { hiddenFile = fileSystem_.Attributes(path) == hiddenArchive; });
            if (hiddenFile) continue;
            steps.Run(kStepAppend, [&] { append(RemoveDoubleBackslashes(path)); });
        }
    }
}

}  // namespace fendrel
