#include "engine/LineStream.h"

#include <algorithm>
#include <cstring>

namespace fendrel {

namespace {
constexpr std::string_view kCr = "\r";
}

LineStream::LineStream(InputFile& input, std::size_t bufferSize)
    : input_(input),
      bufferSize_(std::max<std::size_t>(bufferSize, 1)),
      buffer_(std::make_unique<char[]>(bufferSize_)) {}

bool LineStream::Next(LinePart& part, std::size_t maxBytes) {
    if (begin_ == end_ && !atEnd_) {
        begin_ = 0;
        end_ = input_.Read(buffer_.get(), bufferSize_);
        atEnd_ = end_ == 0;
    }
    if (begin_ == end_) {  // the end of the input: finish a last line without a line break
        if (!pendingCr_ && !lineOpen_) return false;
        part = {pendingCr_ ? kCr : std::string_view(), true};
        pendingCr_ = lineOpen_ = false;
        return true;
    }
    if (pendingCr_) {
        pendingCr_ = false;
        if (buffer_[begin_] == '\n') {  // CR LF split by the boundary: the line ends here
            Consume(1);
            lineOpen_ = false;
            part = {std::string_view(), true};
        } else {  // a lone CR is an ordinary byte of the line
            lineOpen_ = true;
            part = {kCr, false};
        }
        return true;
    }
    const char* start = buffer_.get() + begin_;
    std::size_t available = std::min(end_ - begin_, std::max<std::size_t>(maxBytes, 1));
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
    if (lf != nullptr) {
        std::size_t length = static_cast<std::size_t>(lf - start);
        Consume(length + 1);
        if (length > 0 && start[length - 1] == '\r') --length;
        lineOpen_ = false;
        part = {std::string_view(start, length), true};
        return true;
    }
    Consume(available);
    lineOpen_ = true;
    if (start[available - 1] == '\r') {  // wait for the next byte to know whether a LF follows
        --available;
        pendingCr_ = true;
    }
    part = {std::string_view(start, available), false};
    return true;
}

void LineStream::Consume(std::size_t count) {
    begin_ += count;
    consumed_ += static_cast<std::int64_t>(count);
}

}  // namespace fendrel
