#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Fakes.h"
#include "MemorySink.h"
#include "StringSource.h"
#include "engine/ColumnRule.h"
#include "engine/Locations.h"
#include "engine/PlainOptions.h"
#include "engine/Steps.h"

namespace fendrel {
namespace {

using Pieces = std::vector<std::string>;

// A piece's lines: the text between its CR LFs, with no empty line after a final CR LF.
std::vector<std::string> Lines(const std::string& piece) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < piece.size();) {
        const size_t end = std::min(piece.find("\r\n", at), piece.size());
        lines.push_back(piece.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// One input file run through the column rule, its blocks handed over by the test. memoryLimit is the most
// bytes of the header line and of a carried row held in memory; the rest is read back from the input.
class ColumnRuleRun {
  public:
    explicit ColumnRuleRun(std::size_t limit = kLineMemoryLimit)
        : memoryLimit(limit), rule(options, steps, limit) {
        options.options.rule = SplitRule::ByColumns;
    }

    // Starts the file whose bytes are input; its first line is the header.
    void Start(const std::string& input) {
        source.bytes = input;
        header = HeaderLine::FromSource(std::make_unique<test::StringSource>(input), report, memoryLimit);
        rule.StartFile(sink, header, source);
    }

    // The whole input in blocks of the given sizes (the last size repeats), until the rule gives up.
    Pieces Split(const std::string& input, std::vector<size_t> sizes) {
        Start(input);
        size_t at = 0;
        for (size_t i = 0; at < input.size() && !gaveUp; ++i) {
            const size_t size = sizes[std::min(i, sizes.size() - 1)];
            gaveUp = !rule.AddBlock(std::string_view(input).substr(at, size), static_cast<std::int64_t>(at),
                                    at + size >= input.size());
            at += size;
        }
        if (!gaveUp) gaveUp = !rule.EndFile();
        EXPECT_EQ(gaveUp, expectGiveUp);
        EXPECT_FALSE(sink.IsPieceOpen());
        return sink.pieces;
    }

    Pieces Split(const std::string& input) { return Split(input, {32767}); }

    PlainOptions options;
    test::RecordingReport report;
    Steps steps{report, location::kStartSplitting};
    std::size_t memoryLimit;
    ColumnRule rule;
    MemorySink sink;
    test::StringSource source;
    HeaderLine header;
    bool gaveUp = false;
    bool expectGiveUp = false;
};

struct Example {
    std::string name;
    ColumnSeparator separator;
    std::string columns;
    std::string input;
    Pieces pieces;
};

class ColumnRuleExamples : public testing::TestWithParam<Example> {};

TEST_P(ColumnRuleExamples, GiveOnePiecePerGroup) {
    const Example& e = GetParam();
    for (int header = 0; header <= 1; ++header) {
        ColumnRuleRun run;
        run.options.options.separator = e.separator;
        run.options.options.otherSeparatorText = ";";
        run.options.options.columnsText = e.columns;
        // The header option makes no difference where the input is one block: it begins with the header.
        run.options.options.headerInAllFiles = header;
        EXPECT_EQ(run.Split(e.input), e.pieces);
        EXPECT_TRUE(run.report.reports.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnRuleExamples,
    testing::Values(
        Example{"Groups",
                ColumnSeparator::Comma,
                "2",
                "A,B,C,D,E\r\n1,2,3,4,5",
                {"A,B\r\n1,2", "C,D\r\n3,4", "E\r\n5"}},
        // Every row of a piece ends with CR LF but the last: a final line break leaves one at the end.
        Example{"FinalLineBreak",
                ColumnSeparator::Comma,
                "2",
                "A,B,C,D,E\r\n1,2,3,4,5\r\n",
                {"A,B\r\n1,2\r\n", "C,D\r\n3,4\r\n", "E\r\n5\r\n"}},
        // A row without any field of a group leaves an empty line in it.
        Example{"ShortRow",
                ColumnSeparator::Comma,
                "2",
                "A,B,C,D\r\n1\r\n2,3,4,5",
                {"A,B\r\n1\r\n2,3", "C,D\r\n\r\n4,5"}},
        Example{"WholeRows", ColumnSeparator::Comma, "5", "A,B\r\n1,2\r\n", {"A,B\r\n1,2\r\n"}},
        // Fields are never trimmed: with "Comma" the blank after a comma stays with the next field.
        Example{"CommaSpace",
                ColumnSeparator::CommaSpace,
                "1",
                "Name, Age, Colour\r\nPeter, 30, Blue",
                {"Name\r\nPeter", "Age\r\n30", "Colour\r\nBlue"}},
        Example{"Comma",
                ColumnSeparator::Comma,
                "1",
                "Name, Age, Colour\r\nPeter, 30, Blue",
                {"Name\r\nPeter", " Age\r\n 30", " Colour\r\n Blue"}},
        Example{"Others", ColumnSeparator::Others, "1", "A;B\r\n1;2", {"A\r\n1", "B\r\n2"}},
        // A separator inside quotation marks cuts like any other.
        Example{"Quotes", ColumnSeparator::Comma, "1", "A,B\n\"x,y\",z", {"A\r\n\"x", "B\r\ny\",z"}},
        // Line feeds alone become CR LF; every CR goes, a lone one inside a field too.
        Example{"CarriageReturns",
                ColumnSeparator::Comma,
                "1",
                "A,B\n1\r2,3\r\r\n",
                {"A\r\n12\r\n", "B\r\n3\r\n"}},
        // Empty rows stay empty lines in every group.
        Example{"EmptyRows",
                ColumnSeparator::Comma,
                "1",
                "A,B\r\n\r\n1,2\n\n",
                {"A\r\n\r\n1\r\n\r\n", "B\r\n\r\n2\r\n\r\n"}},
        // Fields beyond the header's width go to the last group.
        Example{"WiderRows",
                ColumnSeparator::Comma,
                "2",
                "A,B,C\r\n1,2,3,4,5\r\n6",
                {"A,B\r\n1,2\r\n6", "C\r\n3,4,5\r\n"}},
        Example{"WiderRowsOneGroup", ColumnSeparator::Comma, "9", "A\r\n1,2", {"A\r\n1,2"}},
        // n is read as typed: blanks around it, and a fraction rounded halves to even.
        Example{
            "FractionalColumns", ColumnSeparator::Comma, " 2.5 ", "A,B,C\r\n1,2,3", {"A,B\r\n1,2", "C\r\n3"}},
        // The header alone: its fields go one group each.
        Example{"HeaderOnly", ColumnSeparator::Comma, "1", "A,,B", {"A", "", "B"}}),
    [](const testing::TestParamInfo<Example>& param) { return param.param.name; });

// A number of columns that cannot be used is reported at step 230 and gives no pieces; it is reported
// once, and the rule gives up on the file, instead of once with every block.
TEST(ColumnRule, ReportsAnUnusableNumberOfColumnsOncePerFile) {
    struct Case {
        std::string columns;
        std::string description;
    };
    const std::string wideHeader = [] {
        std::string h = "c";
        for (int i = 0; i < 32768; ++i) h += ",c";
        return h;
    }();
    for (const Case& c : {Case{"abc", "Type mismatch"}, Case{"", "Type mismatch"}, Case{"40000", "Overflow"},
                          Case{"0", "Division by zero"}, Case{"1", "Overflow"}}) {
        ColumnRuleRun run;
        run.options.options.columnsText = c.columns;
        run.expectGiveUp = true;
        const std::string header = c.columns == "1" ? wideHeader : "A,B";
        EXPECT_TRUE(run.Split(header + "\r\n1,2\r\n3,4\r\n", {10}).empty()) << c.columns;
        ASSERT_EQ(run.report.reports.size(), 1u) << c.columns;
        EXPECT_EQ(run.report.reports[0].description, c.description);
        EXPECT_EQ(run.report.reports[0].location, location::kStartSplitting);
        EXPECT_EQ(run.report.reports[0].step, 230);
    }
}

// A negative n forms no group, and neither does an empty first line: no piece and no report.
TEST(ColumnRule, NoGroupGivesNoPieceAndNoReport) {
    ColumnRuleRun negative;
    negative.options.options.columnsText = "-2";
    EXPECT_TRUE(negative.Split("A,B\r\n1,2").empty());
    ColumnRuleRun emptyHeader;
    EXPECT_TRUE(emptyHeader.Split("\r\nA,B\r\n1,2").empty());
    EXPECT_TRUE(negative.report.reports.empty());
    EXPECT_TRUE(emptyHeader.report.reports.empty());
}

// A file of 40,000 bytes is two blocks and, with 3 groups, 6 pieces; with the header option on, the
// pieces of the second block begin with their group's header fields. Every row lands whole in one block.
TEST(ColumnRule, FortyThousandBytesGiveTwoBlocksOfPieces) {
    std::vector<std::string> rows = {"A,B,C,D,E,F"};
    std::string input = rows[0] + "\r\n";
    for (int i = 0; input.size() < 39950; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back(n + "a," + n + "b," + n + "c," + n + "d," + n + "e," + n + "f");
        input += rows.back() + "\r\n";
    }
    rows.push_back(std::string(40000 - input.size(), 'z'));  // a last row without a line break
    input += rows.back();
    ASSERT_EQ(input.size(), 40000u);

    ColumnRuleRun run;
    run.options.options.columnsText = "2";
    run.options.options.headerInAllFiles = 1;
    const Pieces pieces = run.Split(input, {32767});
    ASSERT_EQ(pieces.size(), 6u);
    const std::vector<std::string> headerGroupLines = {"A,B", "C,D", "E,F"};
    std::vector<std::string> rebuilt;
    for (int block = 0; block < 2; ++block) {
        std::vector<std::vector<std::string>> lines;
        for (int g = 0; g < 3; ++g) {
            lines.push_back(Lines(pieces[block * 3 + g]));
            EXPECT_EQ(lines[g][0], headerGroupLines[g]);
            if (block == 1) lines[g].erase(lines[g].begin());
        }
        for (size_t row = 0; row < lines[0].size(); ++row) {
            std::string line = lines[0][row];
            for (int g = 1; g < 3; ++g) {
                if (!lines[g][row].empty()) line += "," + lines[g][row];
            }
            rebuilt.push_back(line);
        }
    }
    EXPECT_EQ(rebuilt, rows);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(pieces[k].ends_with("\r\n")) << k;
}

// The row in which a block ends is carried whole into the next block; with the header option off the
// later pieces begin with data, and a first row without fields of a group leaves no empty line there.
TEST(ColumnRule, CarriesTheRowInWhichABlockEnds) {
    ColumnRuleRun run;
    run.options.options.columnsText = "1";
    // The first block ends between the CR and the LF of the row "5".
    const std::string input = "A,B\r\n1,2\r\n5\r\n6,7";
    EXPECT_EQ(run.Split(input, {12, 100}), (Pieces{"A\r\n1\r\n", "B\r\n2\r\n", "5\r\n6", "7"}));

    // An empty row leaves its empty line in every group, also before any field of the group.
    ColumnRuleRun emptyRow;
    emptyRow.options.options.columnsText = "1";
    EXPECT_EQ(emptyRow.Split("A,B\r\n1,2\r\n\r\n5,6", {10, 100}),
              (Pieces{"A\r\n1\r\n", "B\r\n2\r\n", "\r\n5", "\r\n6"}));
}

// A row longer than a block is carried over as many blocks as it takes; blocks without a line break
// give no pieces.
TEST(ColumnRule, CarriesARowLongerThanABlock) {
    const std::string longRow = std::string(50, 'x') + "," + std::string(50, 'y');
    const std::string input = "A,B\r\n1,2\r\n" + longRow + "\r\n3,4\r\n";
    ColumnRuleRun run;
    run.options.options.columnsText = "1";
    run.options.options.headerInAllFiles = 1;
    // Blocks of 16 bytes: the long row's line break falls into the last block.
    EXPECT_EQ(run.Split(input, {16}),
              (Pieces{"A\r\n1\r\n", "B\r\n2\r\n", "A\r\n" + std::string(50, 'x') + "\r\n3\r\n",
                      "B\r\n" + std::string(50, 'y') + "\r\n4\r\n"}));
}

// The header group line holds only the header's own fields, also when rows are wider; and a header row
// that does not fit in the first block is still not repeated in front of itself.
TEST(ColumnRule, HeaderGroupLineHoldsTheHeadersFieldsOnly) {
    ColumnRuleRun wider;
    wider.options.options.columnsText = "2";
    wider.options.options.headerInAllFiles = 1;
    EXPECT_EQ(wider.Split("A,B,C\r\n1,2,3,4\r\n5,6,7,8,9", {16, 100}),
              (Pieces{"A,B\r\n1,2\r\n", "C\r\n3,4\r\n", "A,B\r\n5,6", "C\r\n7,8,9"}));

    ColumnRuleRun longHeader;
    longHeader.options.options.columnsText = "1";
    longHeader.options.options.headerInAllFiles = 1;
    EXPECT_EQ(longHeader.Split("Alpha,Beta\r\n1,2", {4, 100}), (Pieces{"Alpha\r\n1", "Beta\r\n2"}));
}

// Rows of a full width, cut into blocks of many small sizes: each block's groups put side by side give
// its whole rows, in order.
TEST(ColumnRuleProperty, BlocksOfAnySizeKeepEveryRowWhole) {
    std::mt19937 random(831);
    for (int round = 0; round < 500; ++round) {
        const int width = 1 + static_cast<int>(random() % 5);
        const int n = 1 + static_cast<int>(random() % 3);
        std::vector<std::string> rows;
        std::string input;
        for (int r = 0, count = 1 + static_cast<int>(random() % 8); r < count; ++r) {
            std::string row;
            for (int c = 0; c < width; ++c)
                row += (c ? "," : "") + std::string(1 + random() % 3, static_cast<char>('a' + c));
            rows.push_back(row);
            input += row + (random() % 2 ? "\r\n" : "\n");
        }
        ColumnRuleRun run;
        run.options.options.columnsText = std::to_string(n);
        std::vector<size_t> sizes(6);
        for (size_t& size : sizes) size = 1 + random() % 9;
        const Pieces pieces = run.Split(input, sizes);
        const size_t groups = static_cast<size_t>((width + n - 1) / n);
        ASSERT_EQ(pieces.size() % groups, 0u);

        std::vector<std::string> rebuilt;
        for (size_t first = 0; first < pieces.size(); first += groups) {
            std::vector<std::vector<std::string>> lines(groups);
            for (size_t g = 0; g < groups; ++g) {
                ASSERT_TRUE(pieces[first + g].ends_with("\r\n"))
                    << "every block's text ends with a line break";
                lines[g] = Lines(pieces[first + g]);
            }
            for (size_t row = 0; row < lines[0].size(); ++row) {
                std::string line;
                for (size_t g = 0; g < groups; ++g) line += (g ? "," : "") + lines[g][row];
                rebuilt.push_back(line);
            }
        }
        ASSERT_EQ(rebuilt, rows) << input;
    }
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A separator of one byte and a longer one are cut alike: ragged rows, empty rows and empty fields give the
// same pieces with "," as with "::" in its place.
TEST(ColumnRuleProperty, SeparatorsOfAnyLengthCutAlike) {
    std::mt19937 random(4242);
    const std::string alphabet = "ab,,\r\n\n";
    for (int round = 0; round < 2000; ++round) {
        std::string input(random() % 30, ' ');
        for (char& c : input) c = alphabet[random() % alphabet.size()];
        const std::string columns = std::to_string(1 + random() % 3);
        const std::vector<size_t> sizes = {1000};  // one block: the inputs differ in length

        ColumnRuleRun comma;
        comma.options.options.columnsText = columns;
        Pieces expected = comma.Split(input, sizes);
        for (std::string& piece : expected) piece = ReplaceAll(piece, ",", "::");

        ColumnRuleRun colons;
        colons.options.options.columnsText = columns;
        colons.options.options.separator = ColumnSeparator::Others;
        colons.options.options.otherSeparatorText = "::";
        ASSERT_EQ(colons.Split(ReplaceAll(input, ",", "::"), sizes), expected) << input;
    }

    // An empty separator never cuts: every row is one field.
    ColumnRuleRun empty;
    empty.options.options.separator = ColumnSeparator::Others;
    empty.options.options.otherSeparatorText = "";
    empty.options.options.columnsText = "1";
    EXPECT_EQ(empty.Split("A,B\r\n1,2"), (Pieces{"A,B\r\n1,2"}));
}

// A random input for the rule: short and long rows, empty rows and fields, lone CRs and CRs before line
// breaks, sometimes no line break at all.
std::string RandomColumnInput(std::mt19937& random) {
    const std::vector<std::string> pieces = {"a", "bb", ",", "::", "\r", "\n", "\r\n", ",,", "a\r"};
    std::string input;
    for (int i = 0, count = static_cast<int>(random() % 40); i < count; ++i) {
        if (random() % 12 == 0) {
            input += std::string(1 + random() % 30, "xy,:"[random() % 4]);  // a stretch longer than blocks
        } else {
            input += pieces[random() % pieces.size()];
        }
    }
    return input;
}

// Rows and header lines longer than the memory limit, read back from the input, give the same pieces,
// byte for byte, as when they are held in memory: across small blocks, with the header option on and off,
// with separators of one and more bytes.
TEST(ColumnRuleProperty, RowsReadBackGiveTheSamePiecesAsRowsInMemory) {
    std::mt19937 random(2024);
    const std::vector<std::pair<ColumnSeparator, std::string>> separators = {
        {ColumnSeparator::Comma, ""}, {ColumnSeparator::Others, "::"}, {ColumnSeparator::Others, "a\r"}};
    for (int round = 0; round < 3000; ++round) {
        const std::string input = RandomColumnInput(random);
        const auto& separator = separators[random() % separators.size()];
        const std::string columns =
            std::to_string(static_cast<int>(random() % 4) - (random() % 8 == 0 ? 4 : 0));
        const int header = static_cast<int>(random() % 2);
        std::vector<size_t> sizes(4);
        for (size_t& size : sizes) size = 1 + random() % 9;
        const size_t limit = random() % 6;

        auto split = [&](size_t memoryLimit) {
            ColumnRuleRun run(memoryLimit);
            run.options.options.separator = separator.first;
            run.options.options.otherSeparatorText = separator.second;
            run.options.options.columnsText = columns;
            run.options.options.headerInAllFiles = header;
            run.expectGiveUp = columns == "0" && !input.empty();
            std::pair<Pieces, size_t> result{run.Split(input, sizes), run.report.reports.size()};
            return result;
        };
        ASSERT_EQ(split(limit), split(std::numeric_limits<size_t>::max()))
            << testing::PrintToString(input) << " limit " << limit << " columns " << columns << " header "
            << header;
    }
}

// A carried row that the input no longer holds when it is read back is reported once, at the reading of
// the block, and the rule gives up on the file; the piece being written keeps what it got.
TEST(ColumnRule, ReportsARowThatCannotBeReadBackOnce) {
    ColumnRuleRun run(4);
    run.options.options.columnsText = "1";
    const std::string input = "A,B\r\n1234567,89\r\n";
    run.Start(input);
    ASSERT_TRUE(run.rule.AddBlock(input.substr(0, 9), 0, false));
    ASSERT_TRUE(run.rule.AddBlock(input.substr(9, 5), 9, false));  // the row "1234567,89" is carried
    run.source.bytes.resize(12);                                   // the input lost its last bytes
    EXPECT_FALSE(run.rule.AddBlock(input.substr(14), 14, true));
    EXPECT_FALSE(run.rule.EndFile());
    ASSERT_EQ(run.report.reports.size(), 1u);
    EXPECT_EQ(run.report.reports[0].description, "Input past end of file");
    EXPECT_EQ(run.report.reports[0].location, location::kStartSplitting);
    EXPECT_EQ(run.report.reports[0].step, 140);
    EXPECT_EQ(run.sink.pieces, (Pieces{"A\r\n", "B\r\n"}));
    EXPECT_FALSE(run.sink.IsPieceOpen());
}

// With no separator option chosen the separator chosen last stays in force, from block to block and file
// to file.
TEST(ColumnRule, KeepsThePreviousSeparatorWhenNoneIsChosen) {
    ColumnRuleRun run;
    run.options.options.columnsText = "1";
    run.options.options.separator = ColumnSeparator::Others;
    run.options.options.otherSeparatorText = "|";
    run.Start("A|B\r\n");
    ASSERT_TRUE(run.rule.AddBlock("A|B\r\n", 0, false));
    run.options.options.separator = ColumnSeparator::None;
    ASSERT_TRUE(run.rule.AddBlock("1|2,3", 5, true));
    EXPECT_EQ(run.sink.pieces, (Pieces{"A\r\n", "B\r\n", "1", "2,3"}));

    MemorySink next;
    const HeaderLine nextHeader("x|y");
    test::StringSource nextInput("x|y");
    run.rule.StartFile(next, nextHeader, nextInput);
    ASSERT_TRUE(run.rule.AddBlock("x|y", 0, true));
    EXPECT_EQ(next.pieces, (Pieces{"x", "y"}));
}

// A row still carried when the file's last block went to another rule is worked on at the end of the file.
TEST(ColumnRule, EndOfFileWorksOnACarriedRow) {
    ColumnRuleRun run;
    run.options.options.columnsText = "1";
    run.Start("A,B\r\n");
    ASSERT_TRUE(run.rule.AddBlock("A,B\r\n1,", 0, false));
    ASSERT_TRUE(run.rule.EndFile());
    EXPECT_EQ(run.sink.pieces, (Pieces{"A\r\n", "B\r\n", "1", ""}));
}

// When the sink refuses (it has reported the failure), nothing more is written for that file.
TEST(ColumnRule, StopsWritingTheFileWhenTheSinkFails) {
    ColumnRuleRun run;
    run.options.options.columnsText = "1";
    run.sink.failOnPiece = 2;
    run.Start("A,B\r\n");
    EXPECT_FALSE(run.rule.AddBlock("A,B\r\n1,2\r\n", 0, false));
    EXPECT_FALSE(run.rule.AddBlock("3,4\r\n", 10, true));
    EXPECT_FALSE(run.rule.EndFile());
    EXPECT_EQ(run.sink.pieces, (Pieces{"A\r\n1\r\n"}));
    EXPECT_EQ(run.sink.callsAfterFailure, 0);
}

}  // namespace
}  // namespace fendrel
