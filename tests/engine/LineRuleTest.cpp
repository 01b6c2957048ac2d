/*
 * Runs LineRule::ShardexByLinesFSO on files written into a temporary folder, then checks the
 * pieces it leaves in the output folder byte for byte, the failures it reports and what it shows
 * through the UI. The fixture creates the out folder and points the options at it. Split writes
 * the input, runs the rule and reads the pieces back by number. Every line in a piece ends in CR
 * LF whatever break it had. When the header option is on, the header line starts every piece. Each
 * failure shown here is reported once, with its step number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fakes.h"
#include "TempDir.h"
#include "engine/LineRule.h"
#include "engine/Locations.h"
#include "engine/PlainOptions.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::RecordingReport;
using test::RecordingUi;
using test::TempDir;
using Pieces = std::vector<std::string>;

class LineRuleTest : public testing::Test {
  protected:
    // Every test needs the output folder to exist, except the one that points the options
    // elsewhere to get that failure.
    LineRuleTest() {
        std::filesystem::create_directories(dir / "out");
        options.options.outputFolder = dir / "out";
    }

    // Splits bytes written as in/data.csv and gives the pieces' contents in number order.
    Pieces Split(const std::string& bytes, std::int32_t n, const std::string& header = "",
                 int interval = 32767) {
        Run(bytes, n, header, interval);
        Pieces pieces;
        // Reads pieces 1 up to the count of names in out, so it assumes the pieces are numbered
        // from 1 without gaps.
        for (std::size_t k = 1; k <= dir.Names("out").size(); ++k) pieces.push_back(ReadBytes(PiecePath(k)));
        return pieces;
    }

    void Run(const std::string& bytes, std::int32_t n, const std::string& header = "", int interval = 32767) {
        std::string input = dir.Write("in/data.csv", bytes);
        // The tests that pass 4 as interval expect the event pump, and so onPump, to run after the
        // first four bytes of input.
        LineRule(options, ui, report, stop, interval).ShardexByLinesFSO(input, HeaderLine(header), n);
    }

    std::string PiecePath(std::size_t k) const {
        char name[32];
        // A piece name is the input's base name, a dash, the number padded to four digits and the
        // input's extension; for k = 3 this gives out/data-0003.csv.
        std::snprintf(name, sizeof name, "out/data-%04zu.csv", k);
        return dir / name;
    }

    // Only turns the option on; the header text itself comes from the HeaderLine passed to Run.
    void HeaderOn() { options.options.headerInAllFiles = 1; }

    TempDir dir;
    PlainOptions options;
    RecordingUi ui;
    RecordingReport report;
    bool stop = false;
};

const std::string kTenLines = "H\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";

// With no header option the first line counts as data: three full pieces of three lines and a
// fourth holding the tenth line.
TEST_F(LineRuleTest, TenLinesInThrees) {
    EXPECT_EQ(Split(kTenLines, 3),
              (Pieces{"H\r\n2\r\n3\r\n", "4\r\n5\r\n6\r\n", "7\r\n8\r\n9\r\n", "10\r\n"}));
    EXPECT_TRUE(report.reports.empty());
}

TEST_F(LineRuleTest, TheHeaderStartsEveryPieceAndTheFirstTwice) {
    HeaderOn();
    // The header goes before the input's own first line, which is the same H, so the first piece
    // holds it twice; each later piece gets it once.
    EXPECT_EQ(Split(kTenLines, 3, "H"), (Pieces{"H\r\nH\r\n2\r\n3\r\n", "H\r\n4\r\n5\r\n6\r\n",
                                                "H\r\n7\r\n8\r\n9\r\n", "H\r\n10\r\n"}));
}

struct LinesCase {
    std::string name;
    std::string bytes;
    std::int32_t n;
    bool header;
    Pieces pieces;
};

class LineRuleCases : public LineRuleTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(LineRuleCases, WritesThePiecesByteForByte) {
    std::string header;
    if (GetParam().header) {
        HeaderOn();
        // The header is the input up to its first CR or LF; for "h\nb\nc\nd\n" that is "h".
        header = GetParam().bytes.substr(0, GetParam().bytes.find_first_of("\r\n"));
    }
    EXPECT_EQ(Split(GetParam().bytes, GetParam().n, header), GetParam().pieces);
    EXPECT_TRUE(report.reports.empty());
}

// -2 acts as 2 lines a piece. A count that divides the lines evenly leaves no empty or header-only
// last piece. A lone CR stays inside its line. Empty input still gives one empty piece, or one
// holding just the header's CR LF. The last literal stops at its NUL when it becomes a
// std::string, so that input is five bytes with no break and its piece gains a CR LF.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRuleCases,
    testing::Values(
        LinesCase{"OnePerPiece", "a\nb\nc", 1, false, {"a\r\n", "b\r\n", "c\r\n"}},
        LinesCase{"MoreThanTheFile", "a\nb\n", 10, false, {"a\r\nb\r\n"}},
        LinesCase{"NegativeAsItsSize", "a\nb\nc\n", -2, false, {"a\r\nb\r\n", "c\r\n"}},
        LinesCase{"MultipleLeavesNoTrailingPiece", "a\nb\nc\nd\n", 2, false, {"a\r\nb\r\n", "c\r\nd\r\n"}},
        LinesCase{"MultipleWithHeaderLeavesNoHeaderOnlyPiece",
                  "h\nb\nc\nd\n",
                  2,
                  true,
                  {"h\r\nh\r\nb\r\n", "h\r\nc\r\nd\r\n"}},
        LinesCase{"LineBreaksBecomeCrLf", "a\r\nb\rc\nd", 2, false, {"a\r\nb\rc\r\n", "d\r\n"}},
        LinesCase{"EmptyLinesStay", "\n\n\r\n", 2, false, {"\r\n\r\n", "\r\n"}},
        LinesCase{"EmptyInputGivesOneEmptyPiece", "", 3, false, {""}},
        LinesCase{"EmptyInputWithHeaderGivesTheHeaderLine", "", 3, true, {"\r\n"}},
        LinesCase{"BytesPassUnchanged", "\xEF\xBB\xBFn\xE9\0x\n", 5, false, {"\xEF\xBB\xBFn\xE9\r\n"}}),
    [](const testing::TestParamInfo<LinesCase>& param) { return param.param.name; });

// Zero lines a piece is reported as a division by zero at step 132, and no piece is created.
TEST_F(LineRuleTest, ZeroLinesIsReportedOnceAndWritesNothing) {
    EXPECT_TRUE(Split("a\nb\n", 0).empty());
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].description, "Division by zero");
    EXPECT_EQ(report.reports[0].location, location::kSplitByLines);
    EXPECT_EQ(report.reports[0].step, 132);
}

// The input cannot be opened, so step 112 is reported before any piece exists.
TEST_F(LineRuleTest, AMissingInputIsReportedOnce) {
    LineRule(options, ui, report, stop).ShardexByLinesFSO(dir / "missing.csv", HeaderLine(), 2);
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].step, 112);
    EXPECT_TRUE(dir.Names("out").empty());
}

// With the output folder missing, the only report is at step 114 and no piece is made.
TEST_F(LineRuleTest, AMissingOutputFolderIsReportedOnce) {
    options.options.outputFolder = dir / "missing";
    EXPECT_TRUE(Split(kTenLines, 1).empty());
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].step, 114);
}

TEST_F(LineRuleTest, AFolderThatVanishesIsReportedOnceAndTheRestIsGivenUp) {
    // Removing out during the first pump leaves the next write nowhere to go; the rule reports
    // that once, at step 146, instead of failing again for each later piece.
    ui.onPump = [&] { std::filesystem::remove_all(dir / "out"); };
    Run(kTenLines, 1, "", 4);  // the pump runs after the first four bytes, "H\n2\n"
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].location, location::kSplitByLines);
    EXPECT_EQ(report.reports[0].step, 146);
}

TEST_F(LineRuleTest, AFullDiskIsReportedOnceAndTheRestIsGivenUp) {
    // Piece 2 is a link to /dev/full, where every write fails with no space left; with n = 1,
    // piece 1 holds only the H line.
    std::filesystem::create_symlink("/dev/full", dir / "out/data-0002.csv");
    Run(kTenLines, 1);
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].step, 136);  // the buffer goes out when the piece is closed
    EXPECT_NE(report.reports[0].description.find("No space left on device"), std::string::npos);
    // The two names are piece 1 and the link, so no third piece was made after the failure.
    EXPECT_EQ(dir.Names("out").size(), 2u);
    EXPECT_EQ(ReadBytes(PiecePath(1)), "H\r\n");
}

TEST_F(LineRuleTest, AFullDiskFailsTheWriteOfALongLine) {
    // This 1 MiB line fails while it is being written, at step 126, not at the close of its piece
    // as the short lines do.
    std::filesystem::create_symlink("/dev/full", dir / "out/data-0001.csv");
    Run(std::string(1 << 20, 'x'), 1);
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].step, 126);
}

// 1,000 lines of 100 bytes at 400 lines a piece give pieces of 400, 400 and 200 lines. With the
// default interval the pump runs four times, and each run shows the percent done, ending at 100.
TEST_F(LineRuleTest, StaysLiveAtLeastOncePerBlockOfInput) {
    std::string line(99, 'x');
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += line + "\n";  // 100,000 bytes
    Pieces pieces = Split(bytes, 400);
    EXPECT_EQ(pieces.size(), 3u);
    EXPECT_EQ(ui.Only("pump").size(), 4u);
    EXPECT_EQ(ui.Only("progress"),
              (std::vector<std::string>{"progress 33 Please wait.. processing: data.csv - 33%",
                                        "progress 66 Please wait.. processing: data.csv - 66%",
                                        "progress 98 Please wait.. processing: data.csv - 98%",
                                        "progress 100 Please wait.. processing: data.csv - 100%"}));
}

TEST_F(LineRuleTest, StaysLiveInsideALineWithoutABreak) {
    // A single 100,000-byte line with no break still gets four pumps, and its piece gains a
    // closing CR LF.
    Pieces pieces = Split(std::string(100000, 'y'), 1);
    EXPECT_EQ(ui.Only("pump").size(), 4u);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], std::string(100000, 'y') + "\r\n");
}

TEST_F(LineRuleTest, AStopRequestEndsTheFileAndKeepsWhatWasWritten) {
    // Stop is set inside the first pump, after four bytes. The rule then ends the piece with the
    // two lines it read, starts no more pieces and does not pump again.
    ui.onPump = [&] { stop = true; };
    Pieces pieces = Split(kTenLines, 3, "", 4);  // stops after "H\n2\n"
    EXPECT_EQ(pieces, Pieces{"H\r\n2\r\n"});
    EXPECT_EQ(ui.Only("pump").size(), 1u);
}

}  // namespace
}  // namespace fendrel
