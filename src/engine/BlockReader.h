#pragma once

#include <cstddef>
#include <string_view>

#include "engine/AlignedBuffer.h"
#include "engine/InputFile.h"

namespace fendrel {

// Reads an input file in large chunks and hands it out in blocks, as views into its buffer, so that a
// block costs no system call of its own. A block stays valid and unchanged until the call of Next()
// that reads the file again, which NextReads() tells in advance.
class BlockReader {
  public:
    // Blocks are at most blockSize bytes; the file is read about chunkSize bytes at a time.
    BlockReader(InputFile& input, std::size_t blockSize, std::size_t chunkSize = kInputBufferSize);

    // True when the block of size bytes asked for next is read from the file.
    bool NextReads(std::size_t size) const { return end_ - begin_ < size && !atEnd_; }

    // The next block of size bytes (at most blockSize), fewer only at the end of the file. Read
    // failures throw.
    std::string_view Next(std::size_t size);

  private:
    InputFile& input_;
    AlignedBuffer buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace fendrel
