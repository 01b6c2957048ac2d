#pragma once

#include <ostream>
#include <string>

#include "cli/CommandLine.h"
#include "engine/ErrorReport.h"
#include "engine/JobUi.h"

namespace fendrel::cli {

// Shows a split job on standard error: progress as the mode asks, every failure report as its text.
class Console : public JobUi, public ErrorReport {
  public:
    // terminal: whether err is a terminal, where the automatic mode rewrites one line.
    Console(std::ostream& err, ProgressMode mode, bool terminal);

    void PumpEvents() override {}
    void SetBusy(bool) override {}
    void ShowProgress(int percent, const std::string& text) override;
    void Notify(const std::string& text) override;
    void Report(const std::string& description, const std::string& location, int step) override;

    int FailureCount() const { return failures_; }
    // The last notice of the job ("Done.", or why it did not start).
    const std::string& LastNotice() const { return lastNotice_; }

  private:
    void ClearLine();

    std::ostream& err_;
    ProgressMode mode_;
    bool rewriting_;
    bool lineShown_ = false;
    std::string lastProgress_;
    std::string lastNotice_;
    int failures_ = 0;
};

}  // namespace fendrel::cli
