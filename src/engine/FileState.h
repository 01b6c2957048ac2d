#pragma once

#include <cstdint>
#include <string>

#include "engine/HeaderLine.h"

namespace fendrel {

// What the split job knows about the input file it is working on, set up anew for every file and
// shared with the rules that work on its blocks.
struct FileState {
    std::string inputPath;
    // The input's first line without its line break; empty when it was not read.
    HeaderLine headerLine;
    // Bytes of the file read so far, counting the current block.
    std::int64_t position = 0;
    // The file's length in bytes, taken when the file was opened.
    std::int64_t total = 0;
};

}  // namespace fendrel
