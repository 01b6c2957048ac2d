/*
 * Turns a short positional read into a StepFailure, so callers get every requested byte.
 */
#include "engine/ByteSource.h"

#include "engine/StepFailure.h"

namespace fendrel {

void ReadExactlyAt(ByteSource& source, std::int64_t offset, char* buffer, std::size_t size) {
    if (source.ReadAt(offset, buffer, size) != size) throw StepFailure("Input past end of file");
}

}  // namespace fendrel
