/*
 * Builds the options panel's controls, connects each one to a handler, and keeps them in step with
 * the settings store. Rule options 1 to 4 and separator options 5 to 7 sit in two OptionGroups.
 * Typing in Text1, Text2 or Text3 chooses the matching option. Every handler writes its value at
 * once through SaveFromHandler, which reports a failure instead of letting it escape. Restore
 * reads each key back in a fixed order, and CurrentOptions turns the chosen options and the texts
 * into SplitOptions.
 */
#include "options/OptionsPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/ApplicationTitle.h"
#include "app/SettingsStore.h"
#include "engine/ErrorReport.h"
#include "engine/Locations.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"
#include "engine/StepFailure.h"
#include "engine/Steps.h"
#include "options/DesktopFolder.h"
#include "options/OptionButton.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

namespace fendrel {

namespace {

// The handlers below have no report of their own; a failing write names the handler in the box.
constexpr const char* kRuleOptionClick = "in Shardex2021/08/31.Form1.Option1_Click ";
constexpr const char* kSeparatorOptionClick = "in Shardex2021/08/31.Form1.Option5_Click ";
constexpr const char* kText1Change = "in Shardex2021/08/31.Form1.Text1_Change ";
constexpr const char* kText2Change = "in Shardex2021/08/31.Form1.Text2_Change ";
constexpr const char* kText3Change = "in Shardex2021/08/31.Form1.Text3_Change ";
constexpr const char* kText4Change = "in Shardex2021/08/31.Form1.Text4_Change ";
constexpr const char* kText7Change = "in Shardex2021/08/31.Form1.Text7_Change ";
constexpr const char* kCheck1Click = "in Shardex2021/08/31.Form1.Check1_Click ";
// Every handler write is reported under this one step number, whichever handler failed.
constexpr int kHandlerStep = 100;

const char* const kFolderPrompt = "Please select folder:";

// The help box of the header option, line by line, joined by CR LF.
QString HeaderHelpText() {
    const QStringList lines = {
        QStringLiteral("If this is checked:"),
        QString(),
        QStringLiteral("Name, Age, Favorite Color"),
        QStringLiteral("Peter, 30, Blue"),
        QStringLiteral("Mike, Orange, 44"),
        QString(),
        QStringLiteral("will become:"),
        QString(),
        QStringLiteral("Name, Favorite Color, Age"),
        QStringLiteral("Peter, Blue, 30"),
        QString(),
        QStringLiteral("Name, Favorite Color, Age"),
        QStringLiteral("Mike, Orange, 44"),
    };
    // The lines are joined with CR LF on every platform, so the empty entries show as blank lines
    // in the box.
    return lines.join(QStringLiteral("\r\n"));
}

// This is both the setting key and the object name of an option: 5 gives "Option5".
QString OptionKey(int number) { return QStringLiteral("Option%1").arg(number); }

std::string Local8Bit(const QLineEdit* field) { return field->text().toLocal8Bit().toStdString(); }

// The default goes to the store as Latin-1 text, and TextToTruth turns the stored text or the
// default into a truth value.
bool ReadTruth(const SettingsStore& store, const QString& key, const char* defaultValue) {
    return TextToTruth(store.GetSetting(key, QString::fromLatin1(defaultValue)).toStdString());
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* window, SettingsStore& store, Dialogs& dialogs, ErrorReport& report,
                           std::function<bool()> isLoading)
    : QObject(window), store_(store), dialogs_(dialogs), report_(report), isLoading_(std::move(isLoading)) {
    // The controls get their initial texts before any handler is connected, so building the panel
    // writes nothing to the store.
    CreateControls(window);
    ConnectHandlers();
}

void OptionsPanel::CreateControls(QWidget* window) {
    auto place = [](QWidget* control, const char* name, QRect rect) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(rect);
    };
    // Creates option n on its frame and files it at options_[n - 1], so Option(n) finds it
    // whatever the creation order.
    auto option = [&](int number, QWidget* frame, const char* caption, QRect rect) {
        OptionButton* button = new OptionButton(QString::fromLatin1(caption), frame);
        place(button, qPrintable(OptionKey(number)), rect);
        options_[number - 1] = button;
        return button;
    };
    auto text = [&](const char* name, QWidget* frame, const char* initial, QRect rect) {
        QLineEdit* field = new QLineEdit(QString::fromLatin1(initial), frame);
        place(field, name, rect);
        return field;
    };

    frame1_ = new QGroupBox(QStringLiteral("Split Options"), window);
    place(frame1_, "Frame1", TwipsRect(120, 3000, 7800, 3495));
    option(1, frame1_, "Split every n number of lines:", TwipsRect(240, 300, 2775, 255));
    text1_ = text("Text1", frame1_, "Text1", TwipsRect(480, 600, 6800, 330));
    option(2, frame1_, "Split every n number of characters:", TwipsRect(240, 1000, 3600, 255));
    text2_ = text("Text2", frame1_, "Text2", TwipsRect(480, 1300, 6800, 330));
    option(4, frame1_, "Split every n number of columns", TwipsRect(240, 1700, 3135, 255));
    text4_ = text("Text4", frame1_, "Text4", TwipsRect(480, 2000, 6800, 330));
    frame2_ = new QGroupBox(QStringLiteral("Columns Separated By"), frame1_);
    place(frame2_, "Frame2", TwipsRect(480, 2340, 6800, 705));
    option(5, frame2_, "Comma", TwipsRect(240, 300, 1455, 255));
    option(6, frame2_, "Comma-Space", TwipsRect(1680, 300, 1695, 255));
    option(7, frame2_, "Others", TwipsRect(3720, 300, 975, 255));
    // Text3 feeds otherSeparatorText, the text that goes with option 7 "Others".
    text3_ = text("Text3", frame2_, ";", TwipsRect(4680, 270, 795, 330));
    // Option 3 is created last so that it sits below the separator frame; its number, not its
    // creation order, decides its slot and its group.
    option(3, frame1_, "Split every blank line", TwipsRect(240, 3120, 2175, 255));

    frame4_ = new QGroupBox(QStringLiteral("Header Line Option"), window);
    place(frame4_, "Frame4", TwipsRect(120, 6525, 7800, 700));
    check1_ = new QCheckBox(QStringLiteral("Put first line of input file in all output files"), frame4_);
    place(check1_, "Check1", TwipsRect(240, 300, 3840, 255));
    pushButton6_ = new QPushButton(QStringLiteral("?"), frame4_);
    place(pushButton6_, "PushButton6", TwipsRect(4200, 240, 600, 345));

    frame5_ = new QGroupBox(QStringLiteral("Save Results To This Folder"), window);
    place(frame5_, "Frame5", TwipsRect(120, 7260, 7800, 810));
    text7_ = text("Text7", frame5_, "", TwipsRect(240, 300, 6600, 345));
    pushButton15_ = new QPushButton(QStringLiteral("..."), frame5_);
    place(pushButton15_, "PushButton15", TwipsRect(6960, 300, 600, 345));

    // The groups are filled in number order. SaveGroupStates relies on this to pair each option
    // with its key: ruleGroup_ holds 1..4 and separatorGroup_ holds 5..7.
    for (int number = 1; number <= 4; ++number) ruleGroup_.Add(Option(number));
    for (int number = 5; number <= 7; ++number) separatorGroup_.Add(Option(number));
}

void OptionsPanel::ConnectHandlers() {
    // Both groups emit Chosen for a click and also for a choice made in code, so these handlers
    // run during Restore too, where isLoading_ keeps them from writing.
    connect(&ruleGroup_, &OptionGroup::Chosen, this, &OptionsPanel::RuleOptionClick);
    connect(&separatorGroup_, &OptionGroup::Chosen, this, &OptionsPanel::SeparatorOptionClick);
    // textChanged fires on any change of the text, including one made by setText, so Restore and
    // PushButton15_Click run these handlers too.
    connect(text1_, &QLineEdit::textChanged, this, &OptionsPanel::Text1_Change);
    connect(text2_, &QLineEdit::textChanged, this, &OptionsPanel::Text2_Change);
    connect(text3_, &QLineEdit::textChanged, this, &OptionsPanel::Text3_Change);
    connect(text4_, &QLineEdit::textChanged, this, &OptionsPanel::Text4_Change);
    connect(text7_, &QLineEdit::textChanged, this, &OptionsPanel::Text7_Change);
    // The panel listens to toggled rather than clicked, so a setChecked from Restore also runs
    // Check1_Click.
    connect(check1_, &QCheckBox::toggled, this, &OptionsPanel::Check1_Click);
    connect(pushButton6_, &QPushButton::clicked, this, &OptionsPanel::PushButton6_Click);
    connect(pushButton15_, &QPushButton::clicked, this, &OptionsPanel::PushButton15_Click);
}

// Precondition: number lies in 1..7, because the array is indexed directly.
OptionButton* OptionsPanel::Option(int number) const { return options_[number - 1]; }

// Only five fields carry numbers; 5, 6 and every other number outside the listed cases throw
// std::out_of_range.
QLineEdit* OptionsPanel::Text(int number) const {
    switch (number) {
        case 1:
            return text1_;
        case 2:
            return text2_;
        case 3:
            return text3_;
        case 4:
            return text4_;
        case 7:
            return text7_;
        default:
            throw std::out_of_range("No text field with that number");
    }
}

void OptionsPanel::Restore(Steps& steps) {
    // A restored text that differs from the field's text runs its change handler, which chooses
    // option 1, 2 or 7 and writes the value back. The option loop below runs afterwards, so the
    // stored choices win.
    steps.Run(134, [&] { text1_->setText(store_.GetSetting(QStringLiteral("Number Of Lines"), "3")); });
    steps.Run(136, [&] { text2_->setText(store_.GetSetting(QStringLiteral("Every X Character"), ",")); });
    steps.Run(138, [&] { text3_->setText(store_.GetSetting(QStringLiteral("Separated By"), ";")); });
    steps.Run(140, [&] { text4_->setText(store_.GetSetting(QStringLiteral("Text4"), "3")); });
    // DesktopFolder is evaluated before the lookup. On a platform without a desktop, this step
    // therefore fails even when Text7 is stored, and the field keeps its empty initial text.
    steps.Run(142, [&] { text7_->setText(store_.GetSetting(QStringLiteral("Text7"), DesktopFolder())); });

    // Each option takes its own key's truth value; the last one reading true is the group's choice.
    const char* const defaults[7] = {"1", "0", "0", "0", "1", "0", "0"};
    // Options 1 to 7 run as steps 144, 146, ... 156. With nothing stored, the defaults leave
    // options 1 and 5 chosen. If options 1 and 3 both read true, option 3 is set later, un-chooses
    // option 1 and stays the rule.
    int step = 144;
    for (int number = 1; number <= 7; ++number, step += 2) {
        OptionGroup& group = number <= 4 ? ruleGroup_ : separatorGroup_;
        steps.Run(step, [&] {
            group.SetState(Option(number), ReadTruth(store_, OptionKey(number), defaults[number - 1]));
        });
    }

    steps.Run(158, [&] {
        // A stored "1" checks the box. A stored "2" fails this step, and the box stays as it was.
        const std::int16_t state =
            TextToInt16(store_.GetSetting(QStringLiteral("Check1"), "0").toStdString());
        // The box knows the states unchecked (0) and checked (1) only.
        if (state != 0 && state != 1) throw StepFailure("Invalid property value");
        check1_->setChecked(state == 1);
    });
}

SplitOptions OptionsPanel::CurrentOptions() const {
    SplitOptions options;
    const OptionButton* rule = ruleGroup_.ChosenOption();
    // With no rule chosen the result is SplitRule::None; with option 3 chosen it is ByBlankLine.
    options.rule = rule == Option(1)   ? SplitRule::ByLines
                   : rule == Option(2) ? SplitRule::ByCharacters
                   : rule == Option(3) ? SplitRule::ByBlankLine
                   : rule == Option(4) ? SplitRule::ByColumns
                                       : SplitRule::None;
    const OptionButton* separator = separatorGroup_.ChosenOption();
    // The separator is read whatever rule is chosen; with no separator option chosen it is
    // ColumnSeparator::None.
    options.separator = separator == Option(5)   ? ColumnSeparator::Comma
                        : separator == Option(6) ? ColumnSeparator::CommaSpace
                        : separator == Option(7) ? ColumnSeparator::Others
                                                 : ColumnSeparator::None;
    options.linesText = Local8Bit(text1_);
    options.delimiterText = Local8Bit(text2_);
    options.columnsText = Local8Bit(text4_);
    options.otherSeparatorText = Local8Bit(text3_);
    // The header choice crosses as 1 or 0, not as a bool.
    options.headerInAllFiles = check1_->isChecked() ? 1 : 0;
    options.outputFolder = Local8Bit(text7_);
    return options;
}

void OptionsPanel::SaveFromHandler(const char* location, const QString& key, const QString& value) {
    try {
        // Only std::exception is caught; its what() text is shown with the handler's location and
        // step 100.
        store_.SaveSetting(key, value);
    } catch (const std::exception& e) {
        report_.Report(e.what(), location, kHandlerStep);
    }
}

// Pairs the group's options, in the order they were added, with consecutive keys from firstNumber:
// 5 gives Option5, Option6 and Option7. Each option is written through its own SaveFromHandler, so
// one failed write does not stop the rest.
void OptionsPanel::SaveGroupStates(const char* location, const OptionGroup& group, int firstNumber) {
    int number = firstNumber;
    for (const OptionButton* option : group.Options()) {
        SaveFromHandler(location, OptionKey(number++), QString::fromLatin1(TruthToText(option->isChecked())));
    }
}

void OptionsPanel::RuleOptionClick() {
    if (isLoading_()) return;
    // The states of the whole group are written, not only the chosen one, so the keys of the
    // un-chosen options read false at the next Restore.
    SaveGroupStates(kRuleOptionClick, ruleGroup_, 1);
}

void OptionsPanel::SeparatorOptionClick() {
    if (isLoading_()) return;
    SaveGroupStates(kSeparatorOptionClick, separatorGroup_, 5);
}

void OptionsPanel::Text1_Change() {
    // Choosing option 1 first fires RuleOptionClick, which writes the group states before the text
    // itself is saved; Choose emits Chosen even when option 1 is already chosen.
    ruleGroup_.Choose(Option(1));
    SaveFromHandler(kText1Change, QStringLiteral("Number Of Lines"), text1_->text());
}

void OptionsPanel::Text2_Change() {
    ruleGroup_.Choose(Option(2));
    SaveFromHandler(kText2Change, QStringLiteral("Every X Character"), text2_->text());
}

void OptionsPanel::Text3_Change() {
    // A separator text chooses Others, option 7.
    separatorGroup_.Choose(Option(7));
    SaveFromHandler(kText3Change, QStringLiteral("Separated By"), text3_->text());
}

// Typing a column count leaves the chosen rule as it is.
void OptionsPanel::Text4_Change() { SaveFromHandler(kText4Change, QStringLiteral("Text4"), text4_->text()); }

// Text7 is stored exactly as typed; only the folder chooser appends a separator.
void OptionsPanel::Text7_Change() { SaveFromHandler(kText7Change, QStringLiteral("Text7"), text7_->text()); }

void OptionsPanel::Check1_Click() {
    // The value is written as "1" or "0", the only forms that step 158 of Restore accepts.
    SaveFromHandler(kCheck1Click, QStringLiteral("Check1"), check1_->isChecked() ? "1" : "0");
}

void OptionsPanel::PushButton6_Click() {
    // The box runs under its own report location, so a failure is reported as step 100 of the
    // header help.
    Steps steps(report_, location::kHeaderHelp);
    steps.Run(100, [&] { dialogs_.ShowMessage(HeaderHelpText(), ApplicationTitle()); });
}

void OptionsPanel::PushButton15_Click() {
    Steps steps(report_, location::kBrowseOutputFolder);
    QString lastFolderDot;
    QString path;
    steps.Run(100, [&] { lastFolderDot = store_.GetSetting(QStringLiteral("LastFolderDot"), QString()); });
    // Neither step 100 is checked: after a failed read, lastFolderDot stays empty and the chooser
    // still opens.
    steps.Run(100, [&] { path = dialogs_.PickFolder(QString::fromLatin1(kFolderPrompt), lastFolderDot); });
    // An empty path, whether from a cancel or from a failed step, ends the click with nothing
    // stored.
    if (path.isEmpty()) return;  // 102: cancelled
    // The raw choice is remembered for the next opening of the chooser, before any separator is
    // added.
    steps.Run(104, [&] { store_.SaveSetting(QStringLiteral("LastFolderDot"), path); });
    // A chosen folder always ends with the separator; a root comes back with it already.
    const bool hasSeparator = path.endsWith(QLatin1Char(kFolderSeparator));
    // A path that already ends with the separator runs as step 108 and is set as it is; any other
    // path runs as step 106 and gets one appended. When the text changes, Text7_Change stores it.
    steps.Run(hasSeparator ? 108 : 106, [&] { text7_->setText(WithTrailingSeparator(path)); });
}

}  // namespace fendrel
