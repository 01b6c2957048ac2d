#pragma once

#include <QCursor>
#include <QString>

namespace fendrel {

// Loads a pointer picture file (a .cur pointer or an .ico icon) as a mouse pointer. A .cur file gives
// its own hot spot; an icon points with its centre. Throws StepFailure("Invalid picture") when the
// file cannot be read as a picture.
QCursor LoadPointerPicture(const QString& path);

}  // namespace fendrel
