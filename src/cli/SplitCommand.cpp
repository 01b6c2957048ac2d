/*
 * Runs the command-line split. It parses the arguments and answers help, version and usage errors
 * directly. Otherwise it builds a file list and options for SplitJob, with one Console acting as
 * both the job's display and its error report. The exit status comes from the job's outcome and
 * the console's failure count.
 */
#include "cli/SplitCommand.h"

#include <filesystem>

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "engine/PlainFileList.h"
#include "engine/PlainOptions.h"
#include "engine/SplitJob.h"

namespace fendrel::cli {

namespace {

constexpr const char* kProgram = "fendrel-split";
constexpr int kSplit = 0;
constexpr int kFailureReported = 1;
constexpr int kUsage = 2;

// Input paths reach the engine as full paths, as the window's file list holds them.
std::string FullPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    // When absolute() fails, the path is passed on as typed instead of stopping the run.
    return error ? path : full.string();
}

}  // namespace

int RunSplitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool errIsTerminal) {
    CommandLine line = CommandLine::Parse(args);
    switch (line.action) {
        case CommandLine::Action::Help:
            out << HelpText();
            return kSplit;
        case CommandLine::Action::Version:
            out << kProgram << " " << FENDREL_VERSION << "\n";
            return kSplit;
        case CommandLine::Action::UsageError:
            err << kProgram << ": " << line.error << "\nTry '" << kProgram
                << " --help' for more information.\n";
            return kUsage;
        case CommandLine::Action::Split:
            break;
    }
    PlainFileList files;
    for (const std::string& file : line.files) files.paths.push_back(FullPath(file));
    PlainOptions options;
    options.options = line.options;
    Console console(err, line.progress, errIsTerminal);
    // console is passed twice, once as the JobUi and once as the ErrorReport.
    SplitJob job(files, options, console, console);
    // A job that fails its own checks exits 2, with the console's last notice as the message. A
    // job that finishes with reported failures exits 1.
    if (job.Run() != JobOutcome::Done) {
        err << kProgram << ": " << console.LastNotice() << "\n";
        return kUsage;
    }
    return console.FailureCount() > 0 ? kFailureReported : kSplit;
}

}  // namespace fendrel::cli
