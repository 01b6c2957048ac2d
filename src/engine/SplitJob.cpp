#include "engine/SplitJob.h"

#include <algorithm>
#include <cstdint>

#include "engine/BlockReader.h"
#include "engine/ColumnRule.h"
#include "engine/DelimiterRule.h"
#include "engine/InputFile.h"
#include "engine/LineRule.h"
#include "engine/Locations.h"
#include "engine/NumberText.h"
#include "engine/Paths.h"

namespace fendrel {

namespace {

// Marks the job as running for as long as it is in scope.
class RunningFlag {
  public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

struct SplitJob::BlockRules {
    BlockRules(const OptionsSource& options, Steps& steps, std::size_t lineMemoryLimit)
        : delimited(options), columns(options, steps, lineMemoryLimit) {}

    // Finishes what the rules other than the one about to work on the file still hold, so that pieces
    // never interleave when the user changes the rule during a file. At the end of the file
    // (keep = None) the text after the last delimiter becomes the last piece.
    bool FinishAllBut(SplitRule keep) {
        bool ok = true;
        if (keep != SplitRule::ByCharacters && keep != SplitRule::ByBlankLine) ok = delimited.EndFile();
        if (keep != SplitRule::ByColumns) ok = columns.EndFile() && ok;
        return ok;
    }

    DelimiterRule delimited;  // the character and blank-line rules
    ColumnRule columns;
};

SplitJob::SplitJob(const FileListSource& files, const OptionsSource& options, JobUi& ui, ErrorReport& report,
                   int blockSize, std::size_t lineMemoryLimit)
    : files_(files),
      options_(options),
      ui_(ui),
      report_(report),
      blockSize_(std::max(blockSize, 1)),
      lineMemoryLimit_(lineMemoryLimit) {}

JobOutcome SplitJob::Run() {
    if (running_) return JobOutcome::AlreadyRunning;
    RunningFlag running(running_);
    stopRequested_ = false;
    return RunChecked();
}

JobOutcome SplitJob::RunChecked() {
    Steps steps(report_, location::kStartSplitting);
    if (files_.RowCount() <= 0) {  // 100
        ui_.Notify("Add files to list.");
        return JobOutcome::NoFiles;
    }
    if (!FolderExists(options_.CurrentOptions().outputFolder)) {  // 102
        ui_.Notify("Folder does not exist. Please select another folder.");
        return JobOutcome::NoFolder;
    }
    BlockRules rules(options_, steps, lineMemoryLimit_);
    const int rowCount = files_.RowCount();  // 104: taken once
    for (int row = 1; row <= rowCount && !stopRequested_; ++row) {
        ui_.PumpEvents();  // 106
        if (stopRequested_) break;
        ui_.SetBusy(true);                             // 108
        SplitFile(steps, rules, files_.RowText(row));  // 110 to 352
    }
    ui_.SetBusy(false);                   // 356
    ui_.ShowProgress(0, "Progress Bar");  // 358, 360
    if (stopRequested_) return JobOutcome::Stopped;
    ui_.Notify("Done.");  // 362
    return JobOutcome::Done;
}

void SplitJob::SplitFile(Steps& steps, BlockRules& rules, const std::string& inputPath) {
    FileState file;
    file.inputPath = inputPath;                                                  // 110
    if (HeaderOn() || options_.CurrentOptions().rule == SplitRule::ByColumns) {  // 112, 114
        file.headerLine = HeaderLine::Read(inputPath, report_, lineMemoryLimit_);
    }
    PieceWriter pieces(options_, report_, inputPath);  // 116: the piece counter starts at 0
    InputFile input;
    rules.delimited.StartFile(pieces, file.headerLine);  // 120: nothing carried yet
    rules.columns.StartFile(pieces, file.headerLine, input);
    // An input that cannot be opened is reported once; every later step would only fail again.
    if (!steps.Run(122, [&] { input.Open(inputPath); })) return;
    file.total = input.Size();  // 124
    BlockReader blocks(input, static_cast<std::size_t>(blockSize_));
    std::string_view block;
    while (file.position < file.total) {  // 126
        ui_.PumpEvents();                 // 128
        if (stopRequested_) return;       // the window is closing: the input closes with the scope
        const std::int64_t blockOffset = file.position;
        const auto size = static_cast<std::size_t>(
            std::min<std::int64_t>(blockSize_, file.total - file.position));  // 130 to 138
        // The pieces may still point into the blocks read so far: they let go before the buffer changes.
        if (blocks.NextReads(size) && !pieces.ReleaseInPlace()) break;
        if (!steps.Run(140, [&] { block = blocks.Next(size); })) return;
        // A file that shrank while it was read ends with the bytes it still had.
        file.position = block.size() < size ? file.total : file.position + static_cast<std::int64_t>(size);
        int percent = ProgressPercent(file.position, file.total);        // 142, 144
        ui_.ShowProgress(percent, ProgressText(inputPath, percent));     // 146, 148
        if (!SplitBlock(steps, rules, file, block, blockOffset)) break;  // 150 to 336
    }
    // The end-of-file step (340 to 352) comes before the input is closed (338): a row that the column
    // rule still carries may have to be read back from it.
    if (!stopRequested_) rules.FinishAllBut(SplitRule::None);
    steps.Run(338, [&] { input.Close(); });
}

bool SplitJob::SplitBlock(Steps& steps, BlockRules& rules, FileState& file, std::string_view block,
                          std::int64_t blockOffset) {
    const SplitOptions options = options_.CurrentOptions();
    if (options.rule != SplitRule::None && !rules.FinishAllBut(options.rule)) return false;
    switch (options.rule) {
        case SplitRule::ByLines: {
            // 152 to 156: the line rule reads the whole file by itself, once.
            std::int32_t n = 0;
            if (steps.Run(154, [&] { n = TextToInt32(options_.CurrentOptions().linesText); })) {
                LineRule(options_, ui_, report_, stopRequested_, blockSize_)
                    .ShardexByLinesFSO(file.inputPath, file.headerLine, n);
            }
            return false;
        }
        case SplitRule::ByCharacters:  // 158 to 184
            return rules.delimited.AddBlock(block, options.delimiterText);
        case SplitRule::ByBlankLine:  // 186 to 212
            return rules.delimited.AddBlock(block, kBlankLineDelimiter);
        case SplitRule::ByColumns:  // 214 to 336
            return rules.columns.AddBlock(block, blockOffset, file.position >= file.total);
        case SplitRule::None:  // the block is read and shown, nothing is written
            break;
    }
    return true;
}

bool SplitJob::HeaderOn() const { return options_.CurrentOptions().headerInAllFiles == 1; }

}  // namespace fendrel
