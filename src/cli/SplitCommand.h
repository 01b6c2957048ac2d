#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace fendrel::cli {

// fendrel-split: reads the command line, runs the split job on the engine and gives the exit
// status: 0 when every file was split, 1 when a failure was reported, 2 for a wrong command line
// and for the job's own checks.
int RunSplitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool errIsTerminal);

}  // namespace fendrel::cli
