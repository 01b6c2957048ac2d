#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/InputFile.h"

namespace fendrel {

// Bytes read from the input in one system call by the line rule.
inline constexpr std::size_t kInputBufferSize = 256 * 1024;

// One stretch of a line: its bytes (no line break), and whether the line ends with it.
struct LinePart {
    std::string_view bytes;
    bool endsLine = false;
};

// Reads an input's lines in stretches, so that a line of any length passes through a buffer of fixed
// size. A line ends at LF; a CR right before the LF goes with it, also when a buffer boundary falls
// between the two; any other CR is an ordinary byte. A last line without a line break still counts
// as a line; a line break at the very end of the input gives no extra empty line.
class LineStream {
  public:
    explicit LineStream(InputFile& input, std::size_t bufferSize = kInputBufferSize);

    // Gives the next stretch, consuming at most maxBytes (at least 1) bytes of input. The bytes stay
    // valid until the next call. Returns false at the end of the input. Read failures throw.
    bool Next(LinePart& part, std::size_t maxBytes);

    // Bytes of the input consumed so far.
    std::int64_t Consumed() const { return consumed_; }

  private:
    void Consume(std::size_t count);

    InputFile& input_;
    std::size_t bufferSize_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::int64_t consumed_ = 0;
    bool atEnd_ = false;
    bool lineOpen_ = false;   // bytes of the current line were given out
    bool pendingCr_ = false;  // a CR ended the last stretch; it belongs to the line unless LF follows
};

}  // namespace fendrel
