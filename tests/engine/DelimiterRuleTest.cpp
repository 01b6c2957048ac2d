#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "MemorySink.h"
#include "engine/DelimiterRule.h"
#include "engine/PlainOptions.h"

namespace fendrel {
namespace {

using Pieces = std::vector<std::string>;

// The input's first line without its line break, as the job reads it for the header option.
std::string FirstLine(const std::string& input) {
    std::string line = input.substr(0, input.find('\n'));
    if (input.find('\n') != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Runs the rule over the input handed over in blocks of the given sizes (the last size repeats).
Pieces Split(const std::string& input, const std::string& delimiter, bool header, std::vector<size_t> sizes) {
    PlainOptions options;
    options.options.headerInAllFiles = header ? 1 : 0;
    MemorySink sink;
    DelimiterRule rule(options);
    const HeaderLine headerLine(FirstLine(input));
    rule.StartFile(sink, headerLine);
    size_t at = 0;
    for (size_t i = 0; at < input.size(); ++i) {
        const size_t size = sizes[std::min(i, sizes.size() - 1)];
        EXPECT_TRUE(rule.AddBlock(std::string_view(input).substr(at, size), delimiter));
        at += size;
    }
    EXPECT_TRUE(rule.EndFile());
    EXPECT_FALSE(sink.IsPieceOpen());
    return sink.pieces;
}

struct Example {
    std::string delimiter;
    bool header;
    std::string input;
    Pieces pieces;
};

class DelimiterRuleExamples : public testing::TestWithParam<Example> {};

// Every example gives the same pieces whatever the block size, so every straddling position is met.
TEST_P(DelimiterRuleExamples, GiveTheirPiecesAtEveryBlockSize) {
    const Example& e = GetParam();
    for (size_t blockSize = 1; blockSize <= std::max<size_t>(e.input.size(), 1); ++blockSize) {
        EXPECT_EQ(Split(e.input, e.delimiter, e.header, {blockSize}), e.pieces) << "block size " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CharacterRule, DelimiterRuleExamples,
    testing::Values(Example{",", false, "a,b,c", {"a", "b", "c"}},
                    // Ending with the delimiter gives no empty last piece.
                    Example{";", false, "x;y;", {"x", "y"}},
                    // Empty pieces between consecutive delimiters are written.
                    Example{",", false, "a,,b", {"a", "", "b"}}, Example{",", false, ",", {""}},
                    Example{",", false, ",,", {"", ""}},
                    // Exact bytes, case-sensitive, resuming after each occurrence.
                    Example{"aa", false, "aaa", {"", "a"}}, Example{"Ab", false, "ab-Ab-AB", {"ab-", "-AB"}},
                    Example{"::", false, "a:b::c:", {"a:b", "c:"}},
                    // An empty delimiter never cuts.
                    Example{"", false, "a,b\r\nc", {"a,b\r\nc"}},
                    // With the header option every piece, the last one included, begins with the header line.
                    Example{";", true, "Name\r\nA;B;C", {"Name\r\nName\r\nA", "Name\r\nB", "Name\r\nC"}},
                    Example{";", true, "H\nx;", {"H\r\nH\nx"}}));

INSTANTIATE_TEST_SUITE_P(
    BlankLineRule, DelimiterRuleExamples,
    testing::Values(Example{std::string(kBlankLineDelimiter), false, "A\r\n\r\nB\r\n\r\nC", {"A", "B", "C"}},
                    Example{std::string(kBlankLineDelimiter), false, "A\r\n\r\n\r\n\r\nB", {"A", "", "B"}},
                    Example{std::string(kBlankLineDelimiter), false, "A\r\n\r\n\r\nB", {"A", "\r\nB"}},
                    // Line feeds alone, or a blank line holding spaces, are no cut.
                    Example{std::string(kBlankLineDelimiter), false, "A\n\nB\n\nC", {"A\n\nB\n\nC"}},
                    Example{std::string(kBlankLineDelimiter), false, "A\r\n \r\nB", {"A\r\n \r\nB"}},
                    Example{
                        std::string(kBlankLineDelimiter), true, "H\r\n\r\nB\r\n\r\n", {"H\r\nH", "H\r\nB"}}));

// The whole input cut at once: the elements before each delimiter, then the rest when it is not empty.
Pieces CutAtOnce(const std::string& input, const std::string& delimiter, const std::string& header) {
    Pieces pieces;
    size_t start = 0;
    for (size_t at; !delimiter.empty() && (at = input.find(delimiter, start)) != std::string::npos;
         start = at + delimiter.size()) {
        pieces.push_back(input.substr(start, at - start));
    }
    if (start < input.size()) pieces.push_back(input.substr(start));
    if (!header.empty()) {
        for (std::string& piece : pieces) piece = header + piece;
    }
    return pieces;
}

// Many generated inputs rich in delimiter fragments, cut in blocks of random small sizes: the pieces are
// those of cutting the whole input at once, and with the header stripped and the delimiter put back they
// give the input again.
TEST(DelimiterRuleProperty, PiecesGiveBackTheInputWhateverTheBlocks) {
    const std::vector<std::string> delimiters = {
        ",", ";;", "aa", "aba", "abcab", std::string(kBlankLineDelimiter), ""};
    const std::string alphabet = "abc,;\r\n";
    std::mt19937 random(20210831);
    for (int round = 0; round < 3000; ++round) {
        const std::string& delimiter = delimiters[random() % delimiters.size()];
        std::string input(random() % 40, ' ');
        for (char& c : input) c = alphabet[random() % alphabet.size()];
        const bool header = random() % 2 == 0;
        std::vector<size_t> sizes(8);
        for (size_t& size : sizes) size = 1 + random() % 7;

        const Pieces pieces = Split(input, delimiter, header, sizes);
        const std::string headerText = header ? FirstLine(input) + "\r\n" : "";
        ASSERT_EQ(pieces, CutAtOnce(input, delimiter, headerText))
            << "input [" << input << "] delimiter [" << delimiter << "]";

        std::string joined;
        for (size_t i = 0; i < pieces.size(); ++i) {
            ASSERT_EQ(pieces[i].substr(0, headerText.size()), headerText);
            if (i > 0) joined += delimiter;
            joined += pieces[i].substr(headerText.size());
        }
        // An input that ends with a delimiter gives no empty last piece, so that delimiter is not put back.
        if (joined != input) joined += delimiter;
        ASSERT_EQ(joined, input) << "delimiter [" << delimiter << "]";
    }
}

// A delimiter whose first byte ends one block and whose second byte begins the next.
TEST(DelimiterRule, FindsADelimiterThatStraddlesTwoBlocks) {
    EXPECT_EQ(Split("ab|cd", "|c", false, {3, 2}), (Pieces{"ab", "d"}));
    EXPECT_EQ(Split(std::string(32766, 'x') + "\r\n\r\ny", "\r\n\r\n", false, {32767}),
              (Pieces{std::string(32766, 'x'), "y"}));
}

// Without any delimiter in the input, the piece is handed on as the blocks come instead of being held:
// only the bytes that could begin a straddling delimiter wait for the next block.
TEST(DelimiterRule, HoldsBackOnlyWhatAStraddlingDelimiterNeeds) {
    PlainOptions options;
    MemorySink sink;
    DelimiterRule rule(options);
    const HeaderLine noHeader;
    rule.StartFile(sink, noHeader);
    const std::string block(32767, 'a');
    const std::string delimiter = "aab";
    for (size_t fed = block.size(); fed <= 40 * block.size(); fed += block.size()) {
        ASSERT_TRUE(rule.AddBlock(block, delimiter));
        ASSERT_EQ(sink.bytesAppended, fed - (delimiter.size() - 1));
    }
    ASSERT_TRUE(rule.EndFile());
    ASSERT_EQ(sink.pieces.size(), 1u);
    EXPECT_EQ(sink.pieces[0].size(), 40 * block.size());
}

// The delimiter is the one in force when each block comes, and the header option the one in force when
// each piece begins.
TEST(DelimiterRule, ReadsTheOptionsLive) {
    PlainOptions options;
    MemorySink sink;
    DelimiterRule rule(options);
    const HeaderLine header("H");
    rule.StartFile(sink, header);
    ASSERT_TRUE(rule.AddBlock("a,b", ","));
    options.options.headerInAllFiles = 1;
    ASSERT_TRUE(rule.AddBlock(";c,;d", ";"));
    ASSERT_TRUE(rule.EndFile());
    EXPECT_EQ(sink.pieces, (Pieces{"a", "b", "H\r\nc,", "H\r\nd"}));
}

// Bytes held back for one delimiter are cut at the delimiter of the next block, even where they hold
// it whole, and go to the piece when the next delimiter is empty.
TEST(DelimiterRule, BytesHeldForOneDelimiterAreCutAtTheNext) {
    PlainOptions options;
    for (const auto& [next, pieces] :
         {std::pair<std::string, Pieces>{"b", {"x,a", "zz"}}, std::pair<std::string, Pieces>{"", {"x,abzz"}},
          std::pair<std::string, Pieces>{"bz", {"x,a", "z"}}}) {
        MemorySink sink;
        DelimiterRule rule(options);
        const HeaderLine noHeader;
        rule.StartFile(sink, noHeader);
        ASSERT_TRUE(rule.AddBlock("x,ab", "abc"));  // "ab" may begin "abc": held back
        ASSERT_TRUE(rule.AddBlock("zz", next));
        ASSERT_TRUE(rule.EndFile());
        EXPECT_EQ(sink.pieces, pieces) << next;
    }
}

// When the sink refuses (it has reported the failure), nothing more is written for that file, and the
// next file starts afresh.
TEST(DelimiterRule, StopsWritingTheFileWhenTheSinkFails) {
    PlainOptions options;
    MemorySink sink;
    sink.failOnPiece = 2;
    DelimiterRule rule(options);
    const HeaderLine noHeader;
    rule.StartFile(sink, noHeader);
    EXPECT_FALSE(rule.AddBlock("a,b,c,d", ","));
    EXPECT_FALSE(rule.AddBlock("e,f", ","));
    EXPECT_FALSE(rule.EndFile());
    EXPECT_EQ(sink.pieces, (Pieces{"a"}));
    EXPECT_EQ(sink.callsAfterFailure, 0);

    MemorySink next;
    rule.StartFile(next, noHeader);
    EXPECT_TRUE(rule.AddBlock("x,y", ","));
    EXPECT_TRUE(rule.EndFile());
    EXPECT_EQ(next.pieces, (Pieces{"x", "y"}));
}

}  // namespace
}  // namespace fendrel
