#include "app/SampleFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <filesystem>

#include "app/ScrambleText.h"
#include "app/SettingsStore.h"
#include "engine/Paths.h"
#include "filelist/FileListView.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

namespace fendrel {

namespace {

constexpr char kListSeparator = '|';

void PumpEvents() { QCoreApplication::processEvents(); }

// The stored value holds one character per scrambled byte (codes 1..255), which the settings file
// keeps exactly.
QString BytesToStored(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string StoredToBytes(const QString& stored) { return stored.toLatin1().toStdString(); }

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> entries;
    if (list.empty()) return entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = list.find(kListSeparator, start);
        entries.push_back(list.substr(start, bar - start));
        if (bar == std::string::npos) return entries;
        start = bar + 1;
    }
}

}  // namespace

SampleFiles::SampleFiles(SettingsStore& store, Dialogs& dialogs, Shell& shell, const QString& programFolder)
    : store_(store),
      dialogs_(dialogs),
      shell_(shell),
      samplesFolder_(QFile::encodeName(programFolder).toStdString() + kFolderSeparator + "Samples") {}

QString SampleFiles::SamplesFolder() const {
    return QFile::decodeName(QByteArray::fromStdString(samplesFolder_ + kFolderSeparator));
}

std::vector<std::string> SampleFiles::ListSampleNames() const {
    // Every file of the folder, hidden ones too, in the order the system lists them; no sub-folders.
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::is_directory(samplesFolder_, error)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(samplesFolder_)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    return names;
}

void SampleFiles::SaveSamplesSnapshot() {
    std::string list;
    for (const std::string& name : ListSampleNames()) {
        if (!list.empty()) list += kListSeparator;
        list += samplesFolder_ + kFolderSeparator + name;
    }
    store_.SaveSetting(kSnapshotKey, BytesToStored(ScrambleText(list, kScrambleKey, PumpEvents)));
}

void SampleFiles::SaveSamplesSnapshotWhenEmpty() {
    if (store_.GetSetting(kSnapshotKey, "").isEmpty()) SaveSamplesSnapshot();
}

void SampleFiles::LoadSampleFiles(FileListView& list) {
    // An absent key reads as the truth value false; its text unscrambles to no existing path.
    const std::string stored = StoredToBytes(store_.GetSetting(kSnapshotKey, "False"));
    for (const std::string& entry : SplitList(UnscrambleText(stored, kScrambleKey, PumpEvents))) {
        const QString row = QFile::decodeName(QByteArray::fromStdString(entry));
        if (FileExists(entry) && !list.ItemExistsInList(row)) list.AddItem(row);
    }
    if (dialogs_.AskYesNo(QString::fromLatin1(kOpenFolderQuestion),
                          QGuiApplication::applicationDisplayName())) {
        shell_.OpenUrl(QUrl::fromLocalFile(SamplesFolder()));
    }
}

}  // namespace fendrel
