#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/LineStream.h"

namespace fendrel {
namespace {

using test::TempDir;
using Lines = std::vector<std::string>;

struct LinesCase {
    std::string bytes;
    Lines lines;
};

class LineStreamTest : public testing::TestWithParam<LinesCase> {};

// Every buffer size and every limit per call cut the same lines out of the input, also where a
// boundary falls between a CR and its LF.
TEST_P(LineStreamTest, CutsTheSameLinesWhereverBoundariesFall) {
    TempDir dir;
    std::string path = dir.Write("in.txt", GetParam().bytes);
    for (std::size_t bufferSize :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, kInputBufferSize}) {
        for (std::size_t maxBytes : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{1} << 30}) {
            InputFile input;
            input.Open(path);
            LineStream stream(input, bufferSize);
            Lines lines;
            std::string line;
            LinePart part;
            while (stream.Next(part, maxBytes)) {
                EXPECT_LE(part.bytes.size(), maxBytes);
                line += part.bytes;
                if (part.endsLine) lines.push_back(std::exchange(line, std::string()));
            }
            EXPECT_EQ(line, "");
            EXPECT_EQ(lines, GetParam().lines) << "buffer " << bufferSize << ", limit " << maxBytes;
            EXPECT_EQ(stream.Consumed(), static_cast<std::int64_t>(GetParam().bytes.size()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LineStreamTest,
                         testing::Values(LinesCase{"", {}}, LinesCase{"\n", {""}}, LinesCase{"\r\n", {""}},
                                         LinesCase{"a", {"a"}}, LinesCase{"a\n", {"a"}},
                                         LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\nb", {"a", "b"}},
                                         LinesCase{"a\n\n\nb\n", {"a", "", "", "b"}},
                                         LinesCase{"a\rb\r\n", {"a\rb"}}, LinesCase{"\r", {"\r"}},
                                         LinesCase{"a\r", {"a\r"}}, LinesCase{"a\r\r\nb", {"a\r", "b"}},
                                         LinesCase{"\r\r\r\n\r", {"\r\r", "\r"}},
                                         LinesCase{"long line " + std::string(1000, 'x') + "\r\nend",
                                                   {"long line " + std::string(1000, 'x'), "end"}}));

}  // namespace
}  // namespace fendrel
