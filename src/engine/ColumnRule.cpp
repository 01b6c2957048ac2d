#include "engine/ColumnRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/NumberText.h"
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
int GroupCount(size_t headerFields, std::int16_t n) {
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

ColumnRule::ColumnRule(const OptionsSource& options, Steps& steps) : options_(options), steps_(steps) {}

void ColumnRule::StartFile(PieceSink& sink, std::string_view headerLine) {
    sink_ = &sink;
    headerLine_ = headerLine;
    headerSplit_ = false;
    carry_.clear();
    fileStartWorkedOn_ = false;
    failed_ = false;
}

bool ColumnRule::AddBlock(std::string_view block, bool lastBlock) {
    if (failed_) return false;
    const size_t blockStart = carry_.size();
    carry_.append(block);
    if (lastBlock) return WorkOnCarry(carry_.size());
    // Only the new block is searched: the carry holds no line break.
    const size_t lastBreak = block.rfind('\n');
    if (lastBreak == std::string_view::npos) return true;
    return WorkOnCarry(blockStart + lastBreak + 1);
}

bool ColumnRule::EndFile() {
    if (failed_) return false;
    if (carry_.empty()) return true;
    return WorkOnCarry(carry_.size());
}

// Works on the first length bytes of the carry, whole rows, and drops them from the carry.
bool ColumnRule::WorkOnCarry(size_t length) {
    // Every CR goes, also a lone one inside a field.
    const auto textEnd =
        std::remove(carry_.begin(), carry_.begin() + static_cast<std::ptrdiff_t>(length), '\r');
    const std::string_view text(carry_.data(), static_cast<size_t>(textEnd - carry_.begin()));
    const bool written = WriteGroups(text, options_.CurrentOptions());
    carry_.erase(0, length);
    fileStartWorkedOn_ = true;
    return written || GiveUp();
}

bool ColumnRule::WriteGroups(std::string_view text, const SplitOptions& options) {
    TakeSeparator(options);
    if (!headerSplit_ || headerSeparator_ != separator_) {
        headerFields_.clear();
        ForEachElement(headerLine_, separator_, [&](size_t begin, size_t end) {
            headerFields_.push_back(headerLine_.substr(begin, end - begin));
        });
        headerSeparator_ = separator_;
        headerSplit_ = true;
    }

    std::int16_t n = 0;
    int groups = 0;
    // A number of columns that cannot be used is reported once; every later block would only fail again,
    // so the rule gives up on the file.
    if (!steps_.Run(230, [&] {
            n = TextToInt16(options.columnsText);
            groups = GroupCount(headerFields_.size(), n);
        }))
        return false;
    if (groups <= 0) return true;

    IndexRows(text);
    // The text that begins the file begins with the header line itself.
    const bool headerGroupLine = fileStartWorkedOn_ && options.headerInAllFiles == 1;
    size_t first = 0;
    for (int group = 1; group <= groups; ++group) {
        const size_t last = std::min(first + static_cast<size_t>(n) - 1, headerFields_.size() - 1);
        if (!WriteGroup(text, first, last, group == groups, headerGroupLine)) return false;
        first = last + 1;
    }
    return true;
}

void ColumnRule::TakeSeparator(const SplitOptions& options) {
    switch (options.separator) {
        case ColumnSeparator::Comma:
            separator_ = ",";
            break;
        case ColumnSeparator::CommaSpace:
            separator_ = ", ";
            break;
        case ColumnSeparator::Others:
            separator_ = options.otherSeparatorText;
            break;
        case ColumnSeparator::None:
            break;  // the previous one stays
    }
}

void ColumnRule::IndexRows(std::string_view text) {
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
        if (!text.empty()) endRow(text.size());
        return;
    }
    ForEachElement(text, "\n", [&](size_t rowBegin, size_t rowEnd) {
        Row row{rowBegin, fieldEnds_.size(), 0};
        ForEachElement(text.substr(rowBegin, rowEnd - rowBegin), separator_,
                       [&](size_t, size_t fieldEnd) { fieldEnds_.push_back(rowBegin + fieldEnd); });
        row.fieldCount = fieldEnds_.size() - row.firstField;
        rows_.push_back(row);
    });
}

// One group's piece: its columns first to last of every row; the last group takes every row up to the
// row's own last field.
bool ColumnRule::WriteGroup(std::string_view text, size_t first, size_t last, bool lastGroup,
                            bool headerGroupLine) {
    if (!sink_->BeginPiece()) return false;
    GroupText out(*sink_);
    if (headerGroupLine) {
        for (size_t column = first; column <= last; ++column) {
            if (column > first) out.Add(separator_);
            out.Add(headerFields_[column]);
        }
        out.Add("\r\n");
    }
    bool groupHasText = false;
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
    carry_.clear();
    return false;
}

}  // namespace fendrel
