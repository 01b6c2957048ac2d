/*
 * Builds the output folder of a first start from the platform's writable desktop location, in
 * native separators and with one trailing separator; an empty location throws StepFailure.
 */
#include "options/DesktopFolder.h"

#include <QDir>
#include <QStandardPaths>

#include "engine/Paths.h"
#include "engine/StepFailure.h"

namespace fendrel {

QString DesktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) throw StepFailure("Invalid procedure call or argument");
    return WithTrailingSeparator(QDir::toNativeSeparators(desktop));
}

QString WithTrailingSeparator(const QString& path) {
    const QChar separator = QLatin1Char(kFolderSeparator);
    return path.endsWith(separator) ? path : path + separator;
}

}  // namespace fendrel
