/*
 * Drives the file list inside the real Form1 window: removal, Clear List, drag reordering that
 * feeds the split job, adding files by dialog, scanning a folder tree for an extension, and drops.
 * Before each test, init builds a fresh temporary folder, settings store, fake dialogs and fake
 * shell, loads the form, swaps in WatchedFileSystem and shows the window. cleanup destroys the
 * form before the store and folder it was built on. Dialog answers are set on FakeDialogs before a
 * button click, and what each dialog showed is read back by kind.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>
#include <system_error>

#include "../app/FakeDialogs.h"
#include "../app/FakeShell.h"
#include "../app/TempHome.h"
#include "app/ApplicationTitle.h"
#include "app/Form1.h"
#include "app/SettingsStore.h"
#include "engine/Locations.h"
#include "filelist/AddFilesByDialog.h"
#include "filelist/FileListView.h"
#include "filelist/RemoveDoubleBackslashes.h"
#include "options/OptionsPanel.h"
#include "platform/PosixFileSystem.h"

using fendrel::FileListView;
using fendrel::Form1;

namespace {

// The real file system that notes whether the window was busy while folders were listed, and can fail
// for chosen paths as an unreadable or vanished one would (the tests run as root).
class WatchedFileSystem : public fendrel::PosixFileSystem {
  public:
    // Set in init to ask the form whether it is busy; each folder listing appends that answer to
    // busyWhileListing.
    std::function<bool()> isBusy;
    // Declared mutable because SubFolderNames is const yet must record.
    mutable QList<bool> busyWhileListing;
    // The one path whose Attributes call throws a std::system_error with EIO; init clears it
    // before each test.
    QString failingAttributes;

    QStringList SubFolderNames(const QString& folder) const override {
        // Records only once isBusy has been set.
        if (isBusy) busyWhileListing.append(isBusy());
        return PosixFileSystem::SubFolderNames(folder);
    }
    int Attributes(const QString& path) const override {
        if (path == failingAttributes) throw std::system_error(EIO, std::generic_category(), "attributes");
        return PosixFileSystem::Attributes(path);
    }
};

}  // namespace

// The file list on the real window: removal, Clear List, reordering, adding by dialog, the folder
// scan and drops, with dialogs answered here and files in temporary folders.
class Form1FileListTest : public QObject {
    Q_OBJECT

  private:
    // A new temporary folder for each test, which the form also receives as the folder where
    // drag.ico is looked for.
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<fendrel::SettingsStore> store_;
    std::unique_ptr<FakeDialogs> dialogs_;
    std::unique_ptr<FakeShell> shell_;
    WatchedFileSystem fileSystem_;
    std::unique_ptr<Form1> form_;

    FileListView& List() { return *form_->ListView1(); }
    QWidget* Rows() { return List().viewport(); }
    QPoint At(int row) { return List().visualItemRect(List().ItemAt(row)).center(); }
    QStringList Texts() {
        QStringList texts;
        for (int row = 1; row <= List().ItemCount(); ++row) texts << List().ItemText(row);
        return texts;
    }
    void Fill(const QStringList& texts) {
        for (const QString& text : texts) List().AddItem(text);
    }
    QStringList Shown(const QString& kind) const { return dialogs_->ShownTexts(kind); }
    // Paths live under a tree subfolder, and Path("") ends with a separator, which the folder
    // tests chop off.
    QString Path(const QString& relative) const {
        return temp_->path() + QStringLiteral("/tree/") + relative;
    }
    void MakeFile(const QString& relative) {
        QVERIFY(QDir().mkpath(QFileInfo(Path(relative)).path()));
        QFile file(Path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a,b\n1,2\n");
    }
    // Rows from the folder scan are expected in the form RemoveDoubleBackslashes gives, while
    // dropped files are expected exactly as Path returns them.
    QString Row(const QString& relative) const { return fendrel::RemoveDoubleBackslashes(Path(relative)); }
    void Drop(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        // HandOnDrop passes its paths on later, so processEvents lets the form add them before the
        // test reads the rows.
        QVERIFY(List().HandOnDrop(&data));
        QCoreApplication::processEvents();
    }

  private slots:
    void init() {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
        // Deletes any settings file left by an earlier test before the new store reads it, so
        // stored folders and extensions start unset.
        QFile::remove(fendrel::SettingsStore().FileName());
        store_ = std::make_unique<fendrel::SettingsStore>();
        dialogs_ = std::make_unique<FakeDialogs>();
        shell_ = std::make_unique<FakeShell>();
        form_ = std::make_unique<Form1>(*store_, *dialogs_, *shell_, temp_->path(), [] { return 0.99; });
        form_->Form_Load();
        // The file system is swapped in after Form_Load, and the busy probe and records are reset
        // after that, so only the test's own actions are recorded.
        form_->SetFileSystem(fileSystem_);
        fileSystem_.isBusy = [this] { return form_->IsBusy(); };
        fileSystem_.busyWhileListing.clear();
        fileSystem_.failingAttributes.clear();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Forgets dialogs shown while loading and showing, so Shown and shown.last() see only the
        // test's own dialogs.
        dialogs_->shown.clear();
    }
    void cleanup() {
        // The form goes first because it was built on the store and folder released after it.
        form_.reset();
        store_.reset();
        temp_.reset();
    }

    // A double-click removes the selected row and Backspace does nothing. While SetBusy(true)
    // holds, neither Delete nor a double-click removes, and Shift+Delete works once busy is
    // cleared.
    void DoubleClickAndDeleteRemoveTheSelectedRowButNotWhileBusy() {
        Fill({"a", "b", "c"});
        List().setCurrentItem(List().ItemAt(2));
        QTest::mouseDClick(Rows(), Qt::LeftButton, {}, At(2));
        QCOMPARE(Texts(), (QStringList{"a", "c"}));
        List().setCurrentItem(List().ItemAt(1));
        QTest::keyClick(&List(), Qt::Key_Backspace);
        QCOMPARE(List().ItemCount(), 2);

        form_->SetBusy(true);
        QTest::keyClick(&List(), Qt::Key_Delete);
        QTest::mouseDClick(Rows(), Qt::LeftButton, {}, At(1));
        QCOMPARE(List().ItemCount(), 2);
        form_->SetBusy(false);
        QTest::keyClick(&List(), Qt::Key_Delete, Qt::ShiftModifier);
        // Only "c" remains because row 1, "a", was still selected when Shift+Delete was pressed.
        QCOMPARE(Texts(), QStringList{"c"});
    }

    void ClearListEmptiesTheListUnlessBusy() {
        Fill({"a", "b"});
        form_->SetBusy(true);
        form_->PushButton(3)->click();
        QCOMPARE(List().ItemCount(), 2);
        form_->SetBusy(false);
        // The click empties the list, and no dialog is shown either way.
        form_->PushButton(3)->click();
        QCOMPARE(List().ItemCount(), 0);
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Dragging row 1 straight to row 3 swaps those two rows, and Start Splitting then reads the
    // rows in their new order.
    void DraggingReordersAndStartSplittingReadsTheNewOrder() {
        Fill({"/missing/first.csv", "/missing/second.csv", "/missing/third.csv"});
        QTest::mousePress(Rows(), Qt::LeftButton, {}, At(1));
        QTest::mouseMove(Rows(), At(3));
        QTest::mouseRelease(Rows(), Qt::LeftButton, {}, At(3));
        QCOMPARE(Texts(), (QStringList{"/missing/third.csv", "/missing/second.csv", "/missing/first.csv"}));
        QCOMPARE(List().SelectedRow(), 3);

        // Every row fails to open; the reports come in the order in which the job read the rows.
        form_->Panel()->Text(7)->setText(temp_->path());
        form_->PushButton2_Click();
        const QStringList warnings = Shown("warning");
        // At least three warnings are expected, one per missing row; only the first and last are
        // checked, so other warnings may sit between them.
        QVERIFY(warnings.size() >= 3);
        QVERIFY(warnings[0].contains("third.csv"));
        QVERIFY(warnings.last().contains("first.csv"));
    }

    void ARowClickShowsTheDragPointerFromTheProgramFolder() {
        Fill({"a", "b"});
        QTest::mousePress(Rows(), Qt::LeftButton, {}, At(1));  // no "drag.ico": the pointer stays usable
        QTest::mouseRelease(Rows(), Qt::LeftButton, {}, At(1));
        QCOMPARE(List().cursor().shape(), Qt::ArrowCursor);

        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        // Once a readable drag.ico exists in the form's folder, the next row press shows it as a
        // bitmap pointer.
        QVERIFY(picture.save(temp_->filePath("drag.ico"), "ICO"));
        QTest::mousePress(Rows(), Qt::LeftButton, {}, At(2));
        QCOMPARE(List().cursor().shape(), Qt::BitmapCursor);
        QTest::mouseRelease(Rows(), Qt::LeftButton, {}, At(2));
        QCOMPARE(List().cursor().shape(), Qt::ArrowCursor);
    }

    // Each dialog answer is appended in its given order, repeats and non-csv files included, and
    // an empty answer adds nothing and shows no message.
    void AddingByDialog() {
        dialogs_->filesAnswer = {"/data/one.csv"};
        form_->PushButton(1)->click();
        QCOMPARE(dialogs_->shown.last().title,
                 QStringLiteral("Add File(s) - Use Ctrl & Shift to select multiple files"));
        QCOMPARE(dialogs_->fileFilters, (QStringList{"CSV Files (*.csv)", "All Files (*.*)"}));
        form_->PushButton(1)->click();  // the same file again gives a second row
        dialogs_->filesAnswer = {"/data/b.csv", "/data/a.txt"};
        form_->PushButton(1)->click();
        dialogs_->filesAnswer = {};
        form_->PushButton(1)->click();  // cancelled
        QCOMPARE(Texts(), (QStringList{"/data/one.csv", "/data/one.csv", "/data/b.csv", "/data/a.txt"}));
        QVERIFY(Shown("message").isEmpty());
    }

    void ASelectionOverTheLimitAddsNothing() {
        // 1,000 names of 29 characters and a separator each, after the folder: just over 30,000.
        QStringList chosen;
        for (int i = 0; i < 1000; ++i)
            chosen << QStringLiteral("/data/%1.csv").arg(i, 25, 10, QLatin1Char('0'));
        QVERIFY(fendrel::AddFilesByDialog::JoinedSelectionLength(chosen) > 30000);
        dialogs_->filesAnswer = chosen;
        form_->PushButton(1)->click();
        // Over the limit, the whole selection is refused rather than trimmed, and a message titled
        // with the application title explains why.
        QCOMPARE(List().ItemCount(), 0);
        QCOMPARE(
            Shown("message"),
            QStringList{
                "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button."});
        QCOMPARE(dialogs_->shown.last().title, fendrel::ApplicationTitle());

        chosen.resize(900);
        dialogs_->filesAnswer = chosen;
        form_->PushButton(1)->click();
        // After the resize to 900 names, the whole selection is added.
        QCOMPARE(List().ItemCount(), 900);
    }

    // Add All asks for an extension, then a folder, and adds matching files from the whole tree:
    // c.CSV matches despite its case, b.txt does not, and ~lock.csv is skipped.
    void AddAllFilesInFolderScansTheTreeForTheExtension() {
        MakeFile("a.csv");
        MakeFile("b.txt");
        MakeFile("sub/c.CSV");
        MakeFile("sub/~lock.csv");
        dialogs_->textAnswer = "csv";
        // chopped(1) drops the trailing separator from Path("").
        dialogs_->folderAnswer = Path("").chopped(1);
        form_->PushButton(4)->click();

        QCOMPARE(Texts(), (QStringList{Row("a.csv"), Row("sub/c.CSV")}));
        QCOMPARE(Shown("text"), QStringList{"Enter file extension to load:\r\r(* for all files, txt for all "
                                            "txt files, doc for all doc files, etc.)"});
        QCOMPARE(dialogs_->shown[0].title, fendrel::ApplicationTitle());
        QCOMPARE(dialogs_->textDefaults, QStringList{"csv"});
        QCOMPARE(Shown("folder"), QStringList{"Please select folder:"});
        // Both answers are stored as settings for the next run.
        QCOMPARE(store_->GetSetting("LastFolder", "<none>"), Path("").chopped(1));
        QCOMPARE(store_->GetSetting("Extension", "<none>"), QStringLiteral("csv"));
        // Busy from the folder choice to the end, served at every folder.
        QVERIFY(!fileSystem_.busyWhileListing.isEmpty());
        QVERIFY(!fileSystem_.busyWhileListing.contains(false));
        // The mouse pointer is back to the default once the scan ends.
        QCOMPARE(form_->MousePointer(), Form1::kDefaultPointer);

        // The stored answer is the next default; the same folder again adds its files again.
        dialogs_->textAnswer = "*";
        form_->PushButton(4)->click();
        // The prompt's default is the csv stored by the first run.
        QCOMPARE(dialogs_->textDefaults.last(), QStringLiteral("csv"));
        // The 3 new rows are a.csv, b.txt and sub/c.CSV, with ~lock.csv still skipped, on top of
        // the first run's 2.
        QCOMPARE(List().ItemCount(), 2 + 3);
    }

    // An empty extension stops before the folder dialog and saves nothing. An empty folder answer
    // still saves the extension, leaves LastFolder unchanged after it served as the folder
    // dialog's start, and adds nothing.
    void CancellingThePromptOrTheFolderChoice() {
        store_->SaveSetting("LastFolder", "/somewhere");
        dialogs_->textAnswer = "";
        form_->PushButton(4)->click();
        QVERIFY(Shown("folder").isEmpty());
        QCOMPARE(store_->GetSetting("Extension", "<none>"), QStringLiteral("<none>"));

        dialogs_->textAnswer = "txt";
        dialogs_->folderAnswer = "";
        form_->PushButton(4)->click();
        QCOMPARE(store_->GetSetting("Extension", "<none>"), QStringLiteral("txt"));
        QCOMPARE(store_->GetSetting("LastFolder", "<none>"), QStringLiteral("/somewhere"));
        QCOMPARE(dialogs_->folderStarts, QStringList{"/somewhere"});
        QCOMPARE(List().ItemCount(), 0);
        QCOMPARE(form_->MousePointer(), Form1::kDefaultPointer);
    }

    // Dropped files are added as given, even hidden or ~ named ones, while a dropped folder is
    // scanned and its ~ files are skipped; the rows follow the drop order.
    void DroppedFilesAndFoldersAreAddedInOrder() {
        MakeFile("folder/x.csv");
        MakeFile("folder/~x.csv");
        MakeFile("folder/deeper/y");
        MakeFile(".hidden");
        MakeFile("~plain.doc");
        Drop({Path(".hidden"), Path("~plain.doc"), Path("folder")});
        QCOMPARE(Texts(), (QStringList{Path(".hidden"), Path("~plain.doc"), Row("folder/x.csv"),
                                       Row("folder/deeper/y")}));

        // The same folder in a second drop adds its files again.
        Drop({Path("folder")});
        // The second drop adds x.csv and y again, so 4 rows become 6.
        QCOMPARE(List().ItemCount(), 6);
        QVERIFY(Shown("warning").isEmpty());
    }

    // Plain text is refused, so nothing is added even after the event loop runs.
    void TextIsNoDrop() {
        QMimeData text;
        text.setText(Path("a.csv"));
        QVERIFY(!List().HandOnDrop(&text));
        QCoreApplication::processEvents();
        QCOMPARE(List().ItemCount(), 0);
    }

    // A path whose attributes cannot be read yields a single warning naming the drop location, and
    // the remaining paths are still added.
    void AFailingDroppedPathIsReportedAndTheDropGoesOn() {
        MakeFile("folder/x.csv");
        MakeFile("after.csv");
        fileSystem_.failingAttributes = Path("folder");
        Drop({Path("folder"), Path("after.csv")});
        QCOMPARE(Texts(), QStringList{Path("after.csv")});
        QCOMPARE(Shown("warning").size(), 1);
        QVERIFY(Shown("warning")[0].contains(fendrel::location::kDropFiles));
    }
};

FENDREL_TEST_MAIN(Form1FileListTest)
#include "Form1FileListTest.moc"
