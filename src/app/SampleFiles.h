#pragma once

#include <QString>
#include <QStringList>

#include "platform/PosixFileSystem.h"

namespace fendrel {

class Dialogs;
class FileListView;
class SettingsStore;
class Shell;

// The sample input files that come with the program in its folder "Samples". Their full paths are
// recorded once, scrambled, under the setting "Snapshot"; "Load Sample/Example Files" adds the
// recorded files that still exist to the file list and offers to open the samples folder.
class SampleFiles {
  public:
    static constexpr const char* kScrambleKey = "lanterns";
    static constexpr const char* kSnapshotKey = "Snapshot";
    static constexpr const char* kOpenFolderQuestion =
        "Would you like this software to open the folder where these sample files are stored (so that you "
        "can view them before working with them)?";

    // programFolder: the folder that holds the program (QCoreApplication::applicationDirPath()).
    SampleFiles(SettingsStore& store, Dialogs& dialogs, Shell& shell, const QString& programFolder);

    // Records the full paths of the files now in the samples folder, in listing order, joined by
    // "|" and scrambled, under "Snapshot". A missing samples folder records the empty text.
    void SaveSamplesSnapshot();
    // One of the start-up steps: records the list when "Snapshot" is empty (first start, or no
    // sample was found last time).
    void SaveSamplesSnapshotWhenEmpty();
    // Appends every recorded sample that exists and is not yet in the list, then asks whether to open
    // the samples folder (every time) and opens it on Yes. The question's title is the application
    // title (ApplicationTitle()).
    void LoadSampleFiles(FileListView& list);

    // The samples folder with a trailing separator, as it is opened and as recorded paths begin.
    QString SamplesFolder() const;

  private:
    SettingsStore& store_;
    Dialogs& dialogs_;
    Shell& shell_;
    PosixFileSystem fileSystem_;
    QString samplesFolder_;  // without a trailing separator
};

}  // namespace fendrel
