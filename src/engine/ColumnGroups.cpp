/*
 * Records one row's field boundaries as byte offsets from the row's start while its bytes arrive
 * in stretches. Add finds each separator and hands its offset to EndField, which closes the field
 * and widens or opens its column group; Finish closes the last field.
 */
#include "engine/ColumnGroups.h"

#include <algorithm>
#include <cstring>

namespace fendrel {

ColumnGroups::ColumnGroups(std::string_view separator, std::int64_t n, std::size_t maxGroups)
    : separator_(separator), n_(std::max<std::int64_t>(n, 1)), maxGroups_(maxGroups) {}

void ColumnGroups::Add(std::string_view bytes) {
    const std::int64_t start = length_;
    length_ += static_cast<std::int64_t>(bytes.size());
    // length_ still grows here, so with an empty separator Finish yields one whole-row field.
    if (separator_.empty() || bytes.empty()) return;
    if (separator_.size() == 1) {
        const char* begin = bytes.data();
        const char* end = begin + bytes.size();
        for (const char* at = begin; (at = static_cast<const char*>(std::memchr(
                                          at, separator_[0], static_cast<std::size_t>(end - at))));
             ++at) {
            EndField(start + (at - begin));
        }
        return;
    }
    // The held bytes and the new ones are searched together, so an occurrence that straddles them is found.
    window_.assign(held_);
    window_.append(bytes);
    // Window index 0 maps back before start: e.g. start 10 with 2 held bytes gives offset 8.
    const std::int64_t windowStart = start - static_cast<std::int64_t>(held_.size());
    std::size_t from = 0;
    for (std::size_t at = window_.find(separator_); at != std::string::npos;
         at = window_.find(separator_, from)) {
        EndField(windowStart + static_cast<std::int64_t>(at));
        from = at + separator_.size();
    }
    // Bytes that could still begin an occurrence: fewer than the separator's length, after the last one
    // found.
    const std::size_t tail = separator_.size() - 1;
    // At most tail bytes are kept, and never those of a separator already found.
    held_.assign(window_, std::max(from, window_.size() > tail ? window_.size() - tail : 0));
}

void ColumnGroups::Finish() {
    if (length_ > 0) EndField(length_);
    held_.clear();
}

void ColumnGroups::EndField(std::int64_t end) {
    if (maxGroups_ > 0) {
        // e.g. n 2, maxGroups 3: field 7 gives group 3, clamped to 2, extending the last group.
        const auto group = static_cast<std::size_t>(
            std::min<std::int64_t>(fields_ / n_, static_cast<std::int64_t>(maxGroups_) - 1));
        if (group == groups_.size()) {
            groups_.push_back(ByteRange{fieldStart_, end});
        } else {
            groups_.back().end = end;
        }
    }
    ++fields_;
    fieldStart_ = end + static_cast<std::int64_t>(separator_.size());
}

}  // namespace fendrel
