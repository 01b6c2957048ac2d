#pragma once

#include <QString>

namespace fendrel {

// The user's desktop folder followed by the folder separator: the output folder of a first start.
// Throws StepFailure when the platform names no desktop folder.
QString DesktopFolder();

// The path with the folder separator appended unless it already ends with one.
QString WithTrailingSeparator(const QString& path);

}  // namespace fendrel
