#pragma once

#include <cstdint>
#include <string>

namespace fendrel {

// The folder separator of this platform; the one place that names it.
#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

// Digits of a piece number in a piece's name.
inline constexpr int kPieceNumberWidth = 4;

// Path helpers over plain text: nothing is normalised, trimmed or case-folded.

// The text after the last separator; the whole text when there is none.
std::string GetFileName(const std::string& path);
// The text before the last separator; throws StepFailure when there is none.
std::string GetFolderPath(const std::string& path);
// The text before the last "." when that "." is not the first character; otherwise the whole text.
std::string RemoveExtension(const std::string& name);
// The text after the last "."; the whole text when there is no ".".
std::string GetExtension(const std::string& name);
// The number's decimal digits with "0" in front up to width characters; never cut.
std::string PadWithZeros(std::int32_t number, std::int32_t width);
// The path of piece k in the input's own folder: folder, base name, "-", k padded, ".", extension.
std::string GetSplitFileName(const std::string& inputPath, std::int32_t k);
// Where piece k of an input is written: the output folder, a separator and the piece's file name.
std::string PiecePath(const std::string& outputFolder, const std::string& inputPath, std::int32_t k);

// True when the path names an existing folder (a trailing separator is fine); never fails.
bool FolderExists(const std::string& path);
// True when the path names something that exists and can be reached; never fails.
bool FileExists(const std::string& path);

}  // namespace fendrel
