#pragma once

#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "app/ErrorBox.h"
#include "app/SampleFiles.h"
#include "app/WebSite.h"
#include "engine/JobUi.h"
#include "platform/PosixFileSystem.h"

class QPushButton;

namespace fendrel {

class Dialogs;
class CaptionedProgressBar;
class FileListView;
class OptionsPanel;
class SettingsStore;
class Shell;
class SplitJob;

// The main window: the file list, its buttons, the options panel, "Start Splitting" and the progress
// bar. The split job runs on the window's thread, in the click handler, and yields to the window
// through JobUi's event pump.
class Form1 : public QWidget, public JobUi {
    Q_OBJECT

  public:
    // The window's mouse pointer values.
    static constexpr int kDefaultPointer = 0;
    static constexpr int kArrowPointer = 1;
    static constexpr int kBusyPointer = 11;
    static constexpr int kCustomPointer = 99;

    // programFolder: where the optional skin, pointer and sample files are looked for.
    // draw: the random draw of MaybeOpenWebSite.
    Form1(SettingsStore& store, Dialogs& dialogs, Shell& shell, const QString& programFolder,
          RandomDraw draw = TimeSeededDraw, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: runs before the window is first shown; every step runs under the start-up report.
    void Form_Load();
    // Places the window in the middle of its screen.
    void CenterOnScreen();

    // Start Splitting. A click while a job runs is ignored.
    void PushButton2_Click();

    bool IsLoading() const { return isLoading_; }
    // 0 default, 1 arrow, 11 busy (the wait pointer), 99 the hand pointer from "HAND-M.CUR".
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int value);
    // True while a split job or a folder scan runs.
    bool IsBusy() const { return mousePointer_ == kBusyPointer; }
    // The hover-pointer rule of a mouse-move handler: unless busy, the pointer becomes value.
    void HoverPointerReset(int value);
    // True while a split job runs.
    bool IsSplitting() const { return runningJob_ != nullptr; }

    SettingsStore& Store() const { return store_; }
    Dialogs& GetDialogs() const { return dialogs_; }
    Shell& GetShell() const { return shell_; }
    ErrorReport& Report() { return errorBox_; }
    const QString& ProgramFolder() const { return programFolder_; }
    SampleFiles& Samples() { return samples_; }

    FileListView* ListView1() const { return listView1_; }
    OptionsPanel* Panel() const { return panel_; }
    // PushButton(1..5): the buttons under the list and "Start Splitting".
    QPushButton* PushButton(int number) const;
    CaptionedProgressBar* ProgressBar1() const { return progressBar1_; }

    // The least time between two repaints of the progress bar and two event pumps while a job runs.
    void SetPumpInterval(int milliseconds) { pumpIntervalMs_ = milliseconds; }

    // JobUi
    void PumpEvents() override;
    bool StopRequested() const override { return closing_; }
    void SetBusy(bool busy) override;
    void ShowProgress(int percent, const std::string& text) override;
    void Notify(const std::string& text) override;

    // The file system the folder scan and drops read; tests put one in that fails on purpose.
    void SetFileSystem(const FileSystem& fileSystem) { fileSystem_ = &fileSystem; }

  public slots:
    // Files and folders dropped on the list, handed on by the list once the drop has returned.
    void ListView1_OLEDragDrop(const QStringList& paths);
    // Add CSV File(s), Clear List, Add All File(s) In Folder and Load Sample/Example Files.
    void PushButton1_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton5_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void SetFonts();
    void SetTabOrder();
    void SetUpHoverPointer();
    void LoadSkin();
    void ApplyProgress();

    SettingsStore& store_;
    Dialogs& dialogs_;
    Shell& shell_;
    ErrorBox errorBox_;
    QString programFolder_;
    SampleFiles samples_;
    PosixFileSystem posixFileSystem_;
    const FileSystem* fileSystem_ = &posixFileSystem_;
    RandomDraw draw_;

    bool isLoading_ = false;
    int mousePointer_ = kDefaultPointer;
    std::optional<QCursor> mouseIcon_;

    FileListView* listView1_ = nullptr;
    QPushButton* pushButtons_[5] = {};
    CaptionedProgressBar* progressBar1_ = nullptr;
    OptionsPanel* panel_ = nullptr;

    // The pointer value that each control's mouse-move handler sets.
    QHash<QObject*, int> hoverPointers_;

    SplitJob* runningJob_ = nullptr;
    bool closing_ = false;
    int pumpIntervalMs_ = 50;
    QElapsedTimer sincePump_;
    QElapsedTimer sinceRepaint_;
    std::optional<std::pair<int, QString>> pendingProgress_;
};

}  // namespace fendrel
