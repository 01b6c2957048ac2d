/*
 * Tests how the window records the files of the program folder's Samples folder at start-up and
 * loads them from button 5. Each test gets a fresh temporary program folder and an empty settings
 * file. Forms are built over the shared FakeDialogs and FakeShell, so the dialogs shown and the
 * addresses opened can be checked afterwards. The record is read back by unscrambling the
 * "Snapshot" setting with the sample key.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeDialogs.h"
#include "FakeShell.h"
#include "TempHome.h"
#include "app/Form1.h"
#include "app/SampleFiles.h"
#include "app/ScrambleText.h"
#include "app/SettingsStore.h"
#include "filelist/FileListView.h"

using fendrel::Form1;
using fendrel::SampleFiles;
using fendrel::SettingsStore;

// The sample files in the real window: recorded at start-up, loaded by "Load Sample/Example Files".
class Form1SamplesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> programFolder_;
    FakeDialogs dialogs_;
    FakeShell shell_;

    QString SamplePath(const QString& name) const { return programFolder_->path() + "/Samples/" + name; }

    void WriteSample(const QString& name) {
        QFile file(SamplePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Region,Sales\r\nNorth,120\r\n");
    }

    // Each call builds and loads a new window over the same store, like a later start of the
    // program; the returned window may be dropped at once.
    std::unique_ptr<Form1> StartForm(SettingsStore& store) {
        // A draw of 0.5 never opens the web site.
        auto form =
            std::make_unique<Form1>(store, dialogs_, shell_, programFolder_->path(), [] { return 0.5; });
        form->Form_Load();
        return form;
    }

    // The recorded sample paths, in the order recorded; "<absent>" when nothing is recorded.
    static QStringList Recorded(const SettingsStore& store) {
        // The "<absent>" default tells a missing setting apart from one stored as empty.
        const QString stored = store.GetSetting("Snapshot", "<absent>");
        if (stored == "<absent>") return {stored};
        const std::string plain =
            fendrel::UnscrambleText(stored.toLatin1().toStdString(), SampleFiles::kScrambleKey);
        // Unscrambled text that is empty means an empty record, not one empty path; otherwise the
        // paths are joined by "|".
        return plain.empty() ? QStringList() : QString::fromStdString(plain).split('|');
    }

    static QStringList Rows(const Form1& form) {
        QStringList rows;
        for (int row = 1; row <= form.ListView1()->ItemCount(); ++row)
            rows << form.ListView1()->ItemText(row);
        // Sorted because the tests check which rows exist, not their order.
        rows.sort();
        return rows;
    }

    int Count(const QString& kind) const {
        int count = 0;
        for (const auto& shown : dialogs_.shown) count += shown.kind == kind ? 1 : 0;
        return count;
    }

  private slots:
    void init() {
        // Removing the settings file makes each test start from an empty store.
        QFile::remove(SettingsStore().FileName());
        programFolder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(programFolder_->path() + "/Samples"));
        // The fakes are reset by assignment because these members are reused across tests.
        dialogs_ = FakeDialogs();
        shell_ = FakeShell();
    }

    void firstStartRecordsTheSamplesAndLaterStartsKeepThem() {
        WriteSample("a.csv");
        WriteSample("b.csv");
        SettingsStore store;
        StartForm(store);
        QStringList recorded = Recorded(store);
        recorded.sort();
        // Sorted before comparing because only the set of recorded paths is checked.
        QCOMPARE(recorded, QStringList({SamplePath("a.csv"), SamplePath("b.csv")}));

        WriteSample("c.csv");
        StartForm(store);
        // c.csv, written after the first start, is not added to an existing record, which stays at
        // two paths.
        QCOMPARE(Recorded(store).size(), 2);
        QCOMPARE(Count("warning"), 0);
    }

    void startsWithoutSamplesKeepLookingForThem() {
        SettingsStore store;
        StartForm(store);
        QCOMPARE(Recorded(store), QStringList());
        // A start without samples stores an empty record, yet the next start still looks and
        // records late.csv.
        QCOMPARE(store.GetSetting("Snapshot", "<absent>"), QString(""));

        WriteSample("late.csv");
        StartForm(store);
        QCOMPARE(Recorded(store), QStringList({SamplePath("late.csv")}));
    }

    void theButtonAddsTheSamplesOnceAndAsksEveryTime() {
        WriteSample("a.csv");
        WriteSample("b.csv");
        SettingsStore store;
        auto form = StartForm(store);
        dialogs_.yesNoAnswer = true;

        // Button 5 is the samples button; with yesNoAnswer true, the question is answered Yes.
        QTest::mouseClick(form->PushButton(5), Qt::LeftButton);
        QCOMPARE(Rows(*form), QStringList({SamplePath("a.csv"), SamplePath("b.csv")}));
        QCOMPARE(dialogs_.shown.size(), 1);
        QCOMPARE(dialogs_.shown[0].kind, QString("question"));
        QCOMPARE(dialogs_.shown[0].text, QString(SampleFiles::kOpenFolderQuestion));
        QCOMPARE(dialogs_.shown[0].title, QString("Fendrel"));
        // A Yes opens the Samples folder, with its trailing separator, through the shell.
        QCOMPARE(shell_.opened, QList<QUrl>({QUrl::fromLocalFile(programFolder_->path() + "/Samples/")}));

        dialogs_.yesNoAnswer = false;
        // The second click, answered No, adds no duplicate rows and opens nothing, but it still
        // asks.
        QTest::mouseClick(form->PushButton(5), Qt::LeftButton);
        QCOMPARE(form->ListView1()->ItemCount(), 2);
        QCOMPARE(Count("question"), 2);
        QCOMPARE(shell_.opened.size(), 1);
        QCOMPARE(Count("warning"), 0);
    }

    void aDeletedSampleIsSkipped() {
        WriteSample("a.csv");
        WriteSample("gone.csv");
        SettingsStore store;
        auto form = StartForm(store);
        // The sample is removed after it was recorded, so loading meets a path that no longer
        // exists and drops it without a warning.
        QVERIFY(QFile::remove(SamplePath("gone.csv")));
        QTest::mouseClick(form->PushButton(5), Qt::LeftButton);
        QCOMPARE(Rows(*form), QStringList({SamplePath("a.csv")}));
        QCOMPARE(Count("warning"), 0);
    }
};

FENDREL_TEST_MAIN(Form1SamplesTest)
#include "Form1SamplesTest.moc"
