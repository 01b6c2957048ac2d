#include "engine/LineStream.h"

#include <algorithm>

#include "engine/LineScan.h"

namespace fendrel {

namespace {
constexpr std::string_view kCr = "\r";
}

LineStream::LineStream(InputFile& input, std::size_t bufferSize) : input_(input), buffer_(bufferSize) {}

bool LineStream::Next(LineRun& run, std::size_t maxBytes, std::int64_t maxLines) {
    if (NextReads()) {
        begin_ = 0;
        end_ = input_.Read(buffer_.data(), buffer_.size());
        atEnd_ = end_ == 0;
    }
    if (begin_ == end_) {  // the end of the input: finish a last line without a line break
        if (!pendingCr_ && !lineOpen_) return false;
        run = {pendingCr_ ? kCr : std::string_view(), 0, false, true};
        pendingCr_ = lineOpen_ = false;
        return true;
    }
    if (pendingCr_) {
        pendingCr_ = false;
        if (buffer_.data()[begin_] == '\n') {  // CR LF split by the boundary: the line ends here
            Consume(1);
            lineOpen_ = false;
            run = {std::string_view(), 0, false, true};
        } else {  // a lone CR is an ordinary byte of the line
            lineOpen_ = true;
            run = {kCr, 0, false, false};
        }
        return true;
    }
    const char* start = buffer_.data() + begin_;
    const std::size_t available = std::min(end_ - begin_, std::max<std::size_t>(maxBytes, 1));
    const LineScan scan = ScanLines(start, available, std::max<std::int64_t>(maxLines, 1));
    std::size_t length = scan.end;
    Consume(length);
    lineOpen_ = start[length - 1] != '\n';
    if (lineOpen_ && start[length - 1] == '\r') {  // wait for the next byte to know whether a LF follows
        --length;
        pendingCr_ = true;
    }
    run = {std::string_view(start, length), scan.lines, scan.loneLineFeed, false};
    return true;
}

void LineStream::Consume(std::size_t count) {
    begin_ += count;
    consumed_ += static_cast<std::int64_t>(count);
}

}  // namespace fendrel
