#pragma once

#include <cstddef>
#include <cstdint>

namespace fendrel {

// Where a run of whole lines ends, in bytes that start a line.
struct LineScan {
    // Bytes that belong to the run.
    std::size_t end = 0;
    // Line feeds in [0, end): the lines that end in the run. The run ends right after the last of them
    // when it holds the most lines asked for.
    std::int64_t lines = 0;
    // Some LF in [0, end) follows no CR (a LF at offset 0 follows none).
    bool loneLineFeed = false;
};

// Counts the line feeds of data from the start until maxLines (at least 1) are counted or the data
// ends, and tells whether any of them follows no CR. Looks at 64 bytes at a time, with the widest
// vector instructions that the processor offers.
LineScan ScanLines(const char* data, std::size_t size, std::int64_t maxLines);

// The instruction sets that the scan is written for, plain C++ first.
enum class ScanVectors { Plain, Sse2, Avx2, Avx512 };

// The same scan with the given instruction set, so that tests can compare them all; false (and no
// scan) when this processor or build has not got it.
bool ScanLinesWith(ScanVectors vectors, const char* data, std::size_t size, std::int64_t maxLines,
                   LineScan& scan);

}  // namespace fendrel
