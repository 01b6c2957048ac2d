#include "engine/Progress.h"

#include <cmath>

#include "engine/Paths.h"

namespace fendrel {

int ProgressPercent(std::int64_t position, std::int64_t total) {
    if (total <= 0) return 100;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    double percent = std::nearbyint(static_cast<double>(position) / static_cast<double>(total) * 100.0);
    return static_cast<int>(std::fmin(std::fmax(percent, 0.0), 100.0));
}

std::string ProgressText(const std::string& inputPath, int percent) {
    return "Please wait.. processing: " + GetFileName(inputPath) + " - " + std::to_string(percent) + "%";
}

}  // namespace fendrel
