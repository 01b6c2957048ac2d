#pragma once

#include "engine/ErrorReport.h"

namespace fendrel {

class Dialogs;

// The maker's support address that the error box asks the user to write to.
inline constexpr const char* kSupportAddress = "support@norvane.example";

// The "Application Error" box: a warning with an OK button that names the failure, the routine and
// the step, and asks for a screenshot by e-mail. Returns when the user has pressed OK.
class ErrorBox : public ErrorReport {
  public:
    explicit ErrorBox(Dialogs& dialogs) : dialogs_(dialogs) {}

    void Report(const std::string& description, const std::string& location, int step) override;

  private:
    Dialogs& dialogs_;
};

}  // namespace fendrel
