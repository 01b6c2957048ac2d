#pragma once

#include <functional>
#include <string>

#include "engine/ErrorReport.h"

namespace fendrel {

// Runs the numbered steps of one routine under its failure report. A step that throws is reported
// with its number and the routine's location, and the routine goes on with its next step.
//
//     Steps steps(report, location::kStartSplitting);
//     if (!steps.Run(122, [&] { input.Open(path); })) return;  // give up on this file
class Steps {
  public:
    Steps(ErrorReport& report, std::string location);

    // Runs one step. Returns true when it succeeded, false when it failed and was reported.
    bool Run(int step, const std::function<void()>& action);

    // Reports a failure found without an exception (for example a loop that must give up).
    void Fail(int step, const std::string& description);

    const std::string& Location() const { return location_; }

  private:
    ErrorReport& report_;
    std::string location_;
};

}  // namespace fendrel
