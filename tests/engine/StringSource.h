#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "engine/ByteSource.h"

namespace fendrel::test {

// An input held in memory, read back by position. Its bytes can be changed or cut short afterwards, as
// a file changed on disk while it is split.
class StringSource : public ByteSource {
  public:
    explicit StringSource(std::string content = {}) : bytes(std::move(content)) {}

    std::size_t ReadAt(std::int64_t offset, char* buffer, std::size_t size) override {
        ++reads;
        const auto at = std::min(static_cast<std::size_t>(offset), bytes.size());
        const std::size_t count = std::min(size, bytes.size() - at);
        std::memcpy(buffer, bytes.data() + at, count);
        return count;
    }

    std::string bytes;
    int reads = 0;
};

}  // namespace fendrel::test
