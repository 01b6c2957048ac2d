/*
 * Adds a folder tree's files to the list. It offers the stored extension, stores the typed answer,
 * then offers a folder picker that opens at the last folder and stores the choice. With both
 * answers it marks the window busy, lets AddFolder walk the tree with the pattern "*." plus the
 * answer, and appends each file found to the list. Every step runs under Steps, so a failing step
 * is reported and the routine goes on with the next one.
 */
#include "filelist/AddAllFilesInFolder.h"

#include "app/SettingsStore.h"
#include "engine/Locations.h"
#include "engine/Steps.h"
#include "filelist/AddFolder.h"

namespace fendrel {

namespace {

const char* const kExtensionKey = "Extension";
const char* const kDefaultExtension = "csv";
const char* const kLastFolderKey = "LastFolder";
const char* const kExtensionPrompt =
    "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all doc files, etc.)";
const char* const kFolderPrompt = "Please select folder:";

}  // namespace

AddAllFilesInFolder::AddAllFilesInFolder(SettingsStore& store, Dialogs& dialogs, ErrorReport& report,
                                         JobUi& ui, const FileSystem& fileSystem, FileListView& list)
    : store_(store), dialogs_(dialogs), report_(report), ui_(ui), fileSystem_(fileSystem), list_(list) {}

void AddAllFilesInFolder::PushButton4_Click(const QString& applicationTitle) {
    Steps steps(report_, location::kAddAllFilesInFolder);
    QString extension;
    steps.Run(100, [&] { extension = store_.GetSetting(kExtensionKey, kDefaultExtension); });
    QString answer;
    steps.Run(102, [&] { answer = dialogs_.AskText(kExtensionPrompt, applicationTitle, extension); });
    // An empty answer, whether cleared, cancelled or left by a failed step 102, ends the routine
    // with nothing stored.
    if (answer.isEmpty()) return;
    // The answer is kept even when no folder is chosen next.
    steps.Run(106, [&] { store_.SaveSetting(kExtensionKey, answer); });

    QString lastFolder;
    steps.Run(108, [&] { lastFolder = store_.GetSetting(kLastFolderKey, QString()); });
    QString folder;
    steps.Run(110, [&] { folder = dialogs_.PickFolder(kFolderPrompt, lastFolder); });
    if (folder.isEmpty()) return;
    steps.Run(114, [&] { store_.SaveSetting(kLastFolderKey, folder); });

    steps.Run(116, [&] { ui_.SetBusy(true); });
    // Each scan has its own walk: a second scan started from the event pump does not disturb this one.
    AddFolder scan(fileSystem_, report_, [this] {
        ui_.PumpEvents();
        // Returning false ends the walk where it is; the files already appended stay in the list.
        return !ui_.StopRequested();
    });
    // An answer of "txt" gives the pattern "*.txt", and "*" gives "*.*".
    scan.AddFilesOfTree(folder, "*." + answer, steps, [this](const QString& path) { list_.AddItem(path); });
    // Also reached after a stopped walk, so the window never stays busy.
    steps.Run(140, [&] { ui_.SetBusy(false); });
}

}  // namespace fendrel
