#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engine/OptionsSource.h"
#include "options/OptionGroup.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fendrel {

class Dialogs;
class ErrorReport;
class OptionButton;
class SettingsStore;
class Steps;

// The options panel of the main window: the frames "Split Options", "Header Line Option" and "Save
// Results To This Folder" with their controls. Every change is written to the settings store at once,
// the restore at start-up brings the last state back, and the split job reads the controls through
// CurrentOptions whenever it needs a value.
class OptionsPanel : public QObject, public OptionsSource {
    Q_OBJECT

  public:
    // Creates the panel's controls on the window. isLoading tells whether start-up is running, while
    // which the option handlers write nothing.
    OptionsPanel(QWidget* window, SettingsStore& store, Dialogs& dialogs, ErrorReport& report,
                 std::function<bool()> isLoading);

    // Restores every control from the store: the start-up steps 134 to 158, under its report.
    void Restore(Steps& steps);

    // The panel as it stands right now; texts cross as local 8-bit bytes.
    SplitOptions CurrentOptions() const override;

    // The help box of the header option.
    void PushButton6_Click();
    // Chooses the output folder in the folder chooser.
    void PushButton15_Click();

    // The controls, by their numbers: Option(1..7), Text(1, 2, 3, 4 or 7).
    OptionButton* Option(int number) const;
    QLineEdit* Text(int number) const;
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* Frame2() const { return frame2_; }
    QGroupBox* Frame4() const { return frame4_; }
    QGroupBox* Frame5() const { return frame5_; }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* PushButton6() const { return pushButton6_; }
    QPushButton* PushButton15() const { return pushButton15_; }

  private:
    void CreateControls(QWidget* window);
    void ConnectHandlers();

    void RuleOptionClick();
    void SeparatorOptionClick();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text7_Change();
    void Check1_Click();

    // Writes one setting from a handler that has no report of its own; a failing write is shown in
    // the error box under that handler's name rather than lost or let through to the event loop.
    void SaveFromHandler(const char* location, const QString& key, const QString& value);
    void SaveGroupStates(const char* location, const OptionGroup& group, int firstNumber);

    SettingsStore& store_;
    Dialogs& dialogs_;
    ErrorReport& report_;
    std::function<bool()> isLoading_;

    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    OptionButton* options_[7] = {};
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* pushButton6_ = nullptr;
    QPushButton* pushButton15_ = nullptr;
    OptionGroup ruleGroup_;
    OptionGroup separatorGroup_;
};

}  // namespace fendrel
