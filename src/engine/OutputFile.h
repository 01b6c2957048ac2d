#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/AlignedBuffer.h"

namespace fendrel {

// Bytes collected before they go to the system in one write call.
inline constexpr std::size_t kOutputBufferSize = 256 * 1024;

// A file opened for writing: created when missing, emptied when it exists. Bytes are gathered in a
// large buffer and handed to the system in big writes. Failures throw std::system_error whose text
// names the path and gives the system's message; after a failure the file is left as it is.
//
// Bytes that the caller keeps in place can be written without being copied: WriteInPlace() joins
// spans that follow each other in memory and hands them to the system straight from there.
class OutputFile {
  public:
    OutputFile();
    ~OutputFile();  // closes without flushing: call Close() to keep what was written
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    void Write(std::string_view bytes);
    // Writes bytes that stay in place, unchanged, until ReleaseInPlace(), Close() or a call of Write()
    // or WriteInPlace() with bytes that do not follow them in memory.
    void WriteInPlace(std::string_view bytes);
    // Lets go of the bytes written in place: a long run of them goes to the system, a short one is
    // copied. Call it before the memory they lie in changes.
    void ReleaseInPlace();
    // Room for size more bytes (at most the buffer's size) after what was written: the caller fills
    // it and hands it over with Commit(), before any other call.
    char* Reserve(std::size_t size) {
        if (inPlace_.empty() && fd_ >= 0 && size <= buffer_.size() - used_) return buffer_.data() + used_;
        return ReserveSlowly(size);
    }
    void Commit(std::size_t size) { used_ += size; }
    // Writes out the buffer and closes the file.
    void Close();

  private:
    char* ReserveSlowly(std::size_t size);
    // Hands the buffer, then the bytes in place, to the system.
    void Flush();
    void Discard();

    int fd_ = -1;
    std::string path_;
    AlignedBuffer buffer_;
    std::size_t used_ = 0;
    // Bytes written in place; they follow the buffer's.
    std::string_view inPlace_;
};

}  // namespace fendrel
