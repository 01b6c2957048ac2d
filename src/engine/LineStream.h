#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/AlignedBuffer.h"
#include "engine/InputFile.h"

namespace fendrel {

// A stretch of the input as the line rule writes it. The bytes hold linesInside whole lines, and then
// possibly the start of one more line; every line ends with CR LF in the output. When crMissing is
// set, some of the lines end with LF alone in the bytes, and each such LF is to be written as CR LF;
// lines that end with CR LF stay as they are. endsLine tells that one more line ends right after the
// bytes, its line break (the end of the input, or a LF whose CR ended the run before) to be written as
// CR LF.
struct LineRun {
    std::string_view bytes;
    std::int64_t linesInside = 0;
    bool crMissing = false;
    bool endsLine = false;

    // The lines that end with this run.
    std::int64_t Lines() const { return linesInside + (endsLine ? 1 : 0); }
};

// Reads an input's lines in runs, so that a line of any length passes through a buffer of fixed size
// and lines are handed on many at a time, as they lie in the buffer. A
// line ends at LF; a CR right before the LF goes with it, also when a buffer boundary falls between
// the two; any other CR is an ordinary byte. A last line without a line break still counts as a line;
// a line break at the very end of the input gives no extra empty line.
class LineStream {
  public:
    explicit LineStream(InputFile& input, std::size_t bufferSize = kInputBufferSize);

    // Gives the next run, consuming at most maxBytes (at least 1) bytes of input and ending at most
    // maxLines (at least 1) lines. The bytes stay valid and unchanged until the call of Next() that
    // reads the input again, which NextReads() tells in advance. Returns false at the end of the input.
    // Read failures throw.
    bool Next(LineRun& run, std::size_t maxBytes, std::int64_t maxLines);

    // True when the next call of Next() reads from the input into the buffer.
    bool NextReads() const { return begin_ == end_ && !atEnd_; }

    // Bytes of the input consumed so far.
    std::int64_t Consumed() const { return consumed_; }

  private:
    void Consume(std::size_t count);

    InputFile& input_;
    AlignedBuffer buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::int64_t consumed_ = 0;
    bool atEnd_ = false;
    bool lineOpen_ = false;   // bytes of the current line were given out
    bool pendingCr_ = false;  // a CR ended the last run; it belongs to the line unless LF follows
};

}  // namespace fendrel
