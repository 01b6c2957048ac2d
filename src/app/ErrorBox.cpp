/*
 * Formats the report with the support address and shows it as an "Application Error" warning.
 */
#include "app/ErrorBox.h"

#include <QString>

#include "engine/ErrorReportText.h"
#include "platform/Dialogs.h"

namespace fendrel {

void ErrorBox::Report(const std::string& description, const std::string& location, int step) {
    const std::string text = ErrorBoxText(description, location, step, kSupportAddress);
    dialogs_.ShowWarning(QString::fromLocal8Bit(text), QStringLiteral("Application Error"));
}

}  // namespace fendrel
