/*
 * Adds the files chosen in the file-open dialog to the list. A selection whose joined length
 * exceeds kSelectionLimit is refused with a message, and nothing is added. A single file is added
 * exactly as the dialog returned it. Each file of a larger selection is rebuilt as folder,
 * separator and name, then passed through RemoveDoubleBackslashes.
 */
#include "filelist/AddFilesByDialog.h"

#include "engine/Locations.h"
#include "engine/Paths.h"
#include "engine/Steps.h"
#include "filelist/RemoveDoubleBackslashes.h"

namespace fendrel {

namespace {

const char* const kTitle = "Add File(s) - Use Ctrl & Shift to select multiple files";
const char* const kTooManyFiles =
    "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button.";

const QChar kSeparator = QChar::fromLatin1(kFolderSeparator);

// The folder of a chosen path as the dialog names it (a root keeps its separator) and the name.
QString FolderOf(const QString& path) {
    const qsizetype at = path.lastIndexOf(kSeparator);
    // With no separator (at = -1) the folder is empty. A separator at position 0 is kept as the
    // folder, and any later one is cut off.
    return at <= 0 ? path.left(at + 1) : path.left(at);
}
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(kSeparator) + 1); }

}  // namespace

AddFilesByDialog::AddFilesByDialog(Dialogs& dialogs, ErrorReport& report, FileListView& list)
    : dialogs_(dialogs), report_(report), list_(list) {}

qsizetype AddFilesByDialog::JoinedSelectionLength(const QStringList& paths) {
    if (paths.isEmpty()) return 0;
    // The path, one separator and the terminator: a 20-character path counts 22.
    if (paths.size() == 1) return paths.first().size() + 2;
    // A 10-character folder with names of 5 and 7 characters counts 11 + 6 + 8 + 1 = 26.
    qsizetype length = FolderOf(paths.first()).size() + 1;
    for (const QString& path : paths) length += NameOf(path).size() + 1;
    return length + 1;
}

void AddFilesByDialog::PushButton1_Click(const QString& applicationTitle) {
    Steps steps(report_, location::kAddFiles);
    QStringList chosen;
    const QStringList filters{QStringLiteral("CSV Files (*.csv)"), QStringLiteral("All Files (*.*)")};
    steps.Run(108, [&] { chosen = dialogs_.PickFiles(QString::fromLatin1(kTitle), filters); });
    if (chosen.isEmpty()) return;
    if (JoinedSelectionLength(chosen) > kSelectionLimit) {
        dialogs_.ShowMessage(QString::fromLatin1(kTooManyFiles), applicationTitle);
        return;
    }
    if (chosen.size() == 1) {
        steps.Run(116, [&] { list_.AddItem(chosen.first()); });
        return;
    }
    for (const QString& path : std::as_const(chosen)) {
        // After a root folder, which keeps its own separator, this join writes the separator
        // twice.
        steps.Run(
            120, [&] { list_.AddItem(RemoveDoubleBackslashes(FolderOf(path) + kSeparator + NameOf(path))); });
    }
}

}  // namespace fendrel
