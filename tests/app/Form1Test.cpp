/*
 * Tests the main window end to end. It covers the fixed layout in pixels converted from twips, the
 * tab order, start-up from the settings store, and the once-in-a-hundred web site draw. It also
 * covers skin and pointer files in the program folder, the hover pointer rule, the splitting job
 * with its progress bar and re-entrancy, and the error box text. init gives each test a new
 * temporary program folder, an emptied settings file and new fakes. cleanup destroys them in the
 * reverse order of creation, so the window goes first. The draw the window sees is draw_, read
 * through a lambda.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeDialogs.h"
#include "FakeShell.h"
#include "StoredKeys.h"
#include "TempHome.h"
#include "app/ApplicationTitle.h"
#include "app/CaptionedProgressBar.h"
#include "app/ErrorBox.h"
#include "app/Form1.h"
#include "app/SettingsStore.h"
#include "app/WebSite.h"
#include "engine/Locations.h"
#include "filelist/FileListView.h"
#include "options/OptionButton.h"
#include "options/OptionsPanel.h"

using fendrel::Form1;
using fendrel::SettingsStore;

// The real window over the store in the temporary home, a temporary program folder, dialogs answered
// here and a shell that only records.
class Form1Test : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> programFolder_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<FakeDialogs> dialogs_;
    std::unique_ptr<FakeShell> shell_;
    std::unique_ptr<Form1> form_;
    // Returned by the window's draw function; it is 0.5 unless a test sets it before LoadForm.
    double draw_ = 0.5;

    // Builds the window without Form_Load, for tests that need only the constructed controls.
    void CreateForm() {
        form_ = std::make_unique<Form1>(*store_, *dialogs_, *shell_, programFolder_->path(),
                                        [this] { return draw_; });
    }
    // Construction plus Form_Load, as at a real start.
    void LoadForm() {
        CreateForm();
        form_->Form_Load();
    }

    QString ProgramFile(const QString& name) const { return programFolder_->filePath(name); }

    QStringList Shown(const QString& kind) const {
        QStringList texts;
        for (const auto& shown : dialogs_->shown)
            if (shown.kind == kind) texts.append(shown.text);
        return texts;
    }

    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        // "<missing>" makes an absent file differ from any expected content, including empty
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A pointer file: an icon file whose type says pointer, with the hot spot (3, 4).
    void WritePointerFile(const QString& path) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QVERIFY(image.save(path, "ICO"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Byte 2 is the low byte of the type word; setting it to 2 turns the saved icon into a
        // pointer, as PointerPicture's header check reads it.
        bytes[2] = 2;
        // Bytes 10 to 13 hold the hot spot as two little-endian words, x = 3 and y = 4.
        bytes[10] = 3;
        bytes[11] = 0;
        bytes[12] = 4;
        bytes[13] = 0;
        // Written back over the same bytes, so the file length is unchanged.
        file.seek(0);
        file.write(bytes);
    }

    void MoveOver(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }

  private slots:
    void init() {
        QFile::remove(SettingsStore().FileName());
        programFolder_ = std::make_unique<QTemporaryDir>();
        store_ = std::make_unique<SettingsStore>();
        dialogs_ = std::make_unique<FakeDialogs>();
        shell_ = std::make_unique<FakeShell>();
        draw_ = 0.5;
    }

    void cleanup() {
        // The window goes first, before the store, dialogs and shell it was constructed over.
        form_.reset();
        shell_.reset();
        dialogs_.reset();
        store_.reset();
        programFolder_.reset();
    }

    void windowIsLaidOutInPixelsOfFifteenTwips() {
        CreateForm();
        // The size is fixed: minimum equals maximum, and only a minimise button is offered.
        QCOMPARE(form_->size(), QSize(536, 617));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(Qt::white));

        auto geometry = [&](const char* name) { return form_->findChild<QWidget*>(name)->geometry(); };
        // Pixel values come from twips rounded to the nearest pixel. For example, 8 stands for any
        // twip count from 113 to 127, since (113 + 7) / 15 and (127 + 7) / 15 both give 8.
        QCOMPARE(geometry("ListView1"), QRect(8, 8, 520, 121));
        QCOMPARE(geometry("PushButton1"), QRect(8, 136, 256, 27));
        QCOMPARE(geometry("PushButton4"), QRect(272, 136, 256, 27));
        QCOMPARE(geometry("PushButton3"), QRect(8, 170, 256, 27));
        QCOMPARE(geometry("PushButton5"), QRect(272, 170, 256, 27));
        QCOMPARE(geometry("Frame1"), QRect(8, 200, 520, 233));
        // Text1's rectangle is relative to its container frame, not to the window.
        QCOMPARE(geometry("Text1"), QRect(32, 40, 453, 22));
        QCOMPARE(geometry("Frame2"), QRect(32, 156, 453, 47));
        QCOMPARE(geometry("Text3"), QRect(312, 18, 53, 22));
        QCOMPARE(geometry("Option3"), QRect(16, 208, 145, 17));
        QCOMPARE(geometry("Frame4"), QRect(8, 435, 520, 47));
        QCOMPARE(geometry("PushButton6"), QRect(280, 16, 40, 23));
        QCOMPARE(geometry("Frame5"), QRect(8, 484, 520, 54));
        QCOMPARE(geometry("Text7"), QRect(16, 20, 440, 23));
        QCOMPARE(geometry("PushButton15"), QRect(464, 20, 40, 23));
        QCOMPARE(geometry("PushButton2"), QRect(8, 546, 520, 27));
        QCOMPARE(geometry("ProgressBar1"), QRect(8, 582, 520, 27));
        // Frame2 sits inside Frame1, so its rectangle is measured from Frame1.
        QCOMPARE(form_->findChild<QGroupBox*>("Frame2")->parentWidget()->objectName(), QString("Frame1"));

        QCOMPARE(form_->font().family(), QString("Arial"));
        QCOMPARE(form_->font().pointSizeF(), 9.0);
        QVERIFY(form_->font().bold());
        QCOMPARE(form_->PushButton(2)->font().pointSizeF(), 11.25);
        QCOMPARE(form_->Panel()->PushButton15()->font().pointSizeF(), 11.25);
        QCOMPARE(form_->PushButton(2)->text(), QString("Start Splitting"));
        QCOMPARE(form_->ProgressBar1()->text(), QString("Progress Bar"));
        QCOMPARE(form_->ProgressBar1()->maximum(), 100);
    }

    void tabOrderFollowsTheLayout() {
        CreateForm();
        const QStringList expected = {"ListView1",   "Option1",     "Text1",   "Option2",      "Text2",
                                      "Option3",     "PushButton1", "Check1",  "PushButton4",  "PushButton2",
                                      "PushButton3", "PushButton5", "Text7",   "PushButton15", "PushButton6",
                                      "Option4",     "Option5",     "Option6", "Option7",      "Text3",
                                      "Text4"};
        // The focus chain also passes through inner widgets. So only the listed names are kept,
        // each once, while walking the chain round to ListView1 again.
        QStringList order;
        QWidget* widget = form_->ListView1();
        do {
            if (expected.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != form_->ListView1());
        QCOMPARE(order, expected);
    }

    void startUpOnAnEmptyStore() {
        LoadForm();
        QVERIFY(!form_->IsLoading());
        QCOMPARE(form_->windowTitle(), QString("Fendrel"));
        QVERIFY(!form_->windowIcon().isNull());
        QCOMPARE(fendrel::ApplicationTitle(), QString("Fendrel"));
        QCOMPARE(form_->ListView1()->columnCount(), 1);
        QCOMPARE(form_->ListView1()->columnWidth(0), 466);
        // A first start on an empty store writes exactly these five keys.
        QCOMPARE(StoredKeys(*store_),
                 QStringList({"Every X Character", "Number Of Lines", "Snapshot", "Text4", "Text7"}));
        QCOMPARE(form_->Panel()->Text(1)->text(), QString("3"));
        QVERIFY(form_->Panel()->Option(1)->isChecked());
        QVERIFY(form_->Panel()->Option(5)->isChecked());
        // Pointer value 0, the one that shows the arrow.
        QCOMPARE(form_->MousePointer(), 0);
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(shell_->opened.isEmpty());
        // No skin file: the window stays white.
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void aFailingRestoreStepIsReportedAndStartUpGoesOn() {
        // The non-boolean "yes" makes one restore step fail with a type mismatch, while the
        // Option4 setting is still applied.
        store_->SaveSetting("Option3", "yes");
        store_->SaveSetting("Option4", "True");
        LoadForm();
        QCOMPARE(Shown("warning").size(), 1);
        // The warning starts with the failure text, then the routine and its step number,
        // separated by CR LF and ended by two CRs.
        QVERIFY(Shown("warning").first().startsWith(
            "Type mismatch\r\nin Shardex2021/08/31.Form1.Form_Load at line 148\r\r"));
        QVERIFY(form_->Panel()->Option(4)->isChecked());
        QVERIFY(!form_->IsLoading());
    }

    // The row names give n as the draw times 100 rounded down, plus one. So 0.0599 gives 6, 0.06
    // and 0.0699 give 7, and 0.07 gives 8; only n = 7 opens the site.
    void webSiteOpensOnceInAHundred_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("opens");
        QTest::newRow("n = 1") << 0.0 << false;
        QTest::newRow("n = 6") << 0.0599 << false;
        QTest::newRow("n = 7 low") << 0.06 << true;
        QTest::newRow("n = 7 high") << 0.0699 << true;
        QTest::newRow("n = 8") << 0.07 << false;
        QTest::newRow("n = 100") << 0.9999 << false;
    }

    void webSiteOpensOnceInAHundred() {
        QFETCH(double, draw);
        QFETCH(bool, opens);
        draw_ = draw;
        LoadForm();
        if (opens) {
            QCOMPARE(shell_->opened, QList<QUrl>({QUrl("https://www.norvane.example/")}));
        } else {
            QVERIFY(shell_->opened.isEmpty());
        }
    }

    void theDrawOfTheProgramIsBelowOne() {
        // TimeSeededDraw is sampled twenty times, and each value must be at least 0 and below 1.
        for (int i = 0; i < 20; ++i) {
            const double r = fendrel::TimeSeededDraw();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void skinFileGivesTheButtonFaceColour() {
        // A file x/o.cjs in the program folder makes the window and Frame2 take the application's
        // button face colour.
        QVERIFY(QDir(programFolder_->path()).mkpath("x"));
        WriteFile(ProgramFile("x/o.cjs"), "skin");
        LoadForm();
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QCOMPARE(form_->palette().color(QPalette::Window), buttonFace);
        QCOMPARE(form_->Panel()->Frame2()->palette().color(QPalette::Window), buttonFace);
        // Check1 fills its own background to match, while Text1 does not.
        QVERIFY(form_->Panel()->Check1()->autoFillBackground());
        QVERIFY(!form_->Panel()->Text(1)->autoFillBackground());
    }

    void hoverPointerRule() {
        LoadForm();
        // The window must be shown and exposed for mouse moves to reach the controls.
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        fendrel::OptionsPanel* panel = form_->Panel();

        MoveOver(form_->PushButton(2));
        QCOMPARE(form_->MousePointer(), 99);
        // Controls without a handler leave the pointer as it was.
        MoveOver(panel->Text(7));
        QCOMPARE(form_->MousePointer(), 99);
        MoveOver(panel->Option(6));
        QCOMPARE(form_->MousePointer(), 99);
        MoveOver(form_->ProgressBar1());
        QCOMPARE(form_->MousePointer(), 99);
        // Text1 has its own handler and resets the pointer to 0.
        MoveOver(panel->Text(1));
        QCOMPARE(form_->MousePointer(), 0);
        // A button inside a frame is its own handler, not the frame's.
        MoveOver(panel->PushButton6());
        QCOMPARE(form_->MousePointer(), 99);
        // The point (500, 30) lies in Frame4 but to the right of PushButton6's rectangle, which
        // spans x 280 to 319, so the frame's own handler resets to 0.
        QTest::mouseMove(panel->Frame4(), QPoint(500, 30));
        QCOMPARE(form_->MousePointer(), 0);
        MoveOver(panel->Check1());
        QCOMPARE(form_->MousePointer(), 99);
        MoveOver(form_->ListView1()->viewport());
        QCOMPARE(form_->MousePointer(), 0);
        MoveOver(panel->PushButton15());
        // The point (2, 300) is on the window's margin, left of Frame1, which starts at x 8. So
        // after the move over PushButton15, the window itself resets the pointer to 0.
        QTest::mouseMove(form_.get(), QPoint(2, 300));
        QCOMPARE(form_->MousePointer(), 0);

        // While busy nothing replaces the wait pointer.
        form_->SetBusy(true);
        QCOMPARE(form_->cursor().shape(), Qt::WaitCursor);
        MoveOver(form_->PushButton(1));
        MoveOver(panel->Frame1());
        QCOMPARE(form_->MousePointer(), 11);
        QCOMPARE(form_->cursor().shape(), Qt::WaitCursor);
        form_->SetBusy(false);
        QCOMPARE(form_->MousePointer(), 0);
    }

    void handPointerComesFromItsFile() {
        // The pointer file HAND-M.CUR in the program folder is loaded at start without any dialog.
        WritePointerFile(ProgramFile("HAND-M.CUR"));
        LoadForm();
        QVERIFY(dialogs_->shown.isEmpty());
        form_->HoverPointerReset(99);
        QCOMPARE(form_->cursor().shape(), Qt::BitmapCursor);
        // The hot spot (3, 4) comes from the file's header, not from the picture's centre (8, 8).
        QCOMPARE(form_->cursor().hotSpot(), QPoint(3, 4));
        form_->HoverPointerReset(0);
        QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
    }

    void withoutPointerFileTheCustomPointerIsTheDefault() {
        LoadForm();
        form_->HoverPointerReset(99);
        QCOMPARE(form_->MousePointer(), 99);
        // Without the file, the value 99 is still recorded, but the arrow is shown.
        QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
    }

    void unreadablePointerFileIsReportedAtItsStep() {
        // The file exists but is not a picture, so loading it throws Invalid picture. The error
        // box names Form_Load with its step number, and start-up carries on.
        WriteFile(ProgramFile("HAND-M.CUR"), "not a picture");
        LoadForm();
        QCOMPARE(Shown("warning"),
                 QStringList({"Invalid picture\r\nin Shardex2021/08/31.Form1.Form_Load at line 108\r\rPlease "
                              "email screenshot of this message to support@norvane.example"}));
        QCOMPARE(dialogs_->shown.first().title, QString("Application Error"));
        QCOMPARE(form_->Panel()->Text(1)->text(), QString("3"));  // start-up went on
    }

    // Rows, the output folder and n of lines for a job in the temporary program folder.
    QString PrepareJob(const QList<std::pair<QString, QByteArray>>& inputs) {
        // The output folder is created and given with a trailing "/", and each input is written
        // and added as a row.
        LoadForm();
        const QString out = ProgramFile("out");
        QDir().mkpath(out);
        for (const auto& [name, bytes] : inputs) {
            WriteFile(ProgramFile(name), bytes);
            form_->ListView1()->AddItem(ProgramFile(name));
        }
        form_->Panel()->Text(7)->setText(out + "/");
        // Two lines per piece.
        form_->Panel()->Text(1)->setText("2");
        return out;
    }

    void startSplittingSplitsEveryRowAndShowsItsProgress() {
        // big.txt is 100000 bytes with no line break, so it is a single line.
        const QString out = PrepareJob({{"a.csv", "1\n2\n3\n"}, {"big.txt", QByteArray(100000, 'x')}});
        // A pump interval of 0 lets every progress change through to the slot, so each one can be
        // observed.
        form_->SetPumpInterval(0);
        QStringList seen;
        // Each progress change records the value, the pointer and the bar's text at that moment.
        connect(form_->ProgressBar1(), &QProgressBar::valueChanged, this, [&](int value) {
            seen.append(
                QString("%1 %2 %3").arg(value).arg(form_->MousePointer()).arg(form_->ProgressBar1()->text()));
        });
        QTest::mouseClick(form_->PushButton(2), Qt::LeftButton);
        QVERIFY(seen.size() >= 3);
        // a.csv finishes as one step, showing 100 with pointer 11 and its name in the text;
        // big.txt starts at 33.
        QCOMPARE(seen.first(), QString("100 11 Please wait.. processing: a.csv - 100%"));
        QCOMPARE(seen[1], QString("33 11 Please wait.. processing: big.txt - 33%"));
        for (qsizetype i = 2; i + 1 < seen.size(); ++i) QVERIFY(seen[i].contains(" 11 Please wait.."));
        // After the job, the bar value is reset to 0, the pointer to 0 and the text to its idle
        // caption.
        QCOMPARE(seen.last(), QString("0 0 Progress Bar"));
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a-0001.csv", "a-0002.csv", "big-0001.txt"}));
        // Line breaks come out as CR LF, though the input used LF.
        QCOMPARE(ReadFile(out + "/a-0001.csv"), QByteArray("1\r\n2\r\n"));
        QCOMPARE(ReadFile(out + "/a-0002.csv"), QByteArray("3\r\n"));
        QCOMPARE(form_->MousePointer(), 0);
        QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(form_->ProgressBar1()->value(), 0);
        QCOMPARE(form_->ProgressBar1()->text(), QString("Progress Bar"));
        QCOMPARE(dialogs_->shown.size(), 1);
        QCOMPARE(dialogs_->shown.first().kind, QString("message"));
        QCOMPARE(dialogs_->shown.first().text, QString("Done."));
        QCOMPARE(dialogs_->shown.first().title, QString("Fendrel"));
    }

    void progressRepaintsAreThrottledButTheEndIsShown() {
        QList<std::pair<QString, QByteArray>> inputs;
        // File i holds i + 1 empty lines, so f19 has 20 lines and makes ten pieces, the last being
        // f19-0010.csv.
        for (int i = 0; i < 20; ++i) inputs.append({QString("f%1.csv").arg(i), QByteArray(i + 1, '\n')});
        const QString out = PrepareJob(inputs);
        // With a 60000 ms interval, only the first value, 100, and the final reset to 0 reach the
        // bar.
        form_->SetPumpInterval(60000);
        QList<int> seen;
        connect(form_->ProgressBar1(), &QProgressBar::valueChanged, this,
                [&](int value) { seen.append(value); });
        form_->PushButton2_Click();
        QCOMPARE(seen, QList<int>({100, 0}));
        QCOMPARE(form_->ProgressBar1()->text(), QString("Progress Bar"));
        QVERIFY(QFile::exists(out + "/f19-0010.csv"));
        QCOMPARE(Shown("message"), QStringList({"Done."}));
    }

    void progressTextShowsPercentSignsOfTheFileName() {
        // "%p" in the name would be read as the bar's percent placeholder, but the text shows it
        // as typed.
        PrepareJob({{"a%p%.csv", "1\n"}});
        form_->SetPumpInterval(0);
        QString shown;
        connect(form_->ProgressBar1(), &QProgressBar::valueChanged, this, [&](int value) {
            if (value == 100) shown = form_->ProgressBar1()->text();
        });
        form_->PushButton2_Click();
        QCOMPARE(shown, QString("Please wait.. processing: a%p%.csv - 100%"));
    }

    void startSplittingChecksTheListThenTheFolder() {
        LoadForm();
        form_->Panel()->Text(7)->setText(ProgramFile("missing"));
        // With an empty list, the list message comes first, even though the folder is missing too.
        form_->PushButton2_Click();
        QCOMPARE(Shown("message"), QStringList({"Add files to list."}));
        QCOMPARE(form_->ProgressBar1()->text(), QString("Progress Bar"));

        // a.csv need not exist, because the folder check stops the job first.
        form_->ListView1()->AddItem(ProgramFile("a.csv"));
        form_->PushButton2_Click();
        QCOMPARE(Shown("message"),
                 QStringList({"Add files to list.", "Folder does not exist. Please select another folder."}));
        QCOMPARE(dialogs_->shown.last().title, QString("Fendrel"));
        QCOMPARE(form_->MousePointer(), 0);
    }

    void aClickDuringAJobIsIgnored() {
        const QString out = PrepareJob({{"a.csv", "1\n2\n3\n"}, {"b.csv", "4\n"}});
        form_->SetPumpInterval(0);
        int clicks = 0;
        connect(form_->ProgressBar1(), &QProgressBar::valueChanged, this, [&](int value) {
            // The click is sent once, from inside the first 100 progress update, while IsSplitting
            // is true.
            if (value != 100 || clicks++ > 0) return;
            QVERIFY(form_->IsSplitting());
            QTest::mouseClick(form_->PushButton(2), Qt::LeftButton);
        });
        form_->PushButton2_Click();
        QCOMPARE(clicks, 1);
        QVERIFY(!form_->IsSplitting());
        QCOMPARE(Shown("message"), QStringList({"Done."}));
        // The ignored click started no second run: there is only one set of pieces and one
        // "Done.".
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a-0001.csv", "a-0002.csv", "b-0001.csv"}));
        QCOMPARE(ReadFile(out + "/a-0001.csv"), QByteArray("1\r\n2\r\n"));
    }

    void closingTheWindowDuringAJobStopsIt() {
        const QString out = PrepareJob({{"a.csv", "1\n2\n3\n"}, {"b.csv", "4\n"}});
        form_->show();
        form_->SetPumpInterval(0);
        connect(form_->ProgressBar1(), &QProgressBar::valueChanged, this, [&](int value) {
            // Closes the window from inside the progress update at the end of a.csv.
            if (value == 100) form_->close();
        });
        form_->PushButton2_Click();
        // Closing hides the window and leaves IsSplitting false.
        QVERIFY(!form_->isVisible());
        QVERIFY(!form_->IsSplitting());
        // The file under way was finished; the next one was never started and no "Done." was shown.
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a-0001.csv", "a-0002.csv"}));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    void errorBoxNamesTheFailureTheRoutineAndTheStep() {
        // Report builds the warning from the failure text, the routine's location and a step
        // number, under the title "Application Error".
        fendrel::ErrorBox box(*dialogs_);
        box.Report("Path not found", fendrel::location::kStartSplitting, 122);
        // An empty failure text still yields a box, whose text then starts with the CR LF.
        box.Report("", fendrel::location::kFormLoad, 100);
        QCOMPARE(dialogs_->shown.size(), 2);
        QCOMPARE(dialogs_->shown[0].kind, QString("warning"));
        QCOMPARE(dialogs_->shown[0].title, QString("Application Error"));
        QCOMPARE(dialogs_->shown[0].text,
                 QString("Path not found\r\nin Shardex2021/08/31.Form1.PushButton2_Click at line 122\r\r"
                         "Please email screenshot of this message to support@norvane.example"));
        QVERIFY(
            dialogs_->shown[1].text.startsWith("\r\nin Shardex2021/08/31.Form1.Form_Load at line 100\r\r"));
    }

    void applicationTitleDropsTheLastWord_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("one word") << "Fendrel"
                                  << "Fendrel";
        QTest::newRow("two words") << "Fendrel Splitter"
                                   << "Fendrel";
        // Five words come down to the first three, so more than the last word can go.
        QTest::newRow("long") << "Aaaaaaaaaa Bbbbbbbbbb Cccccccccc Dddddddddd Eeeee"
                              << "Aaaaaaaaaa Bbbbbbbbbb Cccccccccc";
    }

    void applicationTitleDropsTheLastWord() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(fendrel::ApplicationTitleFor(name), title);
    }
};

FENDREL_TEST_MAIN(Form1Test)
#include "Form1Test.moc"
