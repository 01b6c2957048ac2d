#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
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

// Some hundred lines of "a" and lone CRs of many lengths, ending with CR LF or LF alone (the last one
// with none), so that line ends and CRs fall on every offset of the scan's 64-byte stretches.
LinesCase MixedLines() {
    LinesCase mixed;
    unsigned state = 12345;
    const auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 120; ++i) {
        std::string line;
        for (unsigned length = next() % 100; line.size() < length;) line += next() % 5 == 0 ? '\r' : 'a';
        if (!line.empty() && line.back() == '\r') line.back() = 'a';  // a CR before the break would join it
        mixed.lines.push_back(line);
        mixed.bytes += line + (i == 119 ? "" : next() % 3 == 0 ? "\n" : "\r\n");
    }
    return mixed;
}

class LineStreamTest : public testing::TestWithParam<LinesCase> {};

// The line rule's output of an input: every line followed by CR LF.
std::string WithCrLf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The bytes of a run with every LF that follows no CR as CR LF.
std::string WithCrLf(std::string_view bytes) {
    std::string written;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) written += '\r';
        written += bytes[i];
    }
    return written;
}

// Every buffer size and every limit per call cut the same lines out of the input, also where a
// boundary falls between a CR and its LF: the runs written one after the other give every line
// followed by CR LF, and their line counts add up to the number of lines.
TEST_P(LineStreamTest, CutsTheSameLinesWhereverBoundariesFall) {
    TempDir dir;
    std::string path = dir.Write("in.txt", GetParam().bytes);
    for (std::size_t bufferSize :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, kInputBufferSize}) {
        for (std::size_t maxBytes : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{1} << 30}) {
            for (std::int64_t maxLines : {std::int64_t{1}, std::int64_t{2}, std::int64_t{1} << 40}) {
                InputFile input;
                input.Open(path);
                LineStream stream(input, bufferSize);
                std::string written;
                std::int64_t lines = 0;
                LineRun run;
                while (stream.Next(run, maxBytes, maxLines)) {
                    EXPECT_LE(run.bytes.size(), maxBytes);
                    EXPECT_LE(run.Lines(), maxLines);
                    // A run that fills the limit stops at the end of its last line.
                    if (run.Lines() == maxLines) {
                        EXPECT_TRUE(run.endsLine || run.bytes.ends_with('\n'));
                    }
                    written += run.crMissing ? WithCrLf(run.bytes) : std::string(run.bytes);
                    if (run.endsLine) written += "\r\n";
                    lines += run.Lines();
                }
                const std::string where = "buffer " + std::to_string(bufferSize) + ", limits " +
                                          std::to_string(maxBytes) + " " + std::to_string(maxLines);
                EXPECT_EQ(written, WithCrLf(GetParam().lines)) << where;
                EXPECT_EQ(lines, static_cast<std::int64_t>(GetParam().lines.size())) << where;
                EXPECT_EQ(stream.Consumed(), static_cast<std::int64_t>(GetParam().bytes.size()));
            }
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
                                                   {"long line " + std::string(1000, 'x'), "end"}},
                                         MixedLines()));

}  // namespace
}  // namespace fendrel
