#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ByteRange.h"
#include "engine/ByteSource.h"

namespace fendrel {

// Reads back, in order, a row that the column rule carried in the input instead of in memory: the row is
// the bytes of the given parts of the input, one after the other, and every CR is dropped from it as it is
// read, as the rule drops it from every row. Positions count the row's bytes without its CRs.
class RowReader {
  public:
    RowReader(ByteSource& input, const std::vector<ByteRange>& parts);

    // The row's next bytes, at least one; empty at the end of the row. Read failures throw.
    std::string_view Next();

    // Hands the row's bytes from..to to onBytes. Every call starts at or after the end of the previous
    // one, so the row is read once whatever the number of calls. Returns false when onBytes did; a row
    // that ends before to fails with "Input past end of file".
    bool Copy(std::int64_t from, std::int64_t to, const OnBytes& onBytes);

  private:
    ByteSource& input_;
    const std::vector<ByteRange>& parts_;
    std::size_t part_ = 0;
    std::int64_t partRead_ = 0;  // bytes of the current part read so far
    std::unique_ptr<char[]> buffer_;
    std::string_view bytes_;       // what Next gave last
    std::int64_t bytesStart_ = 0;  // the row position of its first byte
};

}  // namespace fendrel
