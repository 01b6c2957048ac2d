/*
 * Builds a failed step's report text, and the box text that adds the e-mail request after it.
 */
#include "engine/ErrorReportText.h"

namespace fendrel {

std::string ErrorReportText(const std::string& description, const std::string& location, int step) {
    // The location runs straight into "at line ", so location supplies any space between them.
    return description + "\r\n" + location + "at line " + std::to_string(step);
}

std::string ErrorBoxText(const std::string& description, const std::string& location, int step,
                         const std::string& supportAddress) {
    return ErrorReportText(description, location, step) + "\r\r" +
           "Please email screenshot of this message to " + supportAddress;
}

}  // namespace fendrel
