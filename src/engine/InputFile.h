#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ByteSource.h"

namespace fendrel {

// Bytes read from an input in one system call by the rules: big reads cost far fewer system calls, and
// a buffer of this size still stays in the processor's cache while its bytes are worked on.
inline constexpr std::size_t kInputBufferSize = 1024 * 1024;

// An input file opened for reading only, read as raw bytes through the system's own read calls.
// Failures throw std::system_error whose text names the path and gives the system's message.
class InputFile : public ByteSource {
  public:
    InputFile() = default;
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    void Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    // The file's length in bytes when it was opened.
    std::int64_t Size() const { return size_; }
    // Reads up to size bytes, fewer only at the end of the file; 0 means the end was reached.
    std::size_t Read(char* buffer, std::size_t size);
    // Reads up to size bytes from offset on, fewer only at the end of the file, without moving the
    // position that Read goes on from.
    std::size_t ReadAt(std::int64_t offset, char* buffer, std::size_t size) override;
    void Close();

  private:
    // Repeats readOnce, a system read into the buffer after the done bytes that came so far, until size
    // bytes came or the file ended.
    std::size_t ReadFully(std::size_t size, const std::function<ssize_t(std::size_t done)>& readOnce);

    int fd_ = -1;
    std::int64_t size_ = 0;
    std::string path_;
};

}  // namespace fendrel
