#pragma once

#include <string>

namespace fendrel {

// The report of a failed step without the e-mail request: the description, CR LF, the location
// text, "at line " and the step number.
std::string ErrorReportText(const std::string& description, const std::string& location, int step);

// The full text of the "Application Error" box: the report, two CRs and the request to e-mail a
// screenshot to the support address.
std::string ErrorBoxText(const std::string& description, const std::string& location, int step,
                         const std::string& supportAddress);

}  // namespace fendrel
