/*
 * Checks the engine's text file helpers. ReadFirstStringFSO returns a file's first line without
 * its break. SaveStringToFileFSO replaces a file's content with exactly the given bytes.
 * OutputFile keeps writes of any size in order across its buffer. Each failure goes to a
 * RecordingReport, and the tests check its location and step and that it is reported only once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Fakes.h"
#include "TempDir.h"
#include "engine/Locations.h"
#include "engine/OutputFile.h"
#include "engine/TextFiles.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::RecordingReport;
using test::TempDir;

struct FirstLineCase {
    std::string bytes;
    std::string firstLine;
};

class ReadFirstStringTest : public testing::TestWithParam<FirstLineCase> {};

TEST_P(ReadFirstStringTest, GivesTheFirstLineWithoutItsBreak) {
    TempDir dir;
    RecordingReport report;
    EXPECT_EQ(ReadFirstStringFSO(dir.Write("in.csv", GetParam().bytes), report), GetParam().firstLine);
    EXPECT_TRUE(report.reports.empty());
}

// Only "\n" ends the line. A "\r" just before it is dropped, but a lone "\r" or a trailing "\r"
// with no "\n" stays. A leading byte-order mark is kept, and a 200,000-byte line comes back whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadFirstStringTest,
    testing::Values(FirstLineCase{"", ""}, FirstLineCase{"only line", "only line"},
                    FirstLineCase{"h1,h2\r\nv1,v2\r\n", "h1,h2"}, FirstLineCase{"h1,h2\nv1\n", "h1,h2"},
                    FirstLineCase{"\r\nsecond", ""}, FirstLineCase{"\nsecond", ""},
                    FirstLineCase{"a\rb\nc", "a\rb"}, FirstLineCase{"ends with cr\r", "ends with cr\r"},
                    FirstLineCase{"\xEF\xBB\xBFname,age\r\n", "\xEF\xBB\xBFname,age"},
                    FirstLineCase{std::string(200000, 'x') + "\r\nrest", std::string(200000, 'x')}));

TEST(TextFilesTest, ReadFirstStringOfAMissingFileIsReportedOnceAndGivesNothing) {
    TempDir dir;
    RecordingReport report;
    // A missing file gives an empty string and exactly one report, at step 102, with the system's
    // error text.
    EXPECT_EQ(ReadFirstStringFSO(dir / "missing.csv", report), "");
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].location, location::kReadFirstString);
    EXPECT_EQ(report.reports[0].step, 102);
    EXPECT_NE(report.reports[0].description.find("No such file or directory"), std::string::npos);
}

TEST(TextFilesTest, SaveStringWritesTheTextExactlyAndEmptiesAnExistingFile) {
    TempDir dir;
    RecordingReport report;
    std::string path = dir.Write("piece.csv", "old content that is longer");
    // Each save replaces the whole file, so this shorter text must not leave the tail of the
    // longer old content behind.
    SaveStringToFileFSO("a\r\nb\nc", path, report);
    EXPECT_EQ(ReadBytes(path), "a\r\nb\nc");
    // The length argument keeps the NUL byte. The constructor that takes only a C string would
    // stop at it.
    SaveStringToFileFSO(std::string("x\0y", 3), path, report);
    EXPECT_EQ(ReadBytes(path), std::string("x\0y", 3));
    // An empty text still leaves the file in place, now empty.
    SaveStringToFileFSO("", path, report);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(ReadBytes(path), "");
    std::string big(3 * kOutputBufferSize + 17, 'q');
    // A text of more than three buffers checks that large writes arrive whole.
    SaveStringToFileFSO(big, path, report);
    EXPECT_EQ(ReadBytes(path), big);
    EXPECT_TRUE(report.reports.empty());
}

struct SaveFailureCase {
    std::string name;
    std::size_t textSize;
    int step;
};

class SaveStringFailureTest : public testing::TestWithParam<SaveFailureCase> {};

// A missing folder fails the open; a full disk fails the write, or the close that writes out the
// buffer. Either way the failure is reported once and nothing more is tried.
TEST_P(SaveStringFailureTest, IsReportedOnceWithItsStep) {
    TempDir dir;
    // Every case makes full.csv, though only the two full-disk rows write to it.
    std::filesystem::create_symlink("/dev/full", dir / "full.csv");
    RecordingReport report;
    SaveStringToFileFSO(std::string(GetParam().textSize, 'z'), dir / GetParam().name, report);
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].location, location::kSaveStringToFile);
    EXPECT_EQ(report.reports[0].step, GetParam().step);
    // The failed save must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

// Per the table, the missing folder fails at step 104. A 10-byte text on a full disk fails at 120,
// when the close writes out the buffer. A text of two buffers fails at 112, during the write
// itself.
INSTANTIATE_TEST_SUITE_P(Table, SaveStringFailureTest,
                         testing::Values(SaveFailureCase{"no-folder/piece.csv", 10, 104},
                                         SaveFailureCase{"full.csv", 10, 120},
                                         SaveFailureCase{"full.csv", 2 * kOutputBufferSize, 112}));

TEST(OutputFileTest, WritesOfEverySizeArriveInOrder) {
    TempDir dir;
    std::string expected;
    OutputFile file;
    file.Open(dir / "out.bin");
    // The sizes fall around the buffer size: one short of it, exactly it, zero, and more than two
    // buffers. This covers partial fills, exact fills and writes larger than the buffer.
    for (std::size_t size : {std::size_t{1}, kOutputBufferSize - 1, std::size_t{2}, kOutputBufferSize,
                             std::size_t{0}, 2 * kOutputBufferSize + 3, std::size_t{5}}) {
        // The fill letter comes from the length written so far, so a chunk that is lost or out of
        // order changes the bytes. For example, the second chunk starts at length 1 and is all
        // 'b'.
        std::string chunk(size, static_cast<char>('a' + expected.size() % 26));
        file.Write(chunk);
        expected += chunk;
    }
    file.Close();
    EXPECT_EQ(ReadBytes(dir / "out.bin"), expected);
}

}  // namespace
}  // namespace fendrel
