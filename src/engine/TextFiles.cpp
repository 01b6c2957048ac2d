#include "engine/TextFiles.h"

#include <limits>

#include "engine/HeaderLine.h"
#include "engine/Locations.h"
#include "engine/OutputFile.h"
#include "engine/Steps.h"

namespace fendrel {

void SaveStringToFileFSO(std::string_view text, const std::string& path, ErrorReport& report) {
    Steps steps(report, location::kSaveStringToFile);
    OutputFile file;
    // A stream that did not open, or failed on the way, would only fail again: give up after one report.
    if (!steps.Run(104, [&] { file.Open(path); })) return;
    if (!steps.Run(112, [&] { file.Write(text); })) return;
    steps.Run(120, [&] { file.Close(); });
}

std::string ReadFirstStringFSO(const std::string& path, ErrorReport& report) {
    // Without a memory limit the whole line is held, however long it is.
    return HeaderLine::Read(path, report, std::numeric_limits<std::size_t>::max()).Text();
}

}  // namespace fendrel
