/*
 * Checks CommandLine::Parse, which turns a list of argument strings into an action, split options,
 * a progress mode, a list of input files and an error text. Each test hands Parse a vector and
 * inspects the fields it returns. The parameterised suite pairs bad argument lists with the exact
 * message Parse must give. Option values are kept as raw text, such as " 3.5" for --lines, and no
 * number is checked here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace fendrel::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, ReadsARuleItsTextsAndTheFiles) {
    // The value after --lines is kept verbatim, leading space included. The lone '--' ends option
    // parsing, so '--b.csv' becomes a file name. --header sets headerInAllFiles to 1, and
    // --progress selects ProgressMode::Lines.
    CommandLine line = CommandLine::Parse(
        {"--output", "OUT", "--lines", " 3.5", "--header", "--progress", "a.csv", "--", "--b.csv"});
    ASSERT_EQ(line.action, CommandLine::Action::Split) << line.error;
    EXPECT_EQ(line.options.rule, SplitRule::ByLines);
    EXPECT_EQ(line.options.linesText, " 3.5");
    EXPECT_EQ(line.options.outputFolder, "OUT");
    EXPECT_EQ(line.options.headerInAllFiles, 1);
    EXPECT_EQ(line.progress, ProgressMode::Lines);
    EXPECT_EQ(line.files, (Args{"a.csv", "--b.csv"}));
}

TEST(CommandLineTest, ValuesMayBeAttachedAndMayLookLikeOptions) {
    // '-3' is taken as the value of --lines, not as an unknown short option, and a lone '-' counts
    // as a file.
    CommandLine line = CommandLine::Parse({"--output=O", "--lines", "-3", "--quiet", "-"});
    ASSERT_EQ(line.action, CommandLine::Action::Split) << line.error;
    EXPECT_EQ(line.options.linesText, "-3");
    EXPECT_EQ(line.progress, ProgressMode::Quiet);
    EXPECT_EQ(line.files, Args{"-"});
    // An attached '=' with nothing after it gives an empty delimiter text, not a missing value. -o
    // is accepted as the short form of --output.
    EXPECT_EQ(CommandLine::Parse({"-o", "O", "--delimiter=", "f"}).options.delimiterText, "");
}

// One row of the separator table: the extra arguments, the separator choice they must give, and
// the text expected in otherSeparatorText.
struct SeparatorCase {
    Args args;
    ColumnSeparator separator;
    std::string otherText;
};

TEST(CommandLineTest, TheSeparatorChoosesItsOption) {
    // Without --separator the choice is Comma, and ',' and ', ' map to their own values. Any other
    // text, a tab here, becomes Others with the text kept. The ';' expected in the first three
    // rows shows that otherSeparatorText keeps its default unless Others is chosen.
    for (const SeparatorCase& c : {SeparatorCase{{}, ColumnSeparator::Comma, ";"},
                                   SeparatorCase{{"--separator", ","}, ColumnSeparator::Comma, ";"},
                                   SeparatorCase{{"--separator", ", "}, ColumnSeparator::CommaSpace, ";"},
                                   SeparatorCase{{"--separator", "\t"}, ColumnSeparator::Others, "\t"}}) {
        Args args{"--columns", "2", "--output", "O", "f"};
        // The case's arguments go after the file name, so these rows also show that options are
        // read after a positional file.
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandLine line = CommandLine::Parse(args);
        ASSERT_EQ(line.action, CommandLine::Action::Split) << line.error;
        EXPECT_EQ(line.options.rule, SplitRule::ByColumns);
        EXPECT_EQ(line.options.columnsText, "2");
        EXPECT_EQ(line.options.separator, c.separator);
        EXPECT_EQ(line.options.otherSeparatorText, c.otherText);
    }
    // --blank-lines takes no value and selects ByBlankLine.
    EXPECT_EQ(CommandLine::Parse({"--blank-lines", "-o", "O", "f"}).options.rule, SplitRule::ByBlankLine);
}

TEST(CommandLineTest, HelpAndVersionWinOverEverythingBefore) {
    // An unknown option alone is a usage error. --help decides the action over a rule given before
    // it, and --version does so even with an unknown option after it.
    EXPECT_EQ(CommandLine::Parse({"--bogus=1"}).action, CommandLine::Action::UsageError);
    EXPECT_EQ(CommandLine::Parse({"--lines", "2", "--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(CommandLine::Parse({"--version", "--bogus"}).action, CommandLine::Action::Version);
}

struct UsageCase {
    Args args;
    std::string error;
};

class UsageErrorTest : public testing::TestWithParam<UsageCase> {};

// Each UsageCase runs as its own test, and the error text must match word for word.
TEST_P(UsageErrorTest, NamesWhatIsWrong) {
    CommandLine line = CommandLine::Parse(GetParam().args);
    EXPECT_EQ(line.action, CommandLine::Action::UsageError);
    EXPECT_EQ(line.error, GetParam().error);
}

// The rows fix the order of the checks. An empty list reports the missing rule first, and a rule
// without --output reports the folder before the missing files. A missing or unwanted value names
// the option by its long form.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrorTest,
    testing::Values(
        UsageCase{{}, "choose a rule: --lines, --delimiter, --blank-lines or --columns"},
        UsageCase{{"--output", "O", "f"}, "choose a rule: --lines, --delimiter, --blank-lines or --columns"},
        UsageCase{{"--lines", "2", "--blank-lines", "-o", "O", "f"}, "choose only one rule"},
        UsageCase{{"--lines", "2", "f"}, "missing --output DIR"},
        UsageCase{{"--lines", "2", "--output", "O"}, "no input file given"},
        UsageCase{{"--lines"}, "option '--lines' requires an argument"},
        UsageCase{{"f", "--output"}, "option '--output' requires an argument"},
        UsageCase{{"--header=yes"}, "option '--header' doesn't allow an argument"},
        UsageCase{{"-x"}, "unrecognized option '-x'"},
        UsageCase{{"--lines", "2", "--separator", ";", "-o", "O", "f"}, "--separator goes with --columns"},
        UsageCase{{"--lines", "2", "--quiet", "--progress", "-o", "O", "f"},
                  "--progress and --quiet cannot be used together"}));

}  // namespace
}  // namespace fendrel::cli
