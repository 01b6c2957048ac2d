#include <gtest/gtest.h>

#include <string>

#include "engine/LineScan.h"

namespace fendrel {
namespace {

// The scan as plain rules, one byte at a time.
LineScan ScanOneByOne(const std::string& data, std::int64_t maxLines) {
    LineScan scan;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] != '\n') continue;
        if (i == 0 || data[i - 1] != '\r') scan.loneLineFeed = true;
        if (++scan.lines == maxLines) {
            scan.end = i + 1;
            return scan;
        }
    }
    scan.end = data.size();
    return scan;
}

// Bytes of LF, CR and "a" in every order and length up to a few hundred, so that line breaks fall on
// every offset of the 64-byte stretches and across them; every limit of lines up to past the count;
// every instruction set that this processor has.
TEST(LineScanTest, AgreesWithAScanOneByteAtATime) {
    unsigned state = 2024;
    const auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 400; ++round) {
        std::string data;
        const unsigned length = next() % 300;
        const unsigned breaks = 1 + next() % 20;  // how often a byte is a CR or a LF
        while (data.size() < length) {
            const unsigned pick = next() % 100;
            data += pick < breaks ? '\r' : pick < 2 * breaks ? '\n' : 'a';
            if (pick % 7 == 0) data += "\r\n";
        }
        for (std::int64_t maxLines = 1; maxLines <= 40; ++maxLines) {
            const LineScan want = ScanOneByOne(data, maxLines);
            for (ScanVectors vectors :
                 {ScanVectors::Plain, ScanVectors::Sse2, ScanVectors::Avx2, ScanVectors::Avx512}) {
                LineScan got;
                if (!ScanLinesWith(vectors, data.data(), data.size(), maxLines, got)) continue;
                const std::string where = "round " + std::to_string(round) + ", at most " +
                                          std::to_string(maxLines) + ", vectors " +
                                          std::to_string(static_cast<int>(vectors));
                ASSERT_EQ(got.end, want.end) << where;
                ASSERT_EQ(got.lines, want.lines) << where;
                ASSERT_EQ(got.loneLineFeed, want.loneLineFeed) << where;
            }
        }
    }
}

}  // namespace
}  // namespace fendrel
