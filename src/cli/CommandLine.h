#pragma once

#include <string>
#include <vector>

#include "engine/SplitOptions.h"

namespace fendrel::cli {

// How progress is shown on standard error.
enum class ProgressMode {
    Automatic,  // one self-rewriting line when standard error is a terminal, nothing otherwise
    Lines,      // --progress: every update on a line of its own
    Quiet,      // --quiet: nothing
};

// What the command line asks for.
struct CommandLine {
    enum class Action { Split, Help, Version, UsageError };

    Action action = Action::Split;
    std::string error;  // what is wrong with the command line, for UsageError
    SplitOptions options;
    std::vector<std::string> files;
    ProgressMode progress = ProgressMode::Automatic;

    // Reads the arguments after the program's name. Numbers stay the texts typed: the split job
    // converts them as the window does.
    static CommandLine Parse(const std::vector<std::string>& args);
};

// The --help text.
std::string HelpText();

}  // namespace fendrel::cli
