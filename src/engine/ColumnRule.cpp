#include "engine/ColumnRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/ColumnGroups.h"
#include "engine/NumberText.h"
#include "engine/RowReader.h"
#include "engine/StepFailure.h"

namespace fendrel {

namespace {

// Calls onElement(begin, end) for every element of text cut at separator: cut at every occurrence,
// left to right, resuming after each. k occurrences give k + 1 elements, empty ones included; an empty
// text gives none; an empty separator gives the whole text.
template <typename OnElement>
void ForEachElement(std::string_view text, std::string_view separator, OnElement onElement) {
    if (text.empty()) return;
    size_t start = 0;
    if (separator.size() == 1) {
        for (size_t at = text.find(separator[0]); at != std::string_view::npos;
             at = text.find(separator[0], start)) {
            onElement(start, at);
            start = at + 1;
        }
    } else if (!separator.empty()) {
        for (size_t at = text.find(separator); at != std::string_view::npos;
             at = text.find(separator, start)) {
            onElement(start, at);
            start = at + separator.size();
        }
    }
    onElement(start, text.size());
}

// The number of column groups: the header's fields divided by n, rounded up (no group for a negative n).
int GroupCount(std::int64_t headerFields, std::int16_t n) {
    if (n == 0) throw StepFailure("Division by zero");
    const double groups = std::ceil(static_cast<double>(headerFields) / n);
    if (groups > std::numeric_limits<std::int16_t>::max()) throw StepFailure("Overflow");
    return static_cast<int>(groups);
}

// A group's text on its way to the piece: gathered in a buffer that is handed on when it grows large.
// Each row's line break is held back until more text follows, so the group's text never ends with one.
class GroupText {
  public:
    explicit GroupText(PieceSink& sink) : sink_(sink) {}

    void Add(std::string_view bytes) {
        if (breakHeld_) {
            buffer_ += "\r\n";
            breakHeld_ = false;
        }
        buffer_ += bytes;
        if (buffer_.size() >= kFlushSize) Flush();
    }

    void AddLineBreak() {
        if (breakHeld_) Add({});
        breakHeld_ = true;
    }

    // Drops a line break still held back and hands on the rest; false when the sink failed.
    bool Finish() {
        breakHeld_ = false;
        return Flush();
    }

    bool Ok() const { return ok_; }

  private:
    static constexpr size_t kFlushSize = 64 * 1024;

    bool Flush() {
        if (ok_ && !buffer_.empty()) ok_ = sink_.Append(buffer_);
        buffer_.clear();
        return ok_;
    }

    PieceSink& sink_;
    std::string buffer_;
    bool breakHeld_ = false;
    bool ok_ = true;
};

}  // namespace

ColumnRule::ColumnRule(const OptionsSource& options, Steps& steps, std::size_t memoryLimit)
    : options_(options), steps_(steps), memoryLimit_(memoryLimit) {}

void ColumnRule::StartFile(PieceSink& sink, const HeaderLine& header, ByteSource& input) {
    sink_ = &sink;
    header_ = &header;
    input_ = &input;
    headerSeparator_.clear();
    headerColumns_ = 0;  // no header groups found yet
    carryParts_.clear();
    carry_.clear();
    carryInInput_ = false;
    fileStartWorkedOn_ = false;
    failed_ = false;
}

bool ColumnRule::AddBlock(std::string_view block, std::int64_t offset, bool lastBlock) {
    if (failed_) return false;
    size_t whole = block.size();  // the bytes up to the block's last line break, or all on the last block
    if (!lastBlock) {
        const size_t lastBreak = block.rfind('\n');
        if (lastBreak == std::string_view::npos) {
            Carry(block, offset);
            return true;
        }
        whole = lastBreak + 1;
    }
    if (!WorkOn(block.substr(0, whole), offset)) return GiveUp();
    Carry(block.substr(whole), offset + static_cast<std::int64_t>(whole));
    return true;
}

bool ColumnRule::EndFile() {
    if (failed_) return false;
    if (carryParts_.empty()) return true;
    return WorkOn({}, 0) || GiveUp();
}

// Adds bytes that hold no line break to the carry.
void ColumnRule::Carry(std::string_view bytes, std::int64_t offset) {
    if (bytes.empty()) return;
    const auto end = offset + static_cast<std::int64_t>(bytes.size());
    if (!carryParts_.empty() && carryParts_.back().end == offset) {
        carryParts_.back().end = end;
    } else {
        carryParts_.push_back(ByteRange{offset, end});
    }
    if (carryInInput_) return;
    if (carry_.size() + bytes.size() > memoryLimit_) {
        carryInInput_ = true;  // from now on the carry is read back from the input
        std::string().swap(carry_);
    } else {
        carry_.append(bytes);
    }
}

// Works on the carry followed by bytes, which begin at offset in the input: whole rows (or all that is
// left of the file). The carry is empty afterwards.
bool ColumnRule::WorkOn(std::string_view bytes, std::int64_t offset) {
    const SplitOptions options = options_.CurrentOptions();
    bool written = false;
    if (!carryInInput_) {
        carry_.append(bytes);
        // Every CR goes, also a lone one inside a field.
        carry_.erase(std::remove(carry_.begin(), carry_.end(), '\r'), carry_.end());
        written = WriteGroups(carry_, nullptr, options);
    } else {
        // The carry holds no line break: the long row ends at the first one of the bytes. The rows after
        // it are in memory.
        const size_t lineBreak = bytes.find('\n');
        const size_t rowEnd = std::min(lineBreak, bytes.size());
        if (rowEnd > 0) Carry(bytes.substr(0, rowEnd), offset);
        LongRow longRow;
        longRow.endsWithLineBreak = lineBreak != std::string_view::npos;
        rest_.assign(longRow.endsWithLineBreak ? bytes.substr(lineBreak + 1) : std::string_view());
        rest_.erase(std::remove(rest_.begin(), rest_.end(), '\r'), rest_.end());
        written = WriteGroups(rest_, &longRow, options);
    }
    carryParts_.clear();
    carry_.clear();
    carryInInput_ = false;
    fileStartWorkedOn_ = true;
    return written;
}

bool ColumnRule::WriteGroups(std::string_view text, LongRow* longRow, const SplitOptions& options) {
    TakeSeparator(options);
    std::int16_t n = 0;
    int groups = 0;
    // A number of columns that cannot be used is reported once; every later block would only fail again,
    // so the rule gives up on the file.
    if (!steps_.Run(230, [&] { n = TextToInt16(options.columnsText); })) return false;
    if (n > 0 && !ScanHeader(n)) return false;  // a header that could not be read back was reported
    if (!steps_.Run(230, [&] { groups = GroupCount(n > 0 ? headerFieldCount_ : 0, n); })) return false;
    if (groups <= 0) return true;

    IndexRows(text, longRow != nullptr && longRow->endsWithLineBreak);
    std::optional<RowReader> longRowReader;
    if (longRow != nullptr) {
        // One pass over the long row finds where each group's bytes lie in it.
        const bool scanned = steps_.Run(140, [&] {
            ColumnGroups found(separator_, n, static_cast<size_t>(groups));
            RowReader reader(*input_, carryParts_);
            for (std::string_view bytes = reader.Next(); !bytes.empty(); bytes = reader.Next())
                found.Add(bytes);
            found.Finish();
            longRow->fieldCount = found.FieldCount();
            longRow->groups = found.TakeGroups();
        });
        if (!scanned) return false;
        longRowReader.emplace(*input_, carryParts_);
    }
    // The text that begins the file begins with the header line itself.
    const bool headerGroupLine = fileStartWorkedOn_ && options.headerInAllFiles == 1;
    size_t first = 0;
    for (int group = 1; group <= groups; ++group) {
        const size_t last =
            std::min(first + static_cast<size_t>(n) - 1, static_cast<size_t>(headerFieldCount_) - 1);
        if (!WriteGroup(text, static_cast<size_t>(group - 1), first, last, group == groups, headerGroupLine,
                        longRow, longRowReader ? &*longRowReader : nullptr))
            return false;
        first = last + 1;
    }
    return true;
}

void ColumnRule::TakeSeparator(const SplitOptions& options) {
    // Assigned from strings rather than literals, which GCC 12 warns about falsely (-Wrestrict) when it
    // optimises.
    static const std::string kComma = ",";
    static const std::string kCommaSpace = ", ";
    switch (options.separator) {
        case ColumnSeparator::Comma:
            separator_ = kComma;
            break;
        case ColumnSeparator::CommaSpace:
            separator_ = kCommaSpace;
            break;
        case ColumnSeparator::Others:
            separator_ = options.otherSeparatorText;
            break;
        case ColumnSeparator::None:
            break;  // the previous one stays
    }
}

// Finds the header's field count and its groups' bytes for the separator in force and n, unless they are
// known already. False when the header could not be read back (it reported that).
bool ColumnRule::ScanHeader(std::int16_t n) {
    if (headerColumns_ == n && headerSeparator_ == separator_) return true;
    // More groups than a 16-bit count holds fail as an overflow: their bytes are never needed.
    ColumnGroups found(separator_, n, std::numeric_limits<std::int16_t>::max());
    if (!header_->Stream([&](std::string_view bytes) {
            found.Add(bytes);
            return true;
        }))
        return false;
    found.Finish();
    headerFieldCount_ = found.FieldCount();
    headerGroups_ = found.TakeGroups();
    headerSeparator_ = separator_;
    headerColumns_ = n;
    return true;
}

// Indexes the rows of text; after a line break even an empty text is one (empty) row.
void ColumnRule::IndexRows(std::string_view text, bool afterLineBreak) {
    rows_.clear();
    fieldEnds_.clear();
    if (separator_.size() == 1) {
        // The usual case, in one pass over the bytes: rows end at LF, fields at the separator (which
        // never cuts inside a row when it is LF itself).
        const char separator = separator_[0];
        Row row{0, 0, 0};
        auto endRow = [&](size_t end) {
            if (end > row.start) fieldEnds_.push_back(end);  // an empty row has no field at all
            row.fieldCount = fieldEnds_.size() - row.firstField;
            rows_.push_back(row);
            row = Row{end + 1, fieldEnds_.size(), 0};
        };
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                endRow(i);
            } else if (text[i] == separator) {
                fieldEnds_.push_back(i);
            }
        }
        if (!text.empty() || afterLineBreak) endRow(text.size());
        return;
    }
    if (text.empty() && afterLineBreak) rows_.push_back(Row{0, 0, 0});
    ForEachElement(text, "\n", [&](size_t rowBegin, size_t rowEnd) {
        Row row{rowBegin, fieldEnds_.size(), 0};
        ForEachElement(text.substr(rowBegin, rowEnd - rowBegin), separator_,
                       [&](size_t, size_t fieldEnd) { fieldEnds_.push_back(rowBegin + fieldEnd); });
        row.fieldCount = fieldEnds_.size() - row.firstField;
        rows_.push_back(row);
    });
}

// One group's piece: its columns first to last of every row; the last group takes every row up to the
// row's own last field. A long row, read back from the input, comes before the rows of text.
bool ColumnRule::WriteGroup(std::string_view text, size_t group, size_t first, size_t last, bool lastGroup,
                            bool headerGroupLine, const LongRow* longRow, RowReader* longRowReader) {
    if (!sink_->BeginPiece()) return false;
    GroupText out(*sink_);
    const OnBytes toPiece = [&](std::string_view bytes) {
        out.Add(bytes);
        return out.Ok();
    };
    // Ends a piece whose bytes could not be read back, keeping what it got, unless the sink failed.
    auto endAfterReadFailure = [&] {
        if (out.Ok() && out.Finish()) sink_->EndPiece();
        return false;
    };
    if (headerGroupLine) {
        const ByteRange& columns = headerGroups_[group];
        if (!header_->Stream(columns.begin, columns.end, toPiece)) return endAfterReadFailure();
        out.Add("\r\n");
    }
    bool groupHasText = false;
    if (longRow != nullptr && (longRow->fieldCount > 0 || longRow->endsWithLineBreak)) {
        if (longRow->fieldCount > 0 && group < longRow->groups.size()) {
            const ByteRange& fields = longRow->groups[group];
            bool copied = false;
            if (!steps_.Run(140, [&] { copied = longRowReader->Copy(fields.begin, fields.end, toPiece); }))
                return endAfterReadFailure();
            if (!copied) return false;
        }
        // An empty row, or one with fields of this group, leaves its line.
        groupHasText = longRow->fieldCount == 0 || group < longRow->groups.size();
        if (groupHasText) out.AddLineBreak();
    }
    for (const Row& row : rows_) {
        if (row.fieldCount == 0) {
            out.AddLineBreak();
            groupHasText = true;
        } else {
            const size_t end = lastGroup ? row.fieldCount : std::min(last + 1, row.fieldCount);
            if (first < end) {
                // The group's fields joined by the separator are the row's text from the first of them to
                // the end of the last.
                const size_t from =
                    first == 0 ? row.start : fieldEnds_[row.firstField + first - 1] + separator_.size();
                out.Add(text.substr(from, fieldEnds_[row.firstField + end - 1] - from));
                groupHasText = true;
            }
            // A row ends its line only once the group has any text: leading rows without a field of
            // this group leave no empty line.
            if (groupHasText) out.AddLineBreak();
        }
        if (!out.Ok()) return false;
    }
    return out.Finish() && sink_->EndPiece();
}

bool ColumnRule::GiveUp() {
    failed_ = true;
    carryParts_.clear();
    carry_.clear();
    carryInInput_ = false;
    return false;
}

}  // namespace fendrel
