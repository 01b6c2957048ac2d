#pragma once

#include <cstdint>
#include <string>

namespace fendrel {

// Bytes of input read per block by the split job, and the most the line rule reads between two turns
// of the event pump. Tests pass smaller blocks; the program always uses this one.
inline constexpr int kBlockSize = 32767;

// Share of a file read so far, 0 to 100: position / total x 100, rounded to the nearest integer,
// halves to even. An empty file counts as done.
int ProgressPercent(std::int64_t position, std::int64_t total);

// "Please wait.. processing: " + file name + " - " + percent + "%".
std::string ProgressText(const std::string& inputPath, int percent);

}  // namespace fendrel
