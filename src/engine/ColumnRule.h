#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OptionsSource.h"
#include "engine/PieceSink.h"
#include "engine/SplitOptions.h"
#include "engine/Steps.h"

namespace fendrel {

// The column rule: the columns counted on the header line (the input's first line) are divided into
// consecutive groups of n, and every block of the input gives one piece per group, holding that group's
// fields of every row of the block. Rows never straddle blocks: the text after a block's last line
// break is carried into the next block, and the file's last block works on everything that is left.
// Fields beyond the header's width go to the last group. With the header option on, the pieces of
// every block but the one that begins the file start with their group's header fields.
//
// Each block is read once, whatever the number of groups: its rows and fields are indexed, then every
// group's piece is written from that index.
class ColumnRule {
  public:
    // Failures of the rule's own steps (the number of columns) are reported through steps.
    ColumnRule(const OptionsSource& options, Steps& steps);
    ColumnRule(const ColumnRule&) = delete;
    ColumnRule& operator=(const ColumnRule&) = delete;

    // Starts a new input file, whose pieces go to sink; headerLine is the file's first line, kept by the
    // caller until the file is done (it may be as long as the file itself, so it is not copied). The
    // separator chosen last stays in force for as long as no separator option is chosen, also from file
    // to file.
    void StartFile(PieceSink& sink, std::string_view headerLine);

    // Works on one block; lastBlock tells that it ends the file. Returns false once the rule has given up
    // on the file, after a failure that was reported once: the sink's own, or a number of columns that
    // cannot be used (step 230). Nothing more is written for the file then.
    bool AddBlock(std::string_view block, bool lastBlock);

    // Works on a row still carried when the file's last block was not given to this rule.
    bool EndFile();

  private:
    struct Row {
        size_t start;
        size_t firstField;
        size_t fieldCount;  // 0 for an empty row
    };

    bool WorkOnCarry(size_t length);
    bool WriteGroups(std::string_view text, const SplitOptions& options);
    void TakeSeparator(const SplitOptions& options);
    void IndexRows(std::string_view text);
    bool WriteGroup(std::string_view text, size_t first, size_t last, bool lastGroup, bool headerGroupLine);
    bool GiveUp();

    const OptionsSource& options_;
    Steps& steps_;
    PieceSink* sink_ = nullptr;

    std::string separator_;
    std::string_view headerLine_;
    // The header line's fields, split at headerSeparator_ (views into headerLine_).
    std::vector<std::string_view> headerFields_;
    std::string headerSeparator_;
    bool headerSplit_ = false;

    // The input since the last line break that was worked on.
    std::string carry_;
    bool fileStartWorkedOn_ = false;
    bool failed_ = false;

    // Index of the text being worked on: its rows, and the end of each of their fields.
    std::vector<Row> rows_;
    std::vector<size_t> fieldEnds_;
};

}  // namespace fendrel
