#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace fendrel {

// Bytes collected before they go to the system in one write call.
inline constexpr std::size_t kOutputBufferSize = 256 * 1024;

// A file opened for writing: created when missing, emptied when it exists. Bytes are gathered in a
// large buffer and handed to the system in big writes. Failures throw std::system_error whose text
// names the path and gives the system's message; after a failure the file is left as it is.
class OutputFile {
  public:
    OutputFile();
    ~OutputFile();  // closes without flushing: call Close() to keep what was written
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    void Write(std::string_view bytes);
    // Writes out the buffer and closes the file.
    void Close();

  private:
    void WriteThrough(const char* bytes, std::size_t size);
    void Flush();
    void Discard();

    int fd_ = -1;
    std::string path_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace fendrel
