/*
 * Builds piece file names from an input path by splitting plain text on the platform separator and
 * the last dot, and tests paths for existence with stat.
 */
#include "engine/Paths.h"

#include <sys/stat.h>

#include "engine/StepFailure.h"

namespace fendrel {

std::string GetFileName(const std::string& path) {
    size_t p = path.rfind(kFolderSeparator);
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string GetFolderPath(const std::string& path) {
    size_t p = path.rfind(kFolderSeparator);
    if (p == std::string::npos) throw StepFailure("Invalid procedure call or argument");
    return path.substr(0, p);
}

std::string RemoveExtension(const std::string& name) {
    size_t p = name.rfind('.');
    // A dot at position 0 marks a hidden name, not an extension, so ".profile" stays whole.
    return (p == std::string::npos || p == 0) ? name : name.substr(0, p);
}

std::string GetExtension(const std::string& name) {
    size_t p = name.rfind('.');
    return p == std::string::npos ? name : name.substr(p + 1);
}

std::string PadWithZeros(std::int32_t number, std::int32_t width) {
    std::string digits = std::to_string(number);
    // Widening to 64 bits keeps a negative width from being compared as unsigned; such a width
    // adds no zeros.
    if (static_cast<std::int64_t>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

std::string GetSplitFileName(const std::string& inputPath, std::int32_t k) {
    std::string folder = GetFolderPath(inputPath);
    std::string name = GetFileName(inputPath);
    // For "/in/data.csv" and k 7 this gives "/in/data-0007.csv"; "/in/data" gives
    // "/in/data-0007.data", because GetExtension returns the whole name when there is no dot.
    return folder + kFolderSeparator + RemoveExtension(name) + "-" + PadWithZeros(k, kPieceNumberWidth) +
           "." + GetExtension(name);
}

std::string PiecePath(const std::string& outputFolder, const std::string& inputPath, std::int32_t k) {
    // The input path must still contain a separator, since GetFolderPath throws otherwise, though
    // only the file name of the result is kept.
    return outputFolder + kFolderSeparator + GetFileName(GetSplitFileName(inputPath, k));
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

}  // namespace fendrel
