#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ByteRange.h"

namespace fendrel {

// Cuts one row, handed over in stretches, into its fields and gathers them into column groups of n: field
// i belongs to group i / n, but at most to group maxGroups - 1, so that fields beyond go to the last group.
// A row is cut as everywhere in the column rule: at every occurrence of the separator, left to right,
// resuming after each, also where an occurrence straddles two stretches; an empty separator never cuts,
// and a row without bytes has no field at all.
class ColumnGroups {
  public:
    // n is at least 1.
    ColumnGroups(std::string_view separator, std::int64_t n, std::size_t maxGroups);

    // The row's next bytes.
    void Add(std::string_view bytes);
    // Ends the row; called once, after its last bytes.
    void Finish();

    std::int64_t FieldCount() const { return fields_; }
    // The bytes of every group that has fields, in order: from the start of its first field to the end of
    // its last, separators between them included.
    const std::vector<ByteRange>& Groups() const { return groups_; }
    std::vector<ByteRange> TakeGroups() { return std::move(groups_); }

  private:
    void EndField(std::int64_t end);

    std::string separator_;
    std::int64_t n_;
    std::size_t maxGroups_;
    // The row's last bytes, which may begin a separator that the next stretch completes.
    std::string held_;
    std::string window_;
    std::int64_t length_ = 0;
    std::int64_t fieldStart_ = 0;
    std::int64_t fields_ = 0;
    std::vector<ByteRange> groups_;
};

}  // namespace fendrel
