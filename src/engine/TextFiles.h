#pragma once

#include <string>
#include <string_view>

#include "engine/ErrorReport.h"

namespace fendrel {

// Writes text to a file exactly as it is (no line break added), creating the file or emptying an
// existing one. A failure is reported once, with its step, and nothing more is tried.
void SaveStringToFileFSO(std::string_view text, const std::string& path, ErrorReport& report);

// The first line of a file without its line break (a line ends at LF; a CR right before the LF goes
// with it). Empty for an empty file, and after a failure, which is reported once.
std::string ReadFirstStringFSO(const std::string& path, ErrorReport& report);

}  // namespace fendrel
