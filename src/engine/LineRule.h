#pragma once

#include <cstdint>
#include <string>

#include "engine/ErrorReport.h"
#include "engine/HeaderLine.h"
#include "engine/JobUi.h"
#include "engine/OptionsSource.h"
#include "engine/Progress.h"

namespace fendrel {

class OutputFile;

// Split every n lines (module Split1): streams one input file into pieces of n lines each.
class LineRule {
  public:
    // stopRequested is the job's stop flag, looked at after every turn of the event pump;
    // liveInterval is the most input read between two turns (kBlockSize in the program).
    LineRule(const OptionsSource& options, JobUi& ui, ErrorReport& report, const bool& stopRequested,
             int liveInterval = kBlockSize);

    // Writes the input's lines, each followed by CR LF, n to a piece (a negative n counts as its
    // absolute value). With the header option on, every piece begins with the header line; the first
    // piece then holds it twice. A piece is only begun when a line is left for it. n = 0 is reported
    // as "Division by zero" and writes nothing; any failure is reported once and ends the file.
    void ShardexByLinesFSO(const std::string& inputPath, const HeaderLine& headerLine, std::int32_t n);

  private:
    void OpenPiece(OutputFile& piece, const std::string& inputPath, const HeaderLine& headerLine,
                   std::int32_t number, int& step, int pathStep, int openStep);
    // Lets the window work and shows how much of the file was read, unless shownPercent shows it
    // already; false when the job is to stop.
    bool StayLive(const std::string& inputPath, std::int64_t position, std::int64_t total, int& shownPercent);

    const OptionsSource& options_;
    JobUi& ui_;
    ErrorReport& report_;
    const bool& stopRequested_;
    int liveInterval_;
};

}  // namespace fendrel
