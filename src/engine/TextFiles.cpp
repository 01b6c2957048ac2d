#include "engine/TextFiles.h"

#include <cstring>
#include <vector>

#include "engine/InputFile.h"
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
    Steps steps(report, location::kReadFirstString);
    InputFile file;
    if (!steps.Run(102, [&] { file.Open(path); })) return {};
    std::string line;
    bool read = steps.Run(110, [&] {
        std::vector<char> buffer(64 * 1024);
        while (std::size_t got = file.Read(buffer.data(), buffer.size())) {
            const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\n', got));
            if (end == nullptr) {
                line.append(buffer.data(), got);
                continue;
            }
            line.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return;
        }
    });
    if (!read) line.clear();  // a failed read gives nothing, not a part of the line
    steps.Run(114, [&] { file.Close(); });
    return line;
}

}  // namespace fendrel
