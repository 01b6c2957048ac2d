#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "StringSource.h"
#include "TempDir.h"
#include "engine/HeaderLine.h"
#include "engine/Locations.h"

namespace fendrel {
namespace {

using test::RecordingReport;
using test::TempDir;

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The bytes from..to of the line, as Stream hands them on.
std::string Streamed(const HeaderLine& line, std::int64_t from, std::int64_t to) {
    std::string bytes;
    EXPECT_TRUE(line.Stream(from, to, [&](std::string_view part) {
        bytes += part;
        return true;
    }));
    return bytes;
}

struct LineCase {
    std::string bytes;
    std::string firstLine;
};

class HeaderLineTest : public testing::TestWithParam<LineCase> {};

// Whatever the memory limit, also where it falls next to the CR before the line break, the line has the
// same length and hands on the same bytes for every range of it; it is held in memory when it fits.
TEST_P(HeaderLineTest, HandsOnTheSameBytesWhateverTheLimit) {
    const std::string& expected = GetParam().firstLine;
    std::vector<std::size_t> limits = {kNoLimit, kLineMemoryLimit};
    for (std::size_t limit = 0; limit <= std::min<std::size_t>(expected.size() + 2, 12); ++limit)
        limits.push_back(limit);
    for (std::size_t limit : limits) {
        RecordingReport report;
        HeaderLine line =
            HeaderLine::FromSource(std::make_unique<test::StringSource>(GetParam().bytes), report, limit);
        const auto size = static_cast<std::int64_t>(expected.size());
        ASSERT_EQ(line.Size(), size) << limit;
        EXPECT_EQ(line.Empty(), expected.empty());
        EXPECT_EQ(line.InMemory(), limit >= expected.size()) << limit;
        if (line.InMemory()) {
            EXPECT_EQ(line.Text(), expected);
        }
        const std::int64_t step = std::max<std::int64_t>(1, size / 7);
        for (std::int64_t from = 0; from <= size; from += step) {
            for (std::int64_t to = from; to <= size + 1; to += step) {
                ASSERT_EQ(Streamed(line, from, to), expected.substr(from, to - from)) << limit << " " << from;
            }
        }
        EXPECT_EQ(Streamed(line, 0, size), expected);
        EXPECT_TRUE(report.reports.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeaderLineTest,
    testing::Values(LineCase{"", ""}, LineCase{"only line", "only line"},
                    LineCase{"h1,h2\r\nv1,v2\r\n", "h1,h2"}, LineCase{"h1,h2\nv1\n", "h1,h2"},
                    LineCase{"\r\nsecond", ""}, LineCase{"\nsecond", ""}, LineCase{"a\rb\nc", "a\rb"},
                    LineCase{"ends with cr\r", "ends with cr\r"}, LineCase{"a\r\r\nb", "a\r"},
                    LineCase{"\xEF\xBB\xBFname,age\r\n", "\xEF\xBB\xBFname,age"},
                    // Longer than one read: the CR and the LF come in different reads.
                    LineCase{std::string(65535, 'x') + "\r\nrest", std::string(65535, 'x')},
                    LineCase{std::string(200000, 'x') + "\r\nrest", std::string(200000, 'x')}));

// A line longer than the limit is read back from the file, which stays open for that; when the file
// has lost those bytes since, the failure is reported once as a failure of reading the line.
TEST(HeaderLine, ReadsBackALongLineFromTheFileAndReportsItsLossOnce) {
    TempDir dir;
    RecordingReport report;
    const std::string path = dir.Write("in.csv", "abcdefghij\r\nrest\r\n");
    HeaderLine line = HeaderLine::Read(path, report, 4);
    EXPECT_FALSE(line.InMemory());
    EXPECT_EQ(line.Size(), 10);
    EXPECT_EQ(Streamed(line, 0, 10), "abcdefghij");
    EXPECT_EQ(Streamed(line, 6, 9), "ghi");

    std::filesystem::resize_file(path, 7);
    int calls = 0;
    auto count = [&](std::string_view) { return ++calls > 0; };
    EXPECT_FALSE(line.Stream(count));
    EXPECT_FALSE(line.Stream(0, 2, count));  // from then on nothing is handed on
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].description, "Input past end of file");
    EXPECT_EQ(report.reports[0].location, location::kReadFirstString);
    EXPECT_EQ(report.reports[0].step, 110);
    EXPECT_EQ(calls, 1);  // the bytes held in memory went out before the rest failed
}

// Reading a missing file reports its open, as ReadFirstStringFSO does, and gives the empty line.
TEST(HeaderLine, AMissingFileGivesTheEmptyLine) {
    TempDir dir;
    RecordingReport report;
    HeaderLine line = HeaderLine::Read(dir / "missing.csv", report, 4);
    EXPECT_TRUE(line.Empty());
    EXPECT_TRUE(line.InMemory());
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].location, location::kReadFirstString);
    EXPECT_EQ(report.reports[0].step, 102);
}

}  // namespace
}  // namespace fendrel
