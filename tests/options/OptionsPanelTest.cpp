/*
 * Drives the options panel the way a user and the start-up would, checking its texts, option
 * groups and check box against what lands in the settings store and what the fake dialogs record.
 * Each test gets a fresh store file, fake dialogs, error box and parent window from init, and
 * cleanup tears them down in reverse. Restore mimics start-up by raising the loading flag that the
 * panel reads through its callback, so option changes made during a restore are not written back.
 * Options 1 to 4 form the splitting-rule group and options 5 to 7 the separator group, and the
 * helpers read each group as the number of its checked option.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "FakeDialogs.h"
#include "StoredKeys.h"
#include "TempHome.h"
#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"
#include "app/SettingsStore.h"
#include "engine/Locations.h"
#include "engine/Steps.h"
#include "options/DesktopFolder.h"
#include "options/OptionButton.h"
#include "options/OptionsPanel.h"

using fendrel::ColumnSeparator;
using fendrel::OptionsPanel;
using fendrel::SettingsStore;
using fendrel::SplitRule;

// The panel on a window of its own, with the store in the temporary home and dialogs answered here.
class OptionsPanelTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<FakeDialogs> dialogs_;
    std::unique_ptr<fendrel::ErrorBox> errorBox_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its Qt child, so it is deleted when window_ is reset and never on its
    // own.
    OptionsPanel* panel_ = nullptr;
    // Read by the panel through the lambda given in init; true only inside Restore or where a test
    // sets it by hand.
    bool loading_ = false;

    void Save(const QString& key, const QString& value) { store_->SaveSetting(key, value); }
    // A key that was never written reads as the marker "<absent>", which lets tests tell a missing
    // key from an empty value.
    QString Stored(const QString& key) { return store_->GetSetting(key, QStringLiteral("<absent>")); }

    // What the start-up does with the panel: the restore while the loading flag is set.
    void Restore() {
        // The flag must be up before the restore so that options it checks don't write their
        // groups; the empty-store test relies on this to find no Option keys afterwards.
        loading_ = true;
        // The steps report failures through the error box with the form-load location, which is
        // the text BoxText rebuilds.
        fendrel::Steps steps(*errorBox_, fendrel::location::kFormLoad);
        panel_->Restore(steps);
        loading_ = false;
    }

    // Returns the number of the first checked rule option, or 0 when none is checked.
    int ChosenRule() const {
        for (int n = 1; n <= 4; ++n)
            if (panel_->Option(n)->isChecked()) return n;
        return 0;
    }
    // Same for the separator group, options 5 to 7.
    int ChosenSeparator() const {
        for (int n = 5; n <= 7; ++n)
            if (panel_->Option(n)->isChecked()) return n;
        return 0;
    }

    void Type(int textNumber, const QString& text) {
        QLineEdit* field = panel_->Text(textNumber);
        // Focus comes first so the key clicks arrive as typed input, each character firing its own
        // textChanged.
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Keeps only warnings, in the order shown, so message boxes such as the help text don't count.
    QStringList Warnings() const {
        QStringList texts;
        for (const auto& shown : dialogs_->shown)
            if (shown.kind == "warning") texts.append(shown.text);
        return texts;
    }

    // Expected error text: the description, CR LF, the form-load location followed directly by "at
    // line" and the step, then two bare CRs and a closing sentence; for Type mismatch at step 146
    // it starts "Type mismatch\r\n".
    static QString BoxText(const QString& description, int step) {
        return description + "\r\n" + QString::fromLatin1(fendrel::location::kFormLoad) + "at line " +
               QString::number(step) +
               "\r\rPlease email screenshot of this message to support@norvane.example";
    }

  private slots:
    void init() {
        // A default store is built only to learn its file name; deleting that file gives each test
        // an empty store whatever an earlier test wrote.
        QFile::remove(SettingsStore().FileName());
        store_ = std::make_unique<SettingsStore>();
        dialogs_ = std::make_unique<FakeDialogs>();
        errorBox_ = std::make_unique<fendrel::ErrorBox>(*dialogs_);
        window_ = std::make_unique<QWidget>();
        // The error box reports through the dialogs, and the panel takes references to store,
        // dialogs and error box, so these are built first.
        panel_ = new OptionsPanel(window_.get(), *store_, *dialogs_, *errorBox_, [this] { return loading_; });
    }

    void cleanup() {
        // The window goes first because deleting it deletes the panel, which refers to the error
        // box, dialogs and store released after it.
        window_.reset();
        errorBox_.reset();
        dialogs_.reset();
        store_.reset();
    }

    // Before any restore the fields hold their design-time texts, no rule is chosen and nothing is
    // stored.
    void controlsStartAsTheWindowIsCreated() {
        QCOMPARE(panel_->Text(1)->text(), QString("Text1"));
        QCOMPARE(panel_->Text(2)->text(), QString("Text2"));
        QCOMPARE(panel_->Text(3)->text(), QString(";"));
        QCOMPARE(panel_->Text(4)->text(), QString("Text4"));
        QCOMPARE(panel_->Text(7)->text(), QString());
        QCOMPARE(panel_->Option(1)->text(), QString("Split every n number of lines:"));
        QCOMPARE(panel_->Option(7)->text(), QString("Others"));
        QCOMPARE(panel_->Check1()->text(), QString("Put first line of input file in all output files"));
        QCOMPARE(ChosenRule(), 0);
        QCOMPARE(StoredKeys(*store_), QStringList());
    }

    // On an empty store the restore picks rule 1 and separator 5 and fills 3, comma, 3 and the
    // desktop folder; only those four text keys are written back, since option writes are
    // suppressed while loading and Text3's ";" is left unsaved.
    void restoreOnAnEmptyStoreWritesBackTheTextKeysOnly() {
        Restore();
        QCOMPARE(ChosenRule(), 1);
        QCOMPARE(ChosenSeparator(), 5);
        QCOMPARE(panel_->Text(1)->text(), QString("3"));
        QCOMPARE(panel_->Text(2)->text(), QString(","));
        QCOMPARE(panel_->Text(3)->text(), QString(";"));
        QCOMPARE(panel_->Text(4)->text(), QString("3"));
        const QString desktop = qEnvironmentVariable("HOME") + "/Desktop/";
        QCOMPARE(panel_->Text(7)->text(), desktop);
        QVERIFY(!panel_->Check1()->isChecked());
        QCOMPARE(StoredKeys(*store_),
                 QStringList({"Every X Character", "Number Of Lines", "Text4", "Text7"}));
        QCOMPARE(Stored("Number Of Lines"), QString("3"));
        QCOMPARE(Stored("Every X Character"), QString(","));
        QCOMPARE(Stored("Text4"), QString("3"));
        QCOMPARE(Stored("Text7"), desktop);
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Each row lists key/value pairs stored before the restore and the rule and separator expected
    // after it. Rule 1 and separator 5 stay chosen unless their key says False; values read as
    // booleans in any letter case or as 0 and 1, and when two options of a group are True the
    // later number wins, so Option2 and Option4 give 4.
    void restoreBringsBackStoredChoices_data() {
        QTest::addColumn<QStringList>("keysAndValues");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("separator");
        QTest::newRow("others with its text")
            << QStringList{"Option5", "False", "Option7", "True", "Separated By", "|"} << 1 << 7;
        QTest::newRow("comma-space") << QStringList{"Option5", "False", "Option6", "True"} << 1 << 6;
        QTest::newRow("blank-line rule") << QStringList{"Option1", "False", "Option3", "True"} << 3 << 5;
        QTest::newRow("no rule chosen")
            << QStringList{"Option1", "False", "Option2", "False", "Option3", "False", "Option4", "False"}
            << 0 << 5;
        QTest::newRow("numbers and any letter case")
            << QStringList{"Option1", "0", "Option4", "1", "Option5", "fALSE", "Option6", "tRUE"} << 4 << 6;
        QTest::newRow("last true wins") << QStringList{"Option2", "True", "Option4", "True"} << 4 << 5;
        QTest::newRow("no separator chosen") << QStringList{"Option5", "False"} << 1 << 0;
    }

    void restoreBringsBackStoredChoices() {
        QFETCH(QStringList, keysAndValues);
        QFETCH(int, rule);
        QFETCH(int, separator);
        // An odd trailing key would be skipped rather than read past the end.
        for (qsizetype i = 0; i + 1 < keysAndValues.size(); i += 2)
            Save(keysAndValues[i], keysAndValues[i + 1]);
        Restore();
        QCOMPARE(ChosenRule(), rule);
        QCOMPARE(ChosenSeparator(), separator);
        // Only the Others row stores a separator text, which must come back into Text3 unchanged.
        if (keysAndValues.contains("Separated By")) QCOMPARE(panel_->Text(3)->text(), QString("|"));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Stored empty strings replace the defaults instead of counting as missing, and a stored 1
    // checks the box, which CurrentOptions reports as headerInAllFiles 1.
    void restoreKeepsEmptyTextsAndTheCheckBox() {
        Save("Number Of Lines", "");
        Save("Text7", "");
        Save("Check1", "1");
        Restore();
        QCOMPARE(panel_->Text(1)->text(), QString());
        QCOMPARE(panel_->Text(7)->text(), QString());
        QVERIFY(panel_->Check1()->isChecked());
        QCOMPARE(Stored("Check1"), QString("1"));
        QCOMPARE(panel_->CurrentOptions().headerInAllFiles, 1);
    }

    // Each value that isn't a boolean or check state gives one Type mismatch warning naming its
    // step, in step order, and the restore carries on, so Text4 stored after them still arrives.
    void unreadableValuesAreReportedAtTheirStepAndTheRestoreGoesOn() {
        Save("Option2", "yes");
        Save("Option6", "maybe");
        Save("Check1", "x");
        Save("Text4", "9");
        Restore();
        QCOMPARE(Warnings(), QStringList({BoxText("Type mismatch", 146), BoxText("Type mismatch", 154),
                                          BoxText("Type mismatch", 158)}));
        // The box title is checked on the first warning.
        QCOMPARE(dialogs_->shown.first().title, QString("Application Error"));
        // The failed steps left their options as they were; Text1 had chosen Option1 on the way.
        QCOMPARE(ChosenRule(), 1);
        QCOMPARE(ChosenSeparator(), 5);
        QCOMPARE(panel_->Text(4)->text(), QString("9"));
        QVERIFY(!panel_->Check1()->isChecked());
    }

    // A number that parses but isn't a state the box accepts gives a different description at the
    // same step where "x" failed.
    void checkStateOutsideTheBoxesStatesIsReported() {
        Save("Check1", "2");
        Restore();
        QCOMPARE(Warnings(), QStringList({BoxText("Invalid property value", 158)}));
    }

    // A click writes all keys of the clicked group, True for the clicked option and False for the
    // others, and leaves the other group alone, so Option5 stays absent until a separator is
    // clicked.
    void choosingAnOptionWritesItsGroup() {
        Restore();
        QTest::mouseClick(panel_->Option(3), Qt::LeftButton);
        QCOMPARE(ChosenRule(), 3);
        QCOMPARE(Stored("Option1"), QString("False"));
        QCOMPARE(Stored("Option2"), QString("False"));
        QCOMPARE(Stored("Option3"), QString("True"));
        QCOMPARE(Stored("Option4"), QString("False"));
        QCOMPARE(Stored("Option5"), QString("<absent>"));

        QTest::mouseClick(panel_->Option(6), Qt::LeftButton);
        QCOMPARE(ChosenSeparator(), 6);
        QCOMPARE(Stored("Option5"), QString("False"));
        QCOMPARE(Stored("Option6"), QString("True"));
        QCOMPARE(Stored("Option7"), QString("False"));
        QCOMPARE(ChosenRule(), 3);  // the groups are independent
    }

    // Clicking or pressing space on the checked option leaves it checked rather than emptying the
    // group.
    void clickingTheChosenOptionKeepsItChosen() {
        Restore();
        QTest::mouseClick(panel_->Option(1), Qt::LeftButton);
        QCOMPARE(ChosenRule(), 1);
        QTest::keyClick(panel_->Option(5), Qt::Key_Space);
        QCOMPARE(ChosenSeparator(), 5);
    }

    // Each row gives the field typed into, the key its text is saved under, and the options
    // expected after typing once rule 3 was chosen. Text1 and Text2 switch the rule to their own
    // option and Text3 switches the separator to Others, while Text4 and Text7 leave rule 3.
    void typingChoosesTheFieldsOption_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("separator");
        QTest::newRow("Text1") << 1 << "Number Of Lines" << 1 << 5;
        QTest::newRow("Text2") << 2 << "Every X Character" << 2 << 5;
        QTest::newRow("Text3") << 3 << "Separated By" << 3 << 7;
        QTest::newRow("Text4") << 4 << "Text4" << 3 << 5;
        QTest::newRow("Text7") << 7 << "Text7" << 3 << 5;
    }

    void typingChoosesTheFieldsOption() {
        QFETCH(int, field);
        QFETCH(QString, key);
        QFETCH(int, rule);
        QFETCH(int, separator);
        Restore();
        QTest::mouseClick(panel_->Option(3), Qt::LeftButton);
        // Clearing first makes the stored value exactly the typed text rather than text added to a
        // default.
        panel_->Text(field)->clear();
        Type(field, "7;");
        QCOMPARE(Stored(key), QString("7;"));
        QCOMPARE(ChosenRule(), rule);
        QCOMPARE(ChosenSeparator(), separator);
        if (field == 1 || field == 2) QCOMPARE(Stored(QString("Option%1").arg(rule)), QString("True"));
        if (field == 3) QCOMPARE(Stored("Option7"), QString("True"));
        // Option4 stays False, showing that typing a column count doesn't pick the columns rule.
        if (field == 4) QCOMPARE(Stored("Option4"), QString("False"));
    }

    void typingWritesEveryKeystroke() {
        Restore();
        QStringList seen;
        // Connected after the panel's own handler, so by Qt's connection order the store already
        // holds each new text when this slot reads it; selecting all first makes "1" replace the
        // default 3, giving 1 then 12.
        connect(panel_->Text(1), &QLineEdit::textChanged, this,
                [&] { seen.append(Stored("Number Of Lines")); });
        panel_->Text(1)->selectAll();
        Type(1, "12");
        QCOMPARE(seen, QStringList({"1", "12"}));
    }

    void theCheckBoxWritesItsState() {
        Restore();
        QTest::mouseClick(panel_->Check1(), Qt::LeftButton, {}, QPoint(5, 8));
        // Each click toggles the box and writes its state as 1 for checked, 0 for unchecked.
        QCOMPARE(Stored("Check1"), QString("1"));
        QTest::mouseClick(panel_->Check1(), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(Stored("Check1"), QString("0"));
    }

    void optionClicksWriteNothingWhileLoading() {
        loading_ = true;
        QTest::mouseClick(panel_->Option(2), Qt::LeftButton);
        QTest::mouseClick(panel_->Option(7), Qt::LeftButton);
        loading_ = false;
        // With the flag raised by hand, option clicks write no key at all.
        QCOMPARE(StoredKeys(*store_), QStringList());
    }

    // CurrentOptions reads the widgets at the moment of the call, not values from the store.
    void currentOptionsReadTheControlsLive() {
        Restore();
        panel_->Text(3)->setText(QString::fromUtf8("\xc2\xa7"));  // chooses Others
        panel_->Text(4)->setText("2");
        panel_->Text(7)->setText("/tmp/out/");
        fendrel::SplitOptions options = panel_->CurrentOptions();
        QCOMPARE(options.rule, SplitRule::ByLines);  // typing in Text3 or Text4 leaves the rule
        QTest::mouseClick(panel_->Option(4), Qt::LeftButton);
        options = panel_->CurrentOptions();
        QCOMPARE(options.rule, SplitRule::ByColumns);
        QCOMPARE(options.separator, ColumnSeparator::Others);
        QCOMPARE(options.otherSeparatorText, std::string("\xc2\xa7"));
        QCOMPARE(options.columnsText, std::string("2"));
        // Text1 and Text2 still hold the restored 3 and comma.
        QCOMPARE(options.linesText, std::string("3"));
        QCOMPARE(options.delimiterText, std::string(","));
        QCOMPARE(options.outputFolder, std::string("/tmp/out/"));
        // 0 because the restore on an empty store left the box unchecked.
        QCOMPARE(options.headerInAllFiles, 0);

        QTest::mouseClick(panel_->Option(6), Qt::LeftButton);
        QCOMPARE(panel_->CurrentOptions().separator, ColumnSeparator::CommaSpace);
        QTest::mouseClick(panel_->Option(2), Qt::LeftButton);
        QCOMPARE(panel_->CurrentOptions().rule, SplitRule::ByCharacters);
    }

    void noChoiceReachesTheJobAsNone() {
        Save("Option1", "False");
        Save("Option5", "False");
        Restore();
        // A group with no checked option reaches the options as None rather than a default.
        QCOMPARE(panel_->CurrentOptions().rule, SplitRule::None);
        QCOMPARE(panel_->CurrentOptions().separator, ColumnSeparator::None);
    }

    // The help button shows one message titled with the application title; its thirteen lines are
    // joined by CR LF, so exactly twelve CRs and twelve LFs, with no bare CR or trailing break.
    void helpBoxShowsItsThirteenLines() {
        QTest::mouseClick(panel_->PushButton6(), Qt::LeftButton);
        QCOMPARE(dialogs_->shown.size(), 1);
        const auto& box = dialogs_->shown.first();
        QCOMPARE(box.kind, QString("message"));
        QCOMPARE(box.title, fendrel::ApplicationTitle());
        const QStringList lines = box.text.split("\r\n");
        QCOMPARE(lines,
                 QStringList({"If this is checked:", "", "Name, Age, Favorite Color", "Peter, 30, Blue",
                              "Mike, Orange, 44", "", "will become:", "", "Name, Favorite Color, Age",
                              "Peter, Blue, 30", "", "Name, Favorite Color, Age", "Mike, Orange, 44"}));
        QCOMPARE(box.text.count('\n'), 12);
        QCOMPARE(box.text.count('\r'), 12);
    }

    // The chosen folder is saved under LastFolderDot as returned and put into Text7 with a
    // trailing separator; the first chooser starts from an empty path because LastFolderDot is
    // absent.
    void choosingAFolderSetsTheOutputFolder() {
        Restore();
        dialogs_->folderAnswer = "/data/out";
        QTest::mouseClick(panel_->PushButton15(), Qt::LeftButton);
        // The fake dialogs record the chooser's prompt among the shown dialogs.
        QCOMPARE(dialogs_->shown.first().text, QString("Please select folder:"));
        QCOMPARE(dialogs_->folderStarts, QStringList({""}));
        QCOMPARE(panel_->Text(7)->text(), QString("/data/out/"));
        QCOMPARE(Stored("LastFolderDot"), QString("/data/out"));
        QCOMPARE(Stored("Text7"), QString("/data/out/"));

        // The next press starts where the last choice was, whatever was typed in between.
        panel_->Text(7)->setText("/elsewhere/");
        dialogs_->folderAnswer = "/";
        QTest::mouseClick(panel_->PushButton15(), Qt::LeftButton);
        QCOMPARE(dialogs_->folderStarts, QStringList({"", "/data/out"}));
        // A root answer already ends with the separator, so none is added.
        QCOMPARE(panel_->Text(7)->text(), QString("/"));
        QCOMPARE(Stored("LastFolderDot"), QString("/"));
    }

    // An empty answer counts as cancelling: Text7, its stored copy and LastFolderDot keep their
    // values, though the chooser still started at the stored folder.
    void cancellingTheFolderChooserChangesNothing() {
        Restore();
        Save("LastFolderDot", "/data/out");
        const QString before = panel_->Text(7)->text();
        dialogs_->folderAnswer.clear();
        QTest::mouseClick(panel_->PushButton15(), Qt::LeftButton);
        QCOMPARE(dialogs_->folderStarts, QStringList({"/data/out"}));
        QCOMPARE(panel_->Text(7)->text(), before);
        QCOMPARE(Stored("Text7"), before);
        QCOMPARE(Stored("LastFolderDot"), QString("/data/out"));
    }

    void desktopFolderEndsWithTheSeparator() {
        QCOMPARE(fendrel::DesktopFolder(), qEnvironmentVariable("HOME") + "/Desktop/");
        QCOMPARE(fendrel::WithTrailingSeparator("/a/b"), QString("/a/b/"));
        // A slash is added only when the path doesn't already end with one.
        QCOMPARE(fendrel::WithTrailingSeparator("/a/b/"), QString("/a/b/"));
    }

    // A failed write while typing becomes one warning from the Text4 change handler instead of an
    // exception leaving the key event.
    void aStoreThatCannotBeWrittenIsReportedNotThrown() {
        Restore();
        // A folder in place of the settings file makes every write fail.
        QFile::remove(store_->FileName());
        QVERIFY(QDir().mkpath(store_->FileName()));
        Type(4, "5");
        // The folder is removed before the checks so a failing comparison can't leave it in place
        // of the settings file, which QFile::remove in init could not delete.
        QDir(store_->FileName()).removeRecursively();
        QCOMPARE(Warnings().size(), 1);
        // The warning names the Text4 change handler and its step.
        QVERIFY(Warnings().first().contains("in Shardex2021/08/31.Form1.Text4_Change at line 100"));
    }
};

FENDREL_TEST_MAIN(OptionsPanelTest)
#include "OptionsPanelTest.moc"
