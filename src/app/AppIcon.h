#pragma once

#include <QIcon>

namespace fendrel {

// The application's icon: a sheet of text cut into pieces, painted at the usual icon sizes.
QIcon AppIcon();

}  // namespace fendrel
