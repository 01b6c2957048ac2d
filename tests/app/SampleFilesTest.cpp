/*
 * Checks how the sample files beside the program are recorded once and later loaded into a file
 * list. Each test builds a program folder with a Samples folder inside a temporary directory,
 * deletes the settings file first, and builds SampleFiles from a real SettingsStore plus fake
 * dialogs and a fake shell that record what was shown or opened. A save call records the list
 * first. LoadSampleFiles then adds the recorded paths that still exist, asks whether to open the
 * samples folder, and opens it when the answer is Yes. Recorded reads the stored list back from
 * disk and unscrambles it.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeDialogs.h"
#include "FakeShell.h"
#include "TempHome.h"
#include "app/ApplicationTitle.h"
#include "app/SampleFiles.h"
#include "app/ScrambleText.h"
#include "app/SettingsStore.h"
#include "filelist/FileListView.h"

using fendrel::FileListView;
using fendrel::SampleFiles;
using fendrel::SettingsStore;

// A program folder in a temporary folder, with its samples folder, a fresh store and fake dialogs.
class SampleFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    // Tests may point this elsewhere before calling Samples, because SamplePath and every new
    // SampleFiles read it at the time of the call.
    QString programFolder_;
    FakeDialogs dialogs_;
    FakeShell shell_;

    // Plain concatenation with no trailing slash, so the results match the paths the tests expect
    // back from the store and the list.
    QString SamplePath(const QString& name) const { return programFolder_ + "/Samples/" + name; }

    // Every sample has the same short two-line text; only the name varies between tests.
    void WriteSample(const QString& name) {
        QFile file(SamplePath(name));
        // QVERIFY returns from this helper only, so a failed open ends the write but not the
        // calling test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,City\r\nAda,Leeds\r\n");
    }

    // A fresh SampleFiles on each call behaves like a new program start over the same store,
    // dialogs and shell.
    SampleFiles Samples(SettingsStore& store) { return SampleFiles(store, dialogs_, shell_, programFolder_); }

    // The recorded list in plain text.
    static QString Recorded() {
        // A new SettingsStore reads what reached the file. The "<absent>" default makes a missing
        // key visibly different from an empty list.
        const QString stored = SettingsStore().GetSetting(SampleFiles::kSnapshotKey, "<absent>");
        // toLatin1 turns each stored character into one byte before unscrambling with the same key
        // the scrambler is expected to use.
        const std::string plain = fendrel::UnscrambleText(stored.toLatin1().toStdString(), "lanterns");
        return QString::fromStdString(plain);
    }

    static QStringList Rows(const FileListView& list) {
        QStringList rows;
        // FileListView rows are counted from 1, so the loop runs from 1 to ItemCount inclusive.
        for (int row = 1; row <= list.ItemCount(); ++row) rows << list.ItemText(row);
        return rows;
    }

    int Questions() const {
        int count = 0;
        for (const auto& shown : dialogs_.shown) {
            if (shown.kind == "question") {
                // Returning -1 on any wrong question text or title makes every later count
                // comparison fail, not just the one for that dialog.
                if (shown.text != SampleFiles::kOpenFolderQuestion) return -1;
                if (shown.title != fendrel::ApplicationTitle()) return -1;
                ++count;
            }
        }
        return count;
    }

  private slots:
    void init() {
        // Deleting the store file gives each test an empty store, so earlier tests cannot leave a
        // snapshot behind.
        QFile::remove(SettingsStore().FileName());
        root_ = std::make_unique<QTemporaryDir>();
        programFolder_ = root_->path() + "/program";
        QVERIFY(QDir().mkpath(programFolder_ + "/Samples"));
        // Replacing the fakes clears the recorded dialogs, the Yes/No answer and the opened URLs
        // between tests.
        dialogs_ = FakeDialogs();
        shell_ = FakeShell();
    }

    void firstStartRecordsTheListAndLaterStartsKeepIt() {
        WriteSample("a.csv");
        WriteSample(".hidden.csv");
        // A subfolder and a dot-file sit next to a normal file. The expected set below shows that
        // folders are left out and hidden files are kept.
        QVERIFY(QDir().mkpath(SamplePath("not-a-file")));
        SettingsStore store;
        Samples(store).SaveSamplesSnapshotWhenEmpty();

        // The full paths joined by "|", in listing order, with no "|" at the end; one stored
        // character for each plain one.
        const QString recorded = Recorded();
        const QStringList paths = recorded.split('|');
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()),
                 QSet<QString>({SamplePath("a.csv"), SamplePath(".hidden.csv")}));
        // The lowercase key "snapshot" finds the value saved as "Snapshot", because keys differ
        // only in case.
        QCOMPARE(store.GetSetting("snapshot", "").size(), recorded.size());

        WriteSample("added-later.csv");
        Samples(store).SaveSamplesSnapshotWhenEmpty();
        // Once a non-empty list is stored, a later start leaves it alone, so added-later.csv never
        // appears.
        QCOMPARE(Recorded(), recorded);
    }

    void noSampleRecordsTheEmptyTextAndTriesAgainNextStart() {
        SettingsStore store;
        QVERIFY(QDir(programFolder_ + "/Samples").removeRecursively());
        Samples(store).SaveSamplesSnapshotWhenEmpty();
        // With no Samples folder at all, the empty text is stored rather than the key being left
        // absent.
        QCOMPARE(store.GetSetting("Snapshot", "<absent>"), QString(""));

        QVERIFY(QDir().mkpath(programFolder_ + "/Samples"));
        Samples(store).SaveSamplesSnapshotWhenEmpty();
        // An empty stored list counts as not recorded yet, so each start tries again and the first
        // start that finds a file records it.
        QCOMPARE(store.GetSetting("Snapshot", "<absent>"), QString(""));

        WriteSample("b.csv");
        Samples(store).SaveSamplesSnapshotWhenEmpty();
        QCOMPARE(Recorded(), SamplePath("b.csv"));
    }

    void buttonAddsEachExistingSampleOnceAndAsksEveryTime() {
        for (const char* name : {"a.csv", "b.csv", "c.txt"}) WriteSample(name);
        SettingsStore store;
        SampleFiles samples = Samples(store);
        samples.SaveSamplesSnapshot();
        // b.csv is deleted after recording, so the later load must skip recorded paths that no
        // longer exist.
        QVERIFY(QFile::remove(SamplePath("b.csv")));

        FileListView list;
        list.AddItem(SamplePath("c.txt"));  // already in the list: not added again
        samples.LoadSampleFiles(list);
        QStringList rows = Rows(list);
        // Row 1 is the c.txt added by hand. Only the rows after it are sorted, because the order
        // in which the loader adds them is not fixed.
        std::sort(rows.begin() + 1, rows.end());
        QCOMPARE(rows, QStringList({SamplePath("c.txt"), SamplePath("a.csv")}));
        QCOMPARE(Questions(), 1);
        // The fakes answer No by default, so nothing is opened.
        QVERIFY(shell_.opened.isEmpty());  // answered No

        samples.LoadSampleFiles(list);
        // The second load adds no duplicates, yet it asks the question again.
        QCOMPARE(list.ItemCount(), 2);
        QCOMPARE(Questions(), 2);
    }

    void yesOpensTheSamplesFolder() {
        SettingsStore store;
        dialogs_.yesNoAnswer = true;
        FileListView list;
        Samples(store).LoadSampleFiles(list);
        // The URL ends with a slash after "Samples".
        QCOMPARE(shell_.opened, QList<QUrl>({QUrl::fromLocalFile(programFolder_ + "/Samples/")}));
    }

    void absentSnapshotAddsNothingAndStillAsks() {
        WriteSample("a.csv");
        SettingsStore store;
        FileListView list;
        Samples(store).LoadSampleFiles(list);
        QCOMPARE(list.ItemCount(), 0);
        QCOMPARE(Questions(), 1);
        // Loading never writes a snapshot, even when none exists and a sample file is present.
        QCOMPARE(store.GetSetting("Snapshot", "<absent>"), QString("<absent>"));
    }

    void movedProgramAddsNothingAndOpensTheNewSamplesFolder() {
        WriteSample("a.csv");
        SettingsStore store;
        Samples(store).SaveSamplesSnapshot();
        const QString moved = root_->path() + "/moved";
        // Renaming the program folder makes every recorded path stale. None exists any more, so
        // nothing is added, but the folder that opens is the one under the new location.
        QVERIFY(QDir().rename(programFolder_, moved));
        programFolder_ = moved;

        dialogs_.yesNoAnswer = true;
        FileListView list;
        Samples(store).LoadSampleFiles(list);
        QCOMPARE(list.ItemCount(), 0);
        QCOMPARE(shell_.opened, QList<QUrl>({QUrl::fromLocalFile(moved + "/Samples/")}));
    }

    void longListInADeepFolderComesBack() {
        // Deep program folder and many long names: the list is far longer than 32,767 characters.
        programFolder_ = root_->path() + "/" + QString(60, 'd') + "/" + QString(60, 'e') + "/program";
        QVERIFY(QDir().mkpath(programFolder_ + "/Samples"));
        const int count = 150;
        for (int i = 0; i < count; ++i) {
            // The number is zero-padded to three digits, so 7 becomes "007-nnn…n.csv", 108
            // characters with the 100 n's.
            WriteSample(QString("%1-%2.csv").arg(i, 3, 10, QChar('0')).arg(QString(100, 'n')));
        }
        SettingsStore store;
        Samples(store).SaveSamplesSnapshot();
        // Each path carries two 60-character folders, "/program/Samples/" and a 108-character
        // name, at least 247 characters. With the separators, 150 of them give over 37,000
        // characters.
        QVERIFY(Recorded().size() > 32767);

        FileListView list;
        Samples(store).LoadSampleFiles(list);
        QCOMPARE(list.ItemCount(), count);
    }

    void theSamplesBesideTheProgramAreLoaded() {
        // The build puts the test programs and Samples/ side by side, as it does the window.
        programFolder_ = QCoreApplication::applicationDirPath();
        SettingsStore store;
        Samples(store).SaveSamplesSnapshot();
        FileListView list;
        Samples(store).LoadSampleFiles(list);
        QStringList rows = Rows(list);
        rows.sort();
        QCOMPARE(
            rows,
            QStringList({SamplePath("customers.csv"), SamplePath("hourly-temperatures-wide.csv"),
                         SamplePath("newsletter-issues.txt"), SamplePath("staff-directory-comma-space.csv"),
                         SamplePath("stock-export-semicolon.csv"), SamplePath("support-tickets.txt")}));
    }

    void pathsOutsideLatinOneComeBack() {
        // The folder name and the sample name below contain characters outside Latin-1, and the
        // loaded row must still equal the original path.
        programFolder_ = root_->path() + QString::fromUtf8("/Programme \u00e9t\u00e9 \u0142\u00f3d\u017a");
        QVERIFY(QDir().mkpath(programFolder_ + "/Samples"));
        const QString name = QString::fromUtf8("\u65e5\u672c-kunden.csv");
        WriteSample(name);
        SettingsStore store;
        Samples(store).SaveSamplesSnapshot();
        FileListView list;
        Samples(store).LoadSampleFiles(list);
        QCOMPARE(Rows(list), QStringList({SamplePath(name)}));
    }
};

FENDREL_TEST_MAIN(SampleFilesTest)
#include "SampleFilesTest.moc"
