#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace fendrel {

// Receives bytes in order, a stretch at a time; false when it failed (and reported it), which stops the
// bytes from coming.
using OnBytes = std::function<bool(std::string_view)>;

// Bytes of an input read back by their position, without disturbing a reader that goes through the
// input in order. The rules read back the parts of a line that they did not keep in memory.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes from offset on; fewer only at the end of the input. Failures throw.
    virtual std::size_t ReadAt(std::int64_t offset, char* buffer, std::size_t size) = 0;
};

// Reads exactly size bytes from offset on; an input that ends before them fails with
// "Input past end of file" (it changed since it was first read).
void ReadExactlyAt(ByteSource& source, std::int64_t offset, char* buffer, std::size_t size);

}  // namespace fendrel
