// Runs split jobs in the real window, offscreen, and the same jobs in fendrel-split, and prints how
// much longer the window takes and the longest time during a job in which the window handled no events.
//
//     fendrel-bench-window SPLIT_TOOL LINES_CSV MARKED_CSV OUT_FOLDER [RUNS]
//
// The line rule (n = 100,000) splits LINES_CSV; the delimiter rule ("#####") splits MARKED_CSV. Every
// run starts with an empty OUT_FOLDER. The last lines are the targets that bench/run checks:
//     target window-vs-cli-ratio VALUE 1.2
//     target max-event-gap-ms VALUE 100

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "FakeShell.h"
#include "app/Form1.h"
#include "app/SettingsStore.h"
#include "filelist/FileListView.h"
#include "options/OptionButton.h"
#include "options/OptionsPanel.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One rule as the window's options panel sets it and as fendrel-split is told it.
struct Job {
    const char* name;
    int ruleOption;   // Option1 (lines) or Option2 (delimiter)
    int textNumber;   // the field of its parameter
    QString text;     // the parameter
    QString cliFlag;  // the same rule for fendrel-split
    QString input;
};

void EmptyFolder(const QString& folder) {
    QDir dir(folder);
    dir.removeRecursively();
    QDir().mkpath(folder);
}

// The wall time of fendrel-split on the job, started without a shell.
double RunCli(const QString& tool, const Job& job, const QString& out) {
    const std::vector<std::string> args = {tool.toStdString(),     "--quiet",  job.cliFlag.toStdString(),
                                           job.text.toStdString(), "--output", out.toStdString(),
                                           job.input.toStdString()};
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("fendrel-split");
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = Seconds(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "fendrel-split failed on %s\n", qPrintable(job.input));
        std::exit(1);
    }
    return seconds;
}

// A job in the window: the wall time from the press of Start Splitting to the end of the job, and the
// longest time in which the window handled no events. A timer of 0 ms fires at every pass of the
// window's event processing, so the times between its firings are the gaps.
struct WindowRun {
    double seconds;
    double maxGapMs;
};

WindowRun RunWindow(fendrel::Form1& form, FakeDialogs& dialogs) {
    std::vector<Clock::time_point> passes;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] { passes.push_back(Clock::now()); });
    dialogs.shown.clear();
    QCoreApplication::processEvents();  // what the last job or the set-up left to paint is not measured
    ticks.start();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(form.PushButton(2), Qt::LeftButton);
    const Clock::time_point end = Clock::now();
    ticks.stop();
    if (dialogs.shown.size() != 1 || dialogs.shown.first().text != "Done.") {
        std::fprintf(stderr, "the window's job did not end with Done. alone\n");
        std::exit(1);
    }
    passes.insert(passes.begin(), start);
    passes.push_back(end);
    double maxGap = 0;
    for (std::size_t i = 1; i < passes.size(); ++i)
        maxGap = std::max(maxGap, Seconds(passes[i] - passes[i - 1]));
    return {Seconds(end - start), maxGap * 1000};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: fendrel-bench-window SPLIT_TOOL LINES_CSV MARKED_CSV OUT_FOLDER [RUNS]\n");
        return 2;
    }
    // The window's settings go to a temporary home, never the user's.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString tool = QFile::decodeName(argv[1]);
    const QString out = QDir(QFile::decodeName(argv[4])).absolutePath();
    const int runs = argc > 5 ? std::max(1, std::atoi(argv[5])) : 3;
    const std::vector<Job> jobs = {
        {"lines", 1, 1, "100000", "--lines", QFileInfo(QFile::decodeName(argv[2])).absoluteFilePath()},
        {"delimiter", 2, 2, "#####", "--delimiter", QFileInfo(QFile::decodeName(argv[3])).absoluteFilePath()},
    };

    fendrel::SettingsStore store;
    FakeDialogs dialogs;
    FakeShell shell;
    fendrel::Form1 form(store, dialogs, shell, home.path(), [] { return 0.99; });
    form.Form_Load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;

    double worstRatio = 0;
    double worstGap = 0;
    for (const Job& job : jobs) {
        form.ListView1()->ClearItems();
        form.ListView1()->AddItem(job.input);
        form.Panel()->Option(job.ruleOption)->click();
        form.Panel()->Text(job.textNumber)->setText(job.text);
        form.Panel()->Text(7)->setText(out);
        std::vector<double> window, cli, gaps;
        // In turns, the window first in every other round, so that neither a change of load nor the
        // order meets one of them more than the other.
        for (int run = 0; run < runs; ++run) {
            for (int turn = 0; turn < 2; ++turn) {
                EmptyFolder(out);
                if ((run + turn) % 2 == 0) {
                    const WindowRun w = RunWindow(form, dialogs);
                    window.push_back(w.seconds);
                    gaps.push_back(w.maxGapMs);
                } else {
                    cli.push_back(RunCli(tool, job, out));
                }
            }
        }
        const double ratio = Median(window) / Median(cli);
        const double gap = *std::max_element(gaps.begin(), gaps.end());
        std::string each;
        for (double runGap : gaps) {
            if (!each.empty()) each += ' ';
            each += std::to_string(std::lround(runGap));
        }
        std::printf("  %-10s window median %6.3f s   fendrel-split median %6.3f s   ratio %.2f   ", job.name,
                    Median(window), Median(cli), ratio);
        std::printf("longest gap %.0f ms (runs: %s)\n", gap, each.c_str());
        worstRatio = std::max(worstRatio, ratio);
        worstGap = std::max(worstGap, gap);
    }
    QDir(out).removeRecursively();
    std::printf("target window-vs-cli-ratio %.2f 1.2\n", worstRatio);
    std::printf("target max-event-gap-ms %.0f 100\n", worstGap);
    return 0;
}
