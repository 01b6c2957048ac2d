#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ByteRange.h"
#include "engine/ByteSource.h"
#include "engine/HeaderLine.h"
#include "engine/OptionsSource.h"
#include "engine/PieceSink.h"
#include "engine/SplitOptions.h"
#include "engine/Steps.h"

namespace fendrel {

class RowReader;

// The column rule: the columns counted on the header line (the input's first line) are divided into
// consecutive groups of n, and every block of the input gives one piece per group, holding that group's
// fields of every row of the block. Rows never straddle blocks: the text after a block's last line
// break is carried into the next block, and the file's last block works on everything that is left.
// Fields beyond the header's width go to the last group. With the header option on, the pieces of
// every block but the one that begins the file start with their group's header fields.
//
// Each block is read once, whatever the number of groups: its rows and fields are indexed, then every
// group's piece is written from that index. Memory stays bounded: a carried row that grows beyond a
// limit is kept only as where it lies in the input; when it is worked on, its groups are found in one
// pass over it and each group's bytes are read back into that group's piece.
class ColumnRule {
  public:
    // Failures of the rule's own steps (the number of columns; reading back a carried row, 140) are
    // reported through steps. memoryLimit is the most bytes of a carried row held in memory.
    ColumnRule(const OptionsSource& options, Steps& steps, std::size_t memoryLimit = kLineMemoryLimit);
    ColumnRule(const ColumnRule&) = delete;
    ColumnRule& operator=(const ColumnRule&) = delete;

    // Starts a new input file, whose pieces go to sink; header is the file's first line and input the
    // file itself, from which carried rows are read back; both are kept by the caller until the file is
    // done. The separator chosen last stays in force for as long as no separator option is chosen, also
    // from file to file.
    void StartFile(PieceSink& sink, const HeaderLine& header, ByteSource& input);
    void StartFile(PieceSink&, const HeaderLine&&, ByteSource&) = delete;

    // Works on one block, which begins at offset in the input; lastBlock tells that it ends the file.
    // Returns false once the rule has given up on the file, after a failure that was reported once: the
    // sink's own, a number of columns that cannot be used (step 230), or an input that cannot be read
    // back. Nothing more is written for the file then.
    bool AddBlock(std::string_view block, std::int64_t offset, bool lastBlock);

    // Works on a row still carried when the file's last block was not given to this rule.
    bool EndFile();

  private:
    struct Row {
        size_t start;
        size_t firstField;
        size_t fieldCount;  // 0 for an empty row
    };

    // A row worked on from the input: the carried row that outgrew memory, with the bytes up to the
    // line break that ends it.
    struct LongRow {
        bool endsWithLineBreak = false;
        std::int64_t fieldCount = 0;
        std::vector<ByteRange> groups;  // row positions without CRs
    };

    void Carry(std::string_view bytes, std::int64_t offset);
    bool WorkOn(std::string_view bytes, std::int64_t offset);
    bool WriteGroups(std::string_view text, LongRow* longRow, const SplitOptions& options);
    void TakeSeparator(const SplitOptions& options);
    bool ScanHeader(std::int16_t n);
    void IndexRows(std::string_view text, bool afterLineBreak);
    bool WriteGroup(std::string_view text, size_t group, size_t first, size_t last, bool lastGroup,
                    bool headerGroupLine, const LongRow* longRow, RowReader* longRowReader);
    bool GiveUp();

    const OptionsSource& options_;
    Steps& steps_;
    std::size_t memoryLimit_;
    PieceSink* sink_ = nullptr;
    const HeaderLine* header_ = nullptr;
    ByteSource* input_ = nullptr;

    std::string separator_;
    // The header's field count and its groups' bytes, for the separator and n they were found with.
    std::string headerSeparator_;
    std::int16_t headerColumns_ = 0;
    std::int64_t headerFieldCount_ = 0;
    std::vector<ByteRange> headerGroups_;

    // The input since the last line break that was worked on: where it lies, and its bytes for as long
    // as they fit in memory.
    std::vector<ByteRange> carryParts_;
    std::string carry_;
    bool carryInInput_ = false;
    std::string rest_;  // the rows after a long row, without CRs

    bool fileStartWorkedOn_ = false;
    bool failed_ = false;

    // Index of the text being worked on: its rows, and the end of each of their fields.
    std::vector<Row> rows_;
    std::vector<size_t> fieldEnds_;
};

}  // namespace fendrel
