#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ErrorReport.h"
#include "engine/FileListSource.h"
#include "engine/FileState.h"
#include "engine/HeaderLine.h"
#include "engine/JobUi.h"
#include "engine/OptionsSource.h"
#include "engine/PieceWriter.h"
#include "engine/Progress.h"
#include "engine/Steps.h"

namespace fendrel {

// How a call of SplitJob::Run ended.
enum class JobOutcome {
    AlreadyRunning,  // a job was under way; nothing was done
    NoFiles,         // "Add files to list." was shown
    NoFolder,        // "Folder does not exist. Please select another folder." was shown
    Stopped,         // stopped on request before the last file was done
    Done,            // every file was worked through and "Done." was shown
};

// Start Splitting: checks the list and the output folder, then splits every listed file in list
// order with the rule chosen in the options, showing its progress through the JobUi.
class SplitJob {
  public:
    // blockSize is the bytes read per block: kBlockSize in the program, smaller in tests. lineMemoryLimit
    // is the most bytes of the header line, and of a row carried by the column rule, held in memory:
    // kLineMemoryLimit in the program, smaller in tests.
    SplitJob(const FileListSource& files, const OptionsSource& options, JobUi& ui, ErrorReport& report,
             int blockSize = kBlockSize, std::size_t lineMemoryLimit = kLineMemoryLimit);

    // Runs the whole job. A call made while a job runs (through the event pump) returns at once.
    JobOutcome Run();

    // True while Run() is under way.
    bool IsRunning() const { return running_; }

    // Asks a running job to stop after the block it is working on (the window is closing).
    void RequestStop() { stopRequested_ = true; }

  private:
    // The rules that work on the blocks of a file, and what they carry from block to block.
    struct BlockRules;

    JobOutcome RunChecked();
    void SplitFile(Steps& steps, BlockRules& rules, const std::string& inputPath);
    // Hands one block to the rule chosen now. Returns false when the rest of the file is to be skipped.
    bool SplitBlock(Steps& steps, BlockRules& rules, FileState& file, std::string_view block,
                    std::int64_t blockOffset);
    bool HeaderOn() const;

    const FileListSource& files_;
    const OptionsSource& options_;
    JobUi& ui_;
    ErrorReport& report_;
    int blockSize_;
    std::size_t lineMemoryLimit_;
    bool running_ = false;
    bool stopRequested_ = false;
};

}  // namespace fendrel
