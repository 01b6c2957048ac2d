#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Fakes.h"
#include "TempDir.h"
#include "engine/Locations.h"
#include "engine/PlainFileList.h"
#include "engine/PlainOptions.h"
#include "engine/SplitJob.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::RecordingReport;
using test::RecordingUi;
using test::TempDir;
using Events = std::vector<std::string>;

class SplitJobTest : public testing::Test {
  protected:
    SplitJobTest() {
        std::filesystem::create_directories(dir / "out");
        options.options.outputFolder = dir / "out";
        options.options.rule = SplitRule::ByLines;
        options.options.linesText = "2";
    }

    JobOutcome Run(int blockSize = kBlockSize) {
        SplitJob job(files, options, ui, report, blockSize);
        return job.Run();
    }

    TempDir dir;
    PlainFileList files;
    PlainOptions options;
    RecordingUi ui;
    RecordingReport report;
};

TEST_F(SplitJobTest, AnEmptyListOnlyAsksForFilesEvenWithoutAFolder) {
    options.options.outputFolder = dir / "missing";
    EXPECT_EQ(Run(), JobOutcome::NoFiles);
    EXPECT_EQ(ui.events, Events{"notify Add files to list."});
}

TEST_F(SplitJobTest, AMissingFolderFileOrEmptyFolderTextStopsTheJob) {
    files.paths = {dir.Write("in/a.csv", "1\n2\n3\n")};
    dir.Write("afile", "x");
    for (std::string folder : {dir / "missing", dir / "afile", std::string()}) {
        ui.events.clear();
        options.options.outputFolder = folder;
        EXPECT_EQ(Run(), JobOutcome::NoFolder) << folder;
        EXPECT_EQ(ui.events, Events{"notify Folder does not exist. Please select another folder."});
    }
    EXPECT_TRUE(dir.Names("out").empty());
}

TEST_F(SplitJobTest, ShowsTheShareOfEveryBlockThenResetsAndSaysDone) {
    options.options.rule = SplitRule::None;
    files.paths = {dir.Write("in/big.csv", std::string(100000, 'x')), dir.Write("in/empty.csv", ""),
                   dir.Write("in/one.csv", std::string(32767, 'y')),
                   dir.Write("in/two.csv", std::string(32768, 'z'))};
    EXPECT_EQ(Run(), JobOutcome::Done);
    EXPECT_EQ(ui.events, (Events{"pump",        "busy 1",
                                 "pump",        "progress 33 Please wait.. processing: big.csv - 33%",
                                 "pump",        "progress 66 Please wait.. processing: big.csv - 66%",
                                 "pump",        "progress 98 Please wait.. processing: big.csv - 98%",
                                 "pump",        "progress 100 Please wait.. processing: big.csv - 100%",
                                 "pump",        "busy 1",
                                 "pump",        "busy 1",
                                 "pump",        "progress 100 Please wait.. processing: one.csv - 100%",
                                 "pump",        "busy 1",
                                 "pump",        "progress 100 Please wait.. processing: two.csv - 100%",
                                 "pump",        "progress 100 Please wait.. processing: two.csv - 100%",
                                 "busy 0",      "progress 0 Progress Bar",
                                 "notify Done."}));
    EXPECT_TRUE(dir.Names("out").empty());
    EXPECT_TRUE(report.reports.empty());
}

TEST_F(SplitJobTest, PercentRoundsHalvesToEven) {
    options.options.rule = SplitRule::None;
    // 200 bytes in blocks of 1: 0.5% shows 0, 1.5% shows 2, 2.5% shows 2.
    files.paths = {dir.Write("in/a.csv", std::string(200, 'x'))};
    Run(1);
    Events progress = ui.Only("progress");
    EXPECT_EQ(progress[0], "progress 0 Please wait.. processing: a.csv - 0%");
    EXPECT_EQ(progress[2], "progress 2 Please wait.. processing: a.csv - 2%");
    EXPECT_EQ(progress[4], "progress 2 Please wait.. processing: a.csv - 2%");
}

TEST_F(SplitJobTest, EveryFileIsSplitFromItsStartAndNumberedFromOne) {
    files.paths = {dir.Write("in/a.csv", "1\n2\n3\n"), dir.Write("in/b.txt", "x\ny\n")};
    EXPECT_EQ(Run(), JobOutcome::Done);
    EXPECT_EQ(dir.Names("out"), (std::set<std::string>{"a-0001.csv", "a-0002.csv", "b-0001.txt"}));
    EXPECT_EQ(ReadBytes(dir / "out/a-0001.csv"), "1\r\n2\r\n");
    EXPECT_EQ(ReadBytes(dir / "out/a-0002.csv"), "3\r\n");
    EXPECT_EQ(ReadBytes(dir / "out/b-0001.txt"), "x\r\ny\r\n");
    EXPECT_TRUE(report.reports.empty());
}

TEST_F(SplitJobTest, TheLaterOfTwoInputsWithOneNameReplacesTheEarliersPieces) {
    files.paths = {dir.Write("in1/same.csv", "1\n2\n3\n"), dir.Write("in2/same.csv", "x\n")};
    Run();
    EXPECT_EQ(ReadBytes(dir / "out/same-0001.csv"), "x\r\n");
    EXPECT_EQ(ReadBytes(dir / "out/same-0002.csv"), "3\r\n");  // left from the first input
}

TEST_F(SplitJobTest, TheHeaderOptionPassesTheFirstLineToTheLineRule) {
    options.options.headerInAllFiles = 1;
    files.paths = {dir.Write("in/a.csv", "H\n1\n2\n")};
    Run();
    EXPECT_EQ(ReadBytes(dir / "out/a-0001.csv"), "H\r\nH\r\n1\r\n");
    EXPECT_EQ(ReadBytes(dir / "out/a-0002.csv"), "H\r\n2\r\n");
}

TEST_F(SplitJobTest, ALinesTextThatIsNoNumberIsReportedPerFileAndTheJobGoesOn) {
    files.paths = {dir.Write("in/a.csv", "1\n2\n"), dir.Write("in/b.csv", "3\n")};
    options.options.linesText = "abc";
    EXPECT_EQ(Run(), JobOutcome::Done);
    ASSERT_EQ(report.reports.size(), 2u);
    EXPECT_EQ(report.reports[0].description, "Type mismatch");
    EXPECT_EQ(report.reports[0].location, location::kStartSplitting);
    EXPECT_EQ(report.reports[0].step, 154);
    EXPECT_TRUE(dir.Names("out").empty());
    EXPECT_EQ(ui.events.back(), "notify Done.");
}

TEST_F(SplitJobTest, AFractionOfLinesIsRoundedHalfToEven) {
    files.paths = {dir.Write("in/a.csv", "1\n2\n3\n4\n5\n")};
    options.options.linesText = " 2.5 ";
    Run();
    EXPECT_EQ(ReadBytes(dir / "out/a-0001.csv"), "1\r\n2\r\n");
    EXPECT_EQ(dir.Names("out").size(), 3u);
}

TEST_F(SplitJobTest, AnInputThatCannotBeOpenedIsReportedOnceAndTheNextFileIsSplit) {
    files.paths = {dir / "in/missing.csv", dir.Write("in/b.csv", "3\n")};
    options.options.headerInAllFiles = 1;
    EXPECT_EQ(Run(), JobOutcome::Done);
    ASSERT_EQ(report.reports.size(), 2u);
    EXPECT_EQ(report.reports[0].location, location::kReadFirstString);
    EXPECT_EQ(report.reports[1].location, location::kStartSplitting);
    EXPECT_EQ(report.reports[1].step, 122);
    EXPECT_EQ(dir.Names("out"), std::set<std::string>{"b-0001.csv"});
    EXPECT_EQ(ui.Only("progress").back(), "progress 0 Progress Bar");
}

TEST_F(SplitJobTest, OptionsAreReadLiveDuringTheJob) {
    options.options.rule = SplitRule::None;
    files.paths = {dir.Write("in/a.csv", "1\n2\n3\n4\n"), dir.Write("in/b.csv", "1\n2\n3\n4\n")};
    std::filesystem::create_directories(dir / "later");
    int pumps = 0;
    ui.onPump = [&] {
        if (++pumps == 3) {  // after the first file: choose the line rule and another folder
            options.options.rule = SplitRule::ByLines;
            options.options.outputFolder = dir / "later";
        }
    };
    Run();
    EXPECT_TRUE(dir.Names("out").empty());
    EXPECT_EQ(dir.Names("later"), (std::set<std::string>{"b-0001.csv", "b-0002.csv"}));
}

TEST_F(SplitJobTest, ASecondRunDuringTheJobReturnsAtOnce) {
    files.paths = {dir.Write("in/a.csv", "1\n")};
    SplitJob job(files, options, ui, report);
    std::vector<JobOutcome> inner;
    ui.onPump = [&] {
        EXPECT_TRUE(job.IsRunning());
        inner.push_back(job.Run());
    };
    EXPECT_EQ(job.Run(), JobOutcome::Done);
    EXPECT_FALSE(job.IsRunning());
    ASSERT_FALSE(inner.empty());
    for (JobOutcome outcome : inner) EXPECT_EQ(outcome, JobOutcome::AlreadyRunning);
    EXPECT_EQ(ui.Only("notify"), Events{"notify Done."});
}

TEST_F(SplitJobTest, AStopRequestEndsTheJobAfterTheCurrentBlock) {
    options.options.rule = SplitRule::None;
    files.paths = {dir.Write("in/a.csv", std::string(10, 'x')), dir.Write("in/b.csv", "y")};
    SplitJob job(files, options, ui, report, 4);
    int pumps = 0;
    ui.onPump = [&] {
        if (++pumps == 3) job.RequestStop();
    };
    EXPECT_EQ(job.Run(), JobOutcome::Stopped);
    EXPECT_EQ(ui.Only("progress"),
              (Events{"progress 40 Please wait.. processing: a.csv - 40%", "progress 0 Progress Bar"}));
    EXPECT_TRUE(ui.Only("notify").empty());
    EXPECT_EQ(ui.events[ui.events.size() - 2], "busy 0");
}

// The pieces in the output folder, in name order, with their bytes.
std::vector<std::string> PiecesIn(const TempDir& dir) {
    std::vector<std::string> pieces;
    for (const std::string& name : dir.Names("out")) pieces.push_back(ReadBytes(dir / ("out/" + name)));
    return pieces;
}

// The character and blank-line rules through the block loop: a delimiter found wherever the blocks
// fall, the last piece written at the end of the file, every piece with the header line when asked.
TEST_F(SplitJobTest, TheDelimiterRulesCutAcrossBlocks) {
    files.paths = {dir.Write("in/a.csv", "H;1;;2;3")};
    options.options.rule = SplitRule::ByCharacters;
    options.options.delimiterText = ";;";
    options.options.headerInAllFiles = 1;
    for (int blockSize : {1, 2, 3, kBlockSize}) {
        Run(blockSize);
        EXPECT_EQ(PiecesIn(dir), (std::vector<std::string>{"H;1;;2;3\r\nH;1", "H;1;;2;3\r\n2;3"}));
    }
    std::filesystem::remove_all(dir / "out");
    std::filesystem::create_directories(dir / "out");
    files.paths = {dir.Write("in/b.txt", "A\r\n\r\nB\r\n\r\n\r\n\r\nC\r\n\r\n")};
    options.options.rule = SplitRule::ByBlankLine;
    options.options.headerInAllFiles = 0;
    Run(3);
    EXPECT_EQ(PiecesIn(dir), (std::vector<std::string>{"A", "B", "", "C"}));
    EXPECT_TRUE(report.reports.empty());
}

// The column rule through the block loop: 40,000 bytes are two blocks of 3 groups each, the last block
// taking the row without a line break at the end of the file.
TEST_F(SplitJobTest, TheColumnRuleGivesEveryBlockItsGroups) {
    std::string input = "A,B,C,D,E,F\n";
    while (input.size() < 39990) input += "1,2,3,4,5,6\n";
    const std::string lastRow(40000 - input.size(), 'z');
    input += lastRow;
    files.paths = {dir.Write("in/c.csv", input)};
    options.options.rule = SplitRule::ByColumns;
    options.options.columnsText = "2";
    options.options.headerInAllFiles = 1;
    Run();
    const std::vector<std::string> pieces = PiecesIn(dir);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_TRUE(pieces[3].starts_with("A,B\r\n1,2\r\n"));
    EXPECT_TRUE(pieces[3].ends_with("1,2\r\n" + lastRow));
    EXPECT_TRUE(pieces[5].ends_with("5,6\r\n"));
    EXPECT_TRUE(report.reports.empty());
}

// A number of columns that cannot be used is reported once per file, however many blocks the file has;
// the job goes on with the next file.
TEST_F(SplitJobTest, AnUnusableNumberOfColumnsIsReportedOncePerFile) {
    files.paths = {dir.Write("in/a.csv", "A,B\n" + std::string(100, 'x') + "\n1,2\n"),
                   dir.Write("in/b.csv", "A,B\n1,2\n")};
    options.options.rule = SplitRule::ByColumns;
    options.options.columnsText = "0";
    EXPECT_EQ(Run(4), JobOutcome::Done);
    ASSERT_EQ(report.reports.size(), 2u);
    for (const auto& reported : report.reports) {
        EXPECT_EQ(reported.description, "Division by zero");
        EXPECT_EQ(reported.location, location::kStartSplitting);
        EXPECT_EQ(reported.step, 230);
    }
    EXPECT_TRUE(dir.Names("out").empty());
}

// A rule changed during a file finishes what the earlier rule still held as a piece of its own, so
// pieces never mix.
TEST_F(SplitJobTest, ARuleChangedDuringAFileKeepsPiecesApart) {
    files.paths = {dir.Write("in/a.csv", "A,B\nx,y\n1,2\n")};
    options.options.rule = SplitRule::ByColumns;
    options.options.delimiterText = "\n";
    options.options.columnsText = "1";
    int pumps = 0;
    ui.onPump = [&] {
        if (++pumps == 3) options.options.rule = SplitRule::ByCharacters;  // before the second block
    };
    Run(6);
    // The first block "A,B\nx," gives the groups of its whole row and carries "x,", which becomes
    // pieces of its own before the character rule takes the rest.
    EXPECT_EQ(PiecesIn(dir), (std::vector<std::string>{"A\r\n", "B\r\n", "x", "", "y", "1,2"}));
}

// The pieces of every file in the output folder, by name, with their bytes; the folder is emptied.
std::map<std::string, std::string> TakePieces(const TempDir& dir) {
    std::map<std::string, std::string> pieces;
    for (const std::string& name : dir.Names("out")) pieces[name] = ReadBytes(dir / ("out/" + name));
    std::filesystem::remove_all(dir / "out");
    std::filesystem::create_directories(dir / "out");
    return pieces;
}

// Header lines and rows longer than the memory limit are read back from the input: every rule writes the
// same pieces, byte for byte, and reports the same, as when they are held in memory. Inputs of long and
// short lines, with and without line breaks, cut into small blocks, with the header option on and off.
TEST_F(SplitJobTest, LinesReadBackGiveTheSamePiecesAsLinesInMemory) {
    std::mt19937 random(77);
    const std::vector<std::string> parts = {"a", "bc", ",", ";", "\r", "\n", "\r\n", "\r\n\r\n"};
    const std::vector<SplitRule> rules = {SplitRule::ByLines, SplitRule::ByCharacters, SplitRule::ByBlankLine,
                                          SplitRule::ByColumns};
    for (int round = 0; round < 150; ++round) {
        std::string input;
        for (int i = 0, count = static_cast<int>(random() % 30); i < count; ++i) {
            input += random() % 8 == 0 ? std::string(1 + random() % 40, "xy,;"[random() % 4])
                                       : parts[random() % parts.size()];
        }
        files.paths = {dir.Write("in/a.csv", input)};
        options.options.rule = rules[random() % rules.size()];
        options.options.headerInAllFiles = static_cast<int>(random() % 2);
        options.options.linesText = std::to_string(1 + random() % 3);
        options.options.delimiterText = ";";
        options.options.columnsText = std::to_string(1 + random() % 3);
        const int blockSize = 1 + static_cast<int>(random() % 9);
        const std::size_t limit = random() % 6;

        SplitJob(files, options, ui, report, blockSize, limit).Run();
        const auto readBack = TakePieces(dir);
        const size_t readBackReports = report.reports.size();
        SplitJob(files, options, ui, report, blockSize).Run();
        ASSERT_EQ(readBack, TakePieces(dir)) << testing::PrintToString(input) << " rule "
                                             << static_cast<int>(options.options.rule) << " limit " << limit;
        ASSERT_EQ(readBackReports * 2, report.reports.size());
    }
}

// A column row carried past the memory limit while no rule was chosen for some blocks is still the
// carried bytes one after the other, as it is when held in memory.
TEST_F(SplitJobTest, ACarriedRowSkipsTheBlocksOfNoRule) {
    const std::string input = "A,B\n" + std::string(12, 'x') + "," + std::string(12, 'y') + "\n1,2\n";
    files.paths = {dir.Write("in/a.csv", input)};
    options.options.rule = SplitRule::ByColumns;
    options.options.columnsText = "1";
    std::map<std::string, std::string> expected;
    for (std::size_t limit : {kLineMemoryLimit, std::size_t{3}}) {
        int pumps = 0;
        ui.onPump = [&] {
            ++pumps;  // the third and fourth blocks go to no rule
            options.options.rule = pumps == 5 || pumps == 6 ? SplitRule::None : SplitRule::ByColumns;
        };
        SplitJob(files, options, ui, report, 4, limit).Run();
        if (expected.empty()) {
            expected = TakePieces(dir);
        } else {
            EXPECT_EQ(TakePieces(dir), expected);
        }
    }
    // The comma fell into a skipped block: the row is one field.
    EXPECT_EQ(expected.size(), 6u);
    EXPECT_EQ(expected["a-0003.csv"], "xxxxxxxxyyyyyyyyy\r\n");
    EXPECT_EQ(expected["a-0004.csv"], "");
    EXPECT_TRUE(report.reports.empty());
}

}  // namespace
}  // namespace fendrel
