/*
 * Rebuilds a row from byte ranges of the input. Next() reads each range in stretches of up to 64
 * KiB into one buffer and strips CRs in place. Copy() walks those stretches in row positions, so
 * each stretch is read once and is overwritten by the next.
 */
#include "engine/RowReader.h"

#include <algorithm>

#include "engine/StepFailure.h"

namespace fendrel {

namespace {
constexpr std::size_t kStretch = 64 * 1024;
}

RowReader::RowReader(ByteSource& input, const std::vector<ByteRange>& parts)
    : input_(input), parts_(parts), buffer_(std::make_unique<char[]>(kStretch)) {}

std::string_view RowReader::Next() {
    // The previous stretch is passed over here, so positions advance by CR-free byte counts.
    bytesStart_ += static_cast<std::int64_t>(bytes_.size());
    bytes_ = {};
    // Loops past empty parts and stretches that held nothing but CRs, so the result is non-empty
    // until the parts run out.
    while (bytes_.empty() && part_ < parts_.size()) {
        const ByteRange& part = parts_[part_];
        const auto size = static_cast<std::size_t>(std::min<std::int64_t>(part.Size() - partRead_, kStretch));
        ReadExactlyAt(input_, part.begin + partRead_, buffer_.get(), size);
        partRead_ += static_cast<std::int64_t>(size);
        if (partRead_ == part.Size()) {
            ++part_;
            partRead_ = 0;
        }
        char* end = std::remove(buffer_.get(), buffer_.get() + size, '\r');
        bytes_ = std::string_view(buffer_.get(), static_cast<std::size_t>(end - buffer_.get()));
    }
    return bytes_;
}

bool RowReader::Copy(std::int64_t from, std::int64_t to, const OnBytes& onBytes) {
    while (from < to) {
        const std::int64_t bytesEnd = bytesStart_ + static_cast<std::int64_t>(bytes_.size());
        if (bytesEnd <= from) {
            if (Next().empty()) throw StepFailure("Input past end of file");
            continue;
        }
        const std::int64_t end = std::min(to, bytesEnd);
        // from is at or after bytesStart_ because calls never go backwards. For example, with a
        // stretch at 100..199, from 150 and to 300, bytes 150..199 go out and then the next
        // stretch is read.
        if (!onBytes(bytes_.substr(static_cast<std::size_t>(from - bytesStart_),
                                   static_cast<std::size_t>(end - from))))
            return false;
        from = end;
    }
    return true;
}

}  // namespace fendrel
