#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ByteSource.h"
#include "engine/ErrorReport.h"

namespace fendrel {

// The most bytes of one line that the engine holds in memory: of the header line, and of a row that the
// column rule carries from block to block. A longer line is known by where it lies in the input, and its
// bytes are read back from there when they are needed, so memory stays bounded whatever the input.
inline constexpr std::size_t kLineMemoryLimit = 256 * 1024;

// The input's first line without its line break, as ReadFirstStringFSO reads it (a line ends at LF; a CR
// right before the LF goes with it). Its first bytes, up to a memory limit, are held; the rest stays in
// the input and is read back in stretches whenever the line is used.
class HeaderLine {
  public:
    // The empty line: the header was not read, or could not be.
    HeaderLine() = default;
    // A line held wholly in memory.
    explicit HeaderLine(std::string text);

    // Reads the first line of the file at path with ReadFirstStringFSO's steps and failure reports (open
    // 102, read 110, close 114); a failure gives the empty line. A line longer than memoryLimit keeps the
    // file open, to read its bytes back, for as long as the line exists.
    static HeaderLine Read(const std::string& path, ErrorReport& report,
                           std::size_t memoryLimit = kLineMemoryLimit);

    // Reads the first line of input, which is kept to read back the bytes beyond memoryLimit; a failure of
    // reading them back later is reported through report. Read failures here throw.
    static HeaderLine FromSource(std::unique_ptr<ByteSource> input, ErrorReport& report,
                                 std::size_t memoryLimit);

    // The line's length in bytes.
    std::int64_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // True when every byte of the line is held in memory.
    bool InMemory() const { return static_cast<std::int64_t>(kept_.size()) == size_; }
    // The line itself; only for a line held in memory.
    const std::string& Text() const { return kept_; }

    // Hands the bytes from..to of the line to onBytes, in order. Returns false when onBytes did, or when
    // the bytes could not be read back: that failure is reported once, as a failure of reading the line
    // (step 110 of ReadFirstStringFSO), and from then on nothing more is handed on.
    bool Stream(std::int64_t from, std::int64_t to, const OnBytes& onBytes) const;
    bool Stream(const OnBytes& onBytes) const { return Stream(0, size_, onBytes); }

  private:
    void ScanFirstLine(ByteSource& input, std::size_t memoryLimit);

    std::string kept_;  // the line's first bytes, up to the memory limit
    std::int64_t size_ = 0;
    std::unique_ptr<ByteSource> input_;  // where the bytes beyond kept_ are read back from
    ErrorReport* report_ = nullptr;
    mutable std::unique_ptr<char[]> buffer_;
    mutable bool failed_ = false;
};

}  // namespace fendrel
