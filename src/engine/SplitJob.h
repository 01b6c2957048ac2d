#pragma once

#include "engine/ErrorReport.h"
#include "engine/FileListSource.h"
#include "engine/JobUi.h"
#include "engine/OptionsSource.h"

namespace fendrel {

// Start Splitting: checks the list and the output folder, then splits every listed file in list
// order with the rule chosen in the options, showing its progress through the JobUi.
class SplitJob {
  public:
    SplitJob(const FileListSource& files, const OptionsSource& options, JobUi& ui, ErrorReport& report);

    // Runs the whole job. A call made while a job runs (through the event pump) returns at once.
    void Run();

    // True while Run() is under way.
    bool IsRunning() const;

    // Asks a running job to stop after the block it is working on (the window is closing).
    void RequestStop();
};

}  // namespace fendrel
