/*
 * Keeps a scrambled list of the sample files found in the program's Samples folder in the settings
 * store, and later adds the ones that still exist to a file list. SaveSamplesSnapshot lists the
 * folder, joins the full paths with '|', scrambles the bytes and stores them as one Latin-1
 * character per byte. LoadSampleFiles reverses those steps in the opposite order: it reads the
 * value, turns the characters back into bytes, unscrambles them, splits on '|' and decodes each
 * path. Both directions share the key, the setting name and the event pump.
 */
#include "app/SampleFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <string>
#include <vector>

#include "app/ApplicationTitle.h"
#include "app/ScrambleText.h"
#include "app/SettingsStore.h"
#include "engine/Paths.h"
#include "filelist/AddFolder.h"
#include "filelist/FileListView.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

namespace fendrel {

namespace {

constexpr char kListSeparator = '|';
// As a QChar it joins the program folder to "Samples" and ends the text that SamplesFolder()
// returns.
const QChar kSeparator = QChar::fromLatin1(kFolderSeparator);

// Handed to the scramble functions, which call it once per byte, so a long list does not freeze
// the window.
void PumpEvents() { QCoreApplication::processEvents(); }

// The stored value holds one character per scrambled byte (codes 1..255), which the settings file
// keeps exactly.
QString BytesToStored(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Undoes BytesToStored: each Latin-1 character becomes one byte again.
std::string StoredToBytes(const QString& stored) { return stored.toLatin1().toStdString(); }

// Splits at every '|' and keeps empty pieces: "a||b" gives "a", "", "b", and "a|" gives "a", "".
// Only an empty list gives no entry.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> entries;
    if (list.empty()) return entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = list.find(kListSeparator, start);
        // When bar is npos, bar - start exceeds what is left of the text, so substr takes the rest
        // of it.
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
      samplesFolder_(programFolder + kSeparator + QStringLiteral("Samples")) {}

QString SampleFiles::SamplesFolder() const { return samplesFolder_ + kSeparator; }

void SampleFiles::SaveSamplesSnapshot() {
    // A missing samples folder records the empty text; one that cannot be listed fails.
    QStringList paths;
    if (fileSystem_.FolderExists(samplesFolder_)) {
        for (const QString& name : AddFolder::GetFilesInFolder(fileSystem_, samplesFolder_, "*.*")) {
            paths.append(SamplesFolder() + name);
        }
    }
    // The paths are joined as Unicode and then encoded with the file-name encoding, so the stored
    // list holds the bytes that the file system uses.
    const std::string list = QFile::encodeName(paths.join(kListSeparator)).toStdString();
    store_.SaveSetting(kSnapshotKey, BytesToStored(ScrambleText(list, kScrambleKey, PumpEvents)));
}

void SampleFiles::SaveSamplesSnapshotWhenEmpty() {
    // A missing key reads as the empty default and is listed anew. A stored list is kept as it is,
    // even if its files have since gone.
    if (store_.GetSetting(kSnapshotKey, "").isEmpty()) SaveSamplesSnapshot();
}

void SampleFiles::LoadSampleFiles(FileListView& list) {
    // An absent key reads as the truth value false; its text unscrambles to no existing path.
    const std::string stored = StoredToBytes(store_.GetSetting(kSnapshotKey, "False"));
    for (const std::string& entry : SplitList(UnscrambleText(stored, kScrambleKey, PumpEvents))) {
        const QString row = QFile::decodeName(QByteArray::fromStdString(entry));
        // entry is checked in its raw bytes, while row, its decoded form, is what the list
        // compares and shows. Entries already listed are skipped, so a second load adds nothing.
        if (FileExists(entry) && !list.ItemExistsInList(row)) list.AddItem(row);
    }
    // The question is asked even when no file was added.
    if (dialogs_.AskYesNo(QString::fromLatin1(kOpenFolderQuestion), ApplicationTitle())) {
        shell_.OpenUrl(QUrl::fromLocalFile(SamplesFolder()));
    }
}

}  // namespace fendrel
