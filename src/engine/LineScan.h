#pragma once

#include <cstddef>
#include <cstdint>

namespace fendrel {

// Where a run of whole lines that can be copied as they are ends, in bytes that start a line.
struct LineScan {
    // Bytes that belong to the run.
    std::size_t end = 0;
    // Lines in [0, end) that end with CR LF; the run ends right after the last of them when it holds
    // the most lines asked for.
    std::int64_t lines = 0;
    // The byte at end is a LF that follows no CR, ending one more line.
    bool loneLineFeed = false;
};

// Counts the lines of data that end with CR LF, from the start, until maxLines (at least 1) are
// counted, a LF that follows no CR is met, or the data ends. A LF at offset 0 follows no CR. Looks at
// 64 bytes at a time, with the widest vector instructions that the processor offers.
LineScan ScanLines(const char* data, std::size_t size, std::int64_t maxLines);

}  // namespace fendrel
