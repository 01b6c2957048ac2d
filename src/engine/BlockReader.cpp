#include "engine/BlockReader.h"

#include <algorithm>
#include <cstring>

namespace fendrel {

namespace {

// A whole number of blocks, so that the blocks of a full chunk never need to be moved.
std::size_t ChunkOfBlocks(std::size_t blockSize, std::size_t chunkSize) {
    blockSize = std::max<std::size_t>(blockSize, 1);
    return std::max<std::size_t>(chunkSize / blockSize, 1) * blockSize;
}

}  // namespace

BlockReader::BlockReader(InputFile& input, std::size_t blockSize, std::size_t chunkSize)
    : input_(input), buffer_(ChunkOfBlocks(blockSize, chunkSize)) {}

std::string_view BlockReader::Next(std::size_t size) {
    size = std::min(size, buffer_.size());
    if (NextReads(size)) {
        // What is left of the chunk moves to the front, and the file fills the rest of the buffer.
        const std::size_t left = end_ - begin_;
        if (left > 0) std::memmove(buffer_.data(), buffer_.data() + begin_, left);
        begin_ = 0;
        end_ = left;  // kept right if the read fails
        end_ += input_.Read(buffer_.data() + left, buffer_.size() - left);
        atEnd_ = end_ < buffer_.size();
    }
    const std::size_t given = std::min(size, end_ - begin_);
    const std::string_view block(buffer_.data() + begin_, given);
    begin_ += given;
    return block;
}

}  // namespace fendrel
