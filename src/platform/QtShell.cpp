/*
 * Passes each address straight to QDesktopServices, ignoring whether it opened.
 */
#include "platform/QtShell.h"

#include <QDesktopServices>

namespace fendrel {

void QtShell::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace fendrel
