#pragma once

#include <string>

namespace fendrel {

// Receives the report of a failed numbered step. The window shows the "Application Error" box;
// the command-line tool writes the text to standard error. Returns when the user has seen it.
class ErrorReport {
  public:
    virtual ~ErrorReport() = default;
    virtual void Report(const std::string& description, const std::string& location, int step) = 0;
};

}  // namespace fendrel
