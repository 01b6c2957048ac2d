#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace fendrel
