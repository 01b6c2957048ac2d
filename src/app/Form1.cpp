/*
 * Builds the main window from fixed twip positions, runs start-up as numbered steps, and handles
 * the buttons, drops and closing. The split job runs inside PushButton2_Click on the window's own
 * thread and calls back through JobUi. PumpEvents and ShowProgress then limit repaints and event
 * processing to one per pump interval, holding the newest progress in pendingProgress_ until it is
 * applied. The mouse pointer value is also the busy flag, so SetBusy, the hover handlers and the
 * list's busy test all read one state. runningJob_ and closing_ together keep a second job from
 * starting and let a close stop the running one.
 */
#include "app/Form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/AppIcon.h"
#include "app/ApplicationTitle.h"
#include "app/CaptionedProgressBar.h"
#include "app/SettingsStore.h"
#include "engine/Locations.h"
#include "engine/Paths.h"
#include "engine/SplitJob.h"
#include "engine/Steps.h"
#include "filelist/AddAllFilesInFolder.h"
#include "filelist/AddFilesByDialog.h"
#include "filelist/FileListView.h"
#include "filelist/ShellDrop.h"
#include "options/OptionButton.h"
#include "options/OptionsPanel.h"
#include "platform/Dialogs.h"
#include "platform/PointerPicture.h"
#include "platform/Twips.h"

namespace fendrel {

namespace {

// The fixed client size in twips, turned into pixels in the constructor.
constexpr int kClientWidthTwips = 8040;
constexpr int kClientHeightTwips = 9255;
// Paths appended to programFolder_; the skin and the hand pointer are used only when their file
// exists.
const char* const kSkinFile = "/x/o.cjs";
const char* const kPointerFile = "/HAND-M.CUR";
const char* const kDragPointerFile = "/drag.ico";
// The bar's caption before any job has reported progress.
const char* const kIdleProgressText = "Progress Bar";

// Used at 9 points for the window and at 11.25 points for the push buttons.
QFont ArialBold(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

std::string Local8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

// The error box and the sample files are built from the same dialogs, store and shell. The
// controls exist only after CreateControls, so the font, tab-order and pointer set-up that look
// them up must follow it in this order.
Form1::Form1(SettingsStore& store, Dialogs& dialogs, Shell& shell, const QString& programFolder,
             RandomDraw draw, QWidget* parent)
    : QWidget(parent),
      store_(store),
      dialogs_(dialogs),
      shell_(shell),
      errorBox_(dialogs),
      programFolder_(programFolder),
      samples_(store, dialogs, shell, programFolder),
      draw_(std::move(draw)) {
    setObjectName(QStringLiteral("Form1"));
    // A fixed single border with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    CreateControls();
    SetFonts();
    SetTabOrder();
    SetUpHoverPointer();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
    // The list asks IsBusy through this callback, and the drag pointer file is read only when the
    // list calls the loader.
    listView1_ = new FileListView(this);
    listView1_->setGeometry(TwipsRect(120, 120, 7800, 1815));
    listView1_->SetBusyTest([this] { return IsBusy(); });
    listView1_->SetDragPointerLoader(
        [this] { return LoadPointerPicture(programFolder_ + QString::fromLatin1(kDragPointerFile)); });
    connect(listView1_, &FileListView::filesDropped, this, &Form1::ListView1_OLEDragDrop);

    struct ButtonPlace {
        int number;
        const char* caption;
        QRect rect;
    };
    // Button numbers follow their names, not their places: number n goes into pushButtons_[n - 1],
    // and number 2, Start Splitting, is made separately below the panel.
    const ButtonPlace buttons[] = {
        {1, "Add CSV File(s)", TwipsRect(120, 2040, 3840, 405)},
        {4, "Add All File(s) In Folder", TwipsRect(4080, 2040, 3840, 405)},
        {3, "Clear List", TwipsRect(120, 2550, 3840, 405)},
        {5, "Load Sample/Example Files", TwipsRect(4080, 2550, 3840, 405)},
    };
    for (const ButtonPlace& place : buttons) {
        QPushButton* button = new QPushButton(QString::fromLatin1(place.caption), this);
        button->setObjectName(QStringLiteral("PushButton%1").arg(place.number));
        button->setGeometry(place.rect);
        pushButtons_[place.number - 1] = button;
    }

    // The panel gets isLoading_ through a lambda, so it reads the flag's value at each call rather
    // than its value now.
    panel_ = new OptionsPanel(this, store_, dialogs_, errorBox_, [this] { return isLoading_; });

    QPushButton* startSplitting = new QPushButton(QStringLiteral("Start Splitting"), this);
    startSplitting->setObjectName(QStringLiteral("PushButton2"));
    startSplitting->setGeometry(TwipsRect(120, 8190, 7800, 405));
    // Slot 1 holds the button numbered 2, so PushButton(2) finds it like the others.
    pushButtons_[1] = startSplitting;

    progressBar1_ = new CaptionedProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(TwipsRect(120, 8730, 7800, 405));
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(true);
    progressBar1_->setAlignment(Qt::AlignCenter);
    progressBar1_->SetCaption(QString::fromLatin1(kIdleProgressText));

    connect(PushButton(1), &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(PushButton(2), &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(PushButton(3), &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(PushButton(4), &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(PushButton(5), &QPushButton::clicked, this, &Form1::PushButton5_Click);
}

void Form1::SetFonts() {
    setFont(ArialBold(9));
    // Only push buttons get the larger font; other controls keep the window's 9-point font unless
    // they set their own.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) button->setFont(ArialBold(11.25));
}

void Form1::SetTabOrder() {
    const QList<QWidget*> order = {
        listView1_,        panel_->Option(1),      panel_->Text(1),       panel_->Option(2),
        panel_->Text(2),   panel_->Option(3),      PushButton(1),         panel_->Check1(),
        PushButton(4),     PushButton(2),          PushButton(3),         PushButton(5),
        panel_->Text(7),   panel_->PushButton15(), panel_->PushButton6(), panel_->Option(4),
        panel_->Option(5), panel_->Option(6),      panel_->Option(7),     panel_->Text(3),
        panel_->Text(4),
    };
    // Each pair links one control to the next, so Tab walks from the file list to Text4 in the
    // order written.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::SetUpHoverPointer() {
    // Widgets paired with kDefaultPointer reset the pointer to the default on hover; those with
    // kCustomPointer show the hand pointer, or the default when it was not loaded.
    const QList<std::pair<QWidget*, int>> handlers = {
        {this, kDefaultPointer},
        {panel_->Frame1(), kDefaultPointer},
        {panel_->Frame2(), kDefaultPointer},
        {panel_->Frame4(), kDefaultPointer},
        {panel_->Frame5(), kDefaultPointer},
        {panel_->Option(1), kDefaultPointer},
        {panel_->Option(2), kDefaultPointer},
        {panel_->Option(4), kDefaultPointer},
        {panel_->Option(5), kDefaultPointer},
        {panel_->Text(1), kDefaultPointer},
        {panel_->Text(2), kDefaultPointer},
        {panel_->Text(3), kDefaultPointer},
        {listView1_->viewport(), kDefaultPointer},
        {panel_->Check1(), kCustomPointer},
        {PushButton(1), kCustomPointer},
        {PushButton(2), kCustomPointer},
        {PushButton(3), kCustomPointer},
        {PushButton(4), kCustomPointer},
        {PushButton(5), kCustomPointer},
        {panel_->PushButton6(), kCustomPointer},
        {panel_->PushButton15(), kCustomPointer},
    };
    for (const auto& [widget, value] : handlers) {
        // Moves arrive with or without a mouse button pressed.
        widget->setMouseTracking(true);
        // The window filters each listed widget's events; eventFilter looks the widget up in
        // hoverPointers_.
        widget->installEventFilter(this);
        hoverPointers_.insert(widget, value);
    }
    // A control hands no mouse move on to the frame or window around it: a control without a handler
    // of its own (Option3, Option6, Option7, Text4, Text7, ProgressBar1) leaves the pointer as it is.
    const QList<QWidget*> controls = {
        listView1_,        panel_->Option(1),     panel_->Option(2),
        panel_->Option(3), panel_->Option(4),     panel_->Option(5),
        panel_->Option(6), panel_->Option(7),     panel_->Text(1),
        panel_->Text(2),   panel_->Text(3),       panel_->Text(4),
        panel_->Text(7),   panel_->Check1(),      PushButton(1),
        PushButton(2),     PushButton(3),         PushButton(4),
        PushButton(5),     panel_->PushButton6(), panel_->PushButton15(),
        progressBar1_,
    };
    for (QWidget* control : controls) control->setAttribute(Qt::WA_NoMousePropagation);
}

// Valid for numbers 1 to 5.
QPushButton* Form1::PushButton(int number) const { return pushButtons_[number - 1]; }

// Steps is built with the error box and the start-up location, and every action runs under a step
// number; numbers repeat, as 110 and 128 do.
void Form1::Form_Load() {
    Steps steps(errorBox_, location::kFormLoad);
    // isLoading_ stays true from here to step 160, so it covers the panel's Restore.
    steps.Run(100, [&] { isLoading_ = true; });
    steps.Run(104, [&] { LoadSkin(); });
    const QString pointerFile = programFolder_ + QString::fromLatin1(kPointerFile);
    bool hasPointerFile = false;
    steps.Run(106, [&] { hasPointerFile = FileExists(Local8Bit(pointerFile)); });
    // Without the file mouseIcon_ stays empty, and kCustomPointer then falls back to the default
    // pointer.
    if (hasPointerFile) steps.Run(108, [&] { mouseIcon_ = LoadPointerPicture(pointerFile); });
    steps.Run(110, [&] { MaybeOpenWebSite(shell_, draw_); });
    // The sample list is recorded while "Snapshot" is empty; the second look records it again when
    // the first left it empty.
    steps.Run(110, [&] { samples_.SaveSamplesSnapshotWhenEmpty(); });
    steps.Run(126, [&] { samples_.SaveSamplesSnapshotWhenEmpty(); });
    steps.Run(128, [&] { setWindowTitle(QString::fromLatin1(kProductName)); });
    steps.Run(128, [&] { setWindowIcon(AppIcon()); });
    steps.Run(128, [&] { SetApplicationTitle(); });
    steps.Run(130, [&] { listView1_->AddColumn(); });
    steps.Run(132, [&] { listView1_->setColumnWidth(0, FileListView::kColumnWidth); });
    // The panel restores its settings through the same Steps, so its steps run under the start-up
    // location too.
    panel_->Restore(steps);
    steps.Run(160, [&] { isLoading_ = false; });
}

void Form1::LoadSkin() {
    if (!FileExists(Local8Bit(programFolder_ + QString::fromLatin1(kSkinFile)))) return;
    // Without the skin engine only its colours apply: the button-face colour behind the window and
    // behind its frames, option buttons, check boxes and labels.
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // Auto-fill is needed for a child widget to paint its palette's window colour at all.
    auto paint = [&](QWidget* widget) {
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Window, buttonFace);
        widget->setPalette(colours);
        widget->setAutoFillBackground(true);
    };
    paint(this);
    // findChildren searches recursively, so controls inside the panel's frames are painted too.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QGroupBox*>(control) || qobject_cast<QLabel*>(control)) {
            paint(control);
        }
    }
}

// Centres the frame, title bar included, on the primary screen's available area; with no screen
// the window stays where it is.
void Form1::CenterOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// Setting the current value again does nothing. Any value other than 1, 11 or 99 unsets the
// cursor, as 0 does.
void Form1::SetMousePointer(int value) {
    if (value == mousePointer_) return;
    mousePointer_ = value;
    switch (value) {
        case kBusyPointer:
            setCursor(Qt::WaitCursor);
            break;
        case kArrowPointer:
            setCursor(Qt::ArrowCursor);
            break;
        case kCustomPointer:
            // Without the pointer file the custom pointer is the default one.
            if (mouseIcon_) {
                setCursor(*mouseIcon_);
            } else {
                unsetCursor();
            }
            break;
        default:
            unsetCursor();
            break;
    }
}

// While busy, hovering cannot replace the wait pointer, which would otherwise also end IsBusy.
void Form1::HoverPointerReset(int value) {
    if (IsBusy()) return;
    SetMousePointer(value);
}

// The event is never consumed here, so the watched widget still gets its mouse moves.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto handler = hoverPointers_.constFind(watched);
        if (handler != hoverPointers_.constEnd()) HoverPointerReset(handler.value());
    }
    return QWidget::eventFilter(watched, event);
}

// A new AddFilesByDialog for each click, given the current application title for its boxes.
void Form1::PushButton1_Click() {
    AddFilesByDialog(dialogs_, errorBox_, *listView1_).PushButton1_Click(ApplicationTitle());
}

void Form1::PushButton3_Click() {
    Steps steps(errorBox_, location::kClearList);
    // A clear during a job or a folder scan is ignored, without any message.
    bool busy = false;
    steps.Run(100, [&] { busy = IsBusy(); });
    if (!busy) steps.Run(102, [&] { listView1_->ClearItems(); });
}

void Form1::PushButton4_Click() {
    // Reads *fileSystem_, the POSIX one unless SetFileSystem replaced it.
    AddAllFilesInFolder(store_, dialogs_, errorBox_, *this, *fileSystem_, *listView1_)
        .PushButton4_Click(ApplicationTitle());
}

void Form1::ListView1_OLEDragDrop(const QStringList& paths) {
    // The drop's pump yields to the window and tells ShellDrop to go on until the window is
    // closing.
    const auto pump = [this] {
        PumpEvents();
        return !StopRequested();
    };
    ShellDrop(*fileSystem_, errorBox_, pump, *listView1_).ListView1_OLEDragDrop(paths);
}

void Form1::PushButton5_Click() {
    Steps steps(errorBox_, location::kLoadSamples);
    steps.Run(100, [&] { samples_.LoadSampleFiles(*listView1_); });
}

// job lives in this stack frame; runningJob_ points to it only while Run is on the stack, and
// closeEvent uses that pointer to stop it.
void Form1::PushButton2_Click() {
    // Two jobs must never run at once: a click that the job's event pump lets through is ignored.
    if (runningJob_ != nullptr || closing_) return;
    SplitJob job(*listView1_, *panel_, *this, errorBox_);
    runningJob_ = &job;
    job.Run();
    runningJob_ = nullptr;
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing ends the program; a running job stops after the block it is working on.
    closing_ = true;
    if (runningJob_ != nullptr) runningJob_->RequestStop();
    // The window closes even during a job; the job sees the stop through StopRequested, which
    // reads closing_.
    event->accept();
}

// At least pumpIntervalMs_ must pass between two pumps, and the first call, with sincePump_ not
// yet started, always pumps. Pending progress is applied before processEvents so the repaint shows
// the newest value. Example: at 50 ms, calls at 0, 20 and 55 ms pump at 0 and at 55.
void Form1::PumpEvents() {
    if (sincePump_.isValid() && sincePump_.elapsed() < pumpIntervalMs_) return;
    ApplyProgress();
    QCoreApplication::processEvents();
    sincePump_.start();
}

// The busy pointer is the busy state: SetBusy(false) goes back to the default pointer, not to any
// hover pointer.
void Form1::SetBusy(bool busy) { SetMousePointer(busy ? kBusyPointer : kDefaultPointer); }

// Only the newest progress is kept; a value not applied here waits for the next pump or Notify.
// Example: at 50 ms, a call 20 ms after the last repaint only stores the value.
void Form1::ShowProgress(int percent, const std::string& text) {
    pendingProgress_ = {percent, QString::fromLocal8Bit(text)};
    // While a job runs the bar is repainted at most once per pump interval; otherwise at once.
    if (!IsBusy() || !sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= pumpIntervalMs_) ApplyProgress();
}

// Does nothing when nothing is pending; applying restarts the repaint timer.
void Form1::ApplyProgress() {
    if (!pendingProgress_) return;
    progressBar1_->SetCaption(pendingProgress_->second);
    progressBar1_->setValue(pendingProgress_->first);
    pendingProgress_.reset();
    sinceRepaint_.start();
}

// Pending progress is shown first, so the bar is current behind the message; once closing, no
// message is shown.
void Form1::Notify(const std::string& text) {
    ApplyProgress();
    if (closing_) return;
    dialogs_.ShowMessage(QString::fromLocal8Bit(text), ApplicationTitle());
}

}  // namespace fendrel
