/*
 * Finds the input's first line, keeping its first bytes up to a memory limit along with its full
 * length. Read and FromSource both scan with ScanFirstLine. A line past the limit keeps its input
 * and report, so that Stream hands on the kept bytes from memory and reads the rest back.
 */
#include "engine/HeaderLine.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/InputFile.h"
#include "engine/Locations.h"
#include "engine/Steps.h"

namespace fendrel {

namespace {
// Bytes read in one call, when the line is looked for and when it is read back.
constexpr std::size_t kStretch = 64 * 1024;
}  // namespace

HeaderLine::HeaderLine(std::string text)
    : kept_(std::move(text)), size_(static_cast<std::int64_t>(kept_.size())) {}

HeaderLine HeaderLine::Read(const std::string& path, ErrorReport& report, std::size_t memoryLimit) {
    Steps steps(report, location::kReadFirstString);
    auto file = std::make_unique<InputFile>();
    if (!steps.Run(102, [&] { file->Open(path); })) return {};
    HeaderLine line;
    // A failed read gives nothing, not a part of the line.
    if (!steps.Run(110, [&] { line.ScanFirstLine(*file, memoryLimit); })) line = HeaderLine();
    // An empty line from a failed scan also counts as in memory, so the file is closed either way;
    // only a line past the limit keeps the file.
    if (line.InMemory()) {
        steps.Run(114, [&] { file->Close(); });
    } else {
        line.input_ = std::move(file);
        line.report_ = &report;
    }
    return line;
}

HeaderLine HeaderLine::FromSource(std::unique_ptr<ByteSource> input, ErrorReport& report,
                                  std::size_t memoryLimit) {
    HeaderLine line;
    line.ScanFirstLine(*input, memoryLimit);
    line.input_ = std::move(input);
    line.report_ = &report;
    return line;
}

void HeaderLine::ScanFirstLine(ByteSource& input, std::size_t memoryLimit) {
    std::vector<char> buffer(kStretch);
    std::int64_t length = 0;
    char lastByte = 0;
    for (;;) {
        const std::size_t got = input.ReadAt(length, buffer.data(), buffer.size());
        if (got == 0) break;  // no line break: the whole input is the line
        const char* lineFeed = static_cast<const char*>(std::memchr(buffer.data(), '\n', got));
        const std::size_t take = lineFeed ? static_cast<std::size_t>(lineFeed - buffer.data()) : got;
        // At most memoryLimit bytes are kept, while length still counts every byte of the line.
        kept_.append(buffer.data(), std::min(take, memoryLimit - kept_.size()));
        // Kept across reads, so a CR ending one read and an LF opening the next are still seen as
        // CR LF.
        if (take > 0) lastByte = buffer[take - 1];
        length += static_cast<std::int64_t>(take);
        if (lineFeed != nullptr) {
            if (lastByte == '\r') {  // the CR before the LF goes with the line break
                --length;
                // The CR is dropped from kept_ only if it was kept, that is when kept_ now runs
                // past the line's length.
                if (static_cast<std::int64_t>(kept_.size()) > length) kept_.pop_back();
            }
            break;
        }
    }
    size_ = length;
}

bool HeaderLine::Stream(std::int64_t from, std::int64_t to, const OnBytes& onBytes) const {
    if (failed_) return false;
    to = std::min(to, size_);
    const auto kept = static_cast<std::int64_t>(kept_.size());
    // Example: a line of 300,000 bytes with 262,144 kept. Stream(0, 300000) hands on the kept
    // bytes at once, then reads the other 37,856 from offset 262,144 in one stretch.
    if (from < kept && from < to) {
        const std::int64_t end = std::min(to, kept);
        if (!onBytes(std::string_view(kept_).substr(static_cast<std::size_t>(from),
                                                    static_cast<std::size_t>(end - from))))
            return false;
        from = end;
    }
    if (from >= to) return true;
    if (!buffer_) buffer_ = std::make_unique<char[]>(kStretch);
    Steps steps(*report_, location::kReadFirstString);
    while (from < to) {
        const auto size = static_cast<std::size_t>(std::min<std::int64_t>(to - from, kStretch));
        if (!steps.Run(110, [&] { ReadExactlyAt(*input_, from, buffer_.get(), size); })) {
            // failed_ stays set, so a later call returns false at once without a second report.
            failed_ = true;
            return false;
        }
        if (!onBytes(std::string_view(buffer_.get(), size))) return false;
        from += static_cast<std::int64_t>(size);
    }
    return true;
}

}  // namespace fendrel
