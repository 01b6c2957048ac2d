/*
 * Checks how PieceWriter names and writes the pieces of one input. Pieces are named after the
 * input's stem and extension and numbered from one, so "/data/sales.csv" gives sales-0001.csv in
 * the output folder. A piece is written either whole with WritePiece or in parts with BeginPiece,
 * Append and EndPiece. A failed write is reported once, and every later call then fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Fakes.h"
#include "TempDir.h"
#include "engine/Locations.h"
#include "engine/PieceWriter.h"
#include "engine/PlainOptions.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::RecordingReport;
using test::TempDir;

class PieceWriterTest : public testing::Test {
  protected:
    PieceWriterTest() {
        std::filesystem::create_directories(dir / "out");
        options.options.outputFolder = dir / "out";
    }

    TempDir dir;
    PlainOptions options;
    RecordingReport report;
    // Declared last so that options and report, which it is built from, already exist, since
    // members are built in declaration order.
    PieceWriter pieces{options, report, "/data/sales.csv"};
};

TEST_F(PieceWriterTest, NumbersPiecesFromOneAndReadsTheFolderAtEveryPiece) {
    EXPECT_TRUE(pieces.WritePiece("first"));
    EXPECT_TRUE(pieces.BeginPiece());
    EXPECT_TRUE(pieces.Append("sec"));
    EXPECT_TRUE(pieces.Append("ond"));
    EXPECT_TRUE(pieces.EndPiece());
    std::filesystem::create_directories(dir / "other");
    options.options.outputFolder = dir / "other";
    // The folder is read again at this piece, so it lands in "other". An empty piece still makes a
    // file and takes number 3.
    EXPECT_TRUE(pieces.WritePiece(""));
    EXPECT_EQ(pieces.PieceCount(), 3);
    EXPECT_EQ(ReadBytes(dir / "out/sales-0001.csv"), "first");
    EXPECT_EQ(ReadBytes(dir / "out/sales-0002.csv"), "second");
    EXPECT_TRUE(std::filesystem::exists(dir / "other/sales-0003.csv"));
    EXPECT_EQ(dir.Names("out").size(), 2u);
    EXPECT_TRUE(report.reports.empty());
}

TEST_F(PieceWriterTest, AVanishedFolderIsReportedOnceAndTheFileIsGivenUp) {
    EXPECT_TRUE(pieces.WritePiece("first"));
    std::filesystem::remove_all(dir / "out");
    // Only this first failure is reported. The third call fails without adding a report.
    EXPECT_FALSE(pieces.WritePiece("second"));
    EXPECT_FALSE(pieces.WritePiece("third"));
    EXPECT_TRUE(pieces.GaveUp());
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].location, location::kSaveStringToFile);
    EXPECT_EQ(report.reports[0].step, 104);
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST_F(PieceWriterTest, AFullDiskIsReportedOnceAndTheFileIsGivenUp) {
    // Only the name of the second piece points at /dev/full, so the first piece succeeds and
    // writing the second fails for lack of space.
    std::filesystem::create_symlink("/dev/full", dir / "out/sales-0002.csv");
    EXPECT_TRUE(pieces.WritePiece("first"));
    EXPECT_FALSE(pieces.WritePiece("second"));
    // Once the writer has given up, starting a new piece fails as well.
    EXPECT_FALSE(pieces.BeginPiece());
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].step, 120);  // the buffer is written out when the piece closes
    EXPECT_NE(report.reports[0].description.find("No space left on device"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "out/sales-0003.csv"));
}

}  // namespace
}  // namespace fendrel
