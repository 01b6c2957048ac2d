#pragma once

#include <cstdint>

namespace fendrel {

// The bytes from begin up to end (not included), counted from the start of a line or of the input.
struct ByteRange {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    std::int64_t Size() const { return end - begin; }
};

}  // namespace fendrel
