/*
 * Runs the built split program as a child process on files in a temporary folder. Each test
 * compares its exit status, standard output, standard error and the pieces in the output folder
 * byte for byte. RunProgram forks and execs the program with the folder as working directory, and
 * the SplitProgramTest fixture creates OUT and puts --output OUT before every argument list.
 * Parameterised RuleCase tables cover the line, character, blank-line and column rules. The other
 * tests check piece naming, large inputs that must join back, progress text, failure reports and
 * usage errors, with exit codes 0, 1 and 2.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/TempDir.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::TempDir;
using Files = std::map<std::string, std::string>;

// status is the child's exit code, or -1 when it did not exit normally.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built fendrel-split in dir (paths in args may be relative to it), stdin closed and
// stdout and stderr caught in files, so standard error is never a terminal here.
Result RunProgram(const TempDir& dir, std::vector<std::string> args) {
    // The capture files sit in dir itself, outside OUT, and are deleted once read, so they never
    // appear among the pieces.
    std::string outPath = dir / ".stdout";
    std::string errPath = dir / ".stderr";
    pid_t child = ::fork();
    // In the child, a failed chdir exits with 126 and a failed exec with 127. Such failures
    // therefore show up as statuses that differ from the program's own 0, 1 and 2.
    if (child == 0) {
        if (::chdir(dir.Path().c_str()) != 0) ::_exit(126);
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::close(STDIN_FILENO);
        // argv[0] is the program path, and the other pointers point into args, which stays alive
        // until execv replaces the process image.
        std::vector<char*> argv{const_cast<char*>(FENDREL_SPLIT_PROGRAM)};
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(FENDREL_SPLIT_PROGRAM, argv.data());
        ::_exit(127);
    }
    Result result;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gets -1, a status that no test expects.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

// Every file in a folder of dir with its bytes.
Files Contents(const TempDir& dir, const std::string& folder) {
    // The map keeps the pieces sorted by name, so comparisons and joins follow the four-digit
    // piece order.
    Files files;
    for (const std::string& name : dir.Names(folder)) files[name] = ReadBytes(dir / (folder + "/" + name));
    return files;
}

class SplitProgramTest : public testing::Test {
  protected:
    // The output folder must already exist, because the program rejects a missing folder with
    // status 2.
    SplitProgramTest() { std::filesystem::create_directories(dir / "OUT"); }

    Result Split(std::vector<std::string> args) {
        // --output OUT goes in front, so each case only gives its rule, its flags and its input
        // files.
        args.insert(args.begin(), {"--output", "OUT"});
        return RunProgram(dir, args);
    }

    TempDir dir;
};

// name labels the generated test, input is written to data.csv, args hold the rule options, and
// pieces is the exact set of files expected in OUT.
struct RuleCase {
    std::string name;
    std::string input;
    std::vector<std::string> args;
    Files pieces;
};

class RuleProgramTest : public SplitProgramTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(RuleProgramTest, WritesThePiecesByteForByte) {
    dir.Write("data.csv", GetParam().input);
    std::vector<std::string> args = GetParam().args;
    args.push_back("data.csv");
    Result result = Split(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Contents(dir, "OUT"), GetParam().pieces);
    // The input file must be left unchanged by the split.
    EXPECT_EQ(ReadBytes(dir / "data.csv"), GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    LineRule, RuleProgramTest,
    testing::Values(
        RuleCase{"LfWithHeader",
                 "H\n1\n2\n3\n4\n",
                 {"--lines", "3", "--header"},
                 {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}, {"data-0002.csv", "H\r\n3\r\n4\r\n"}}},
        RuleCase{"CrLfWithHeader",
                 "H\r\n1\r\n2\r\n3\r\n4\r\n",
                 {"--lines", "3", "--header"},
                 {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}, {"data-0002.csv", "H\r\n3\r\n4\r\n"}}},
        RuleCase{"NoFinalBreakAndAMultipleOfN",
                 "H\n1\n2",
                 {"--lines", "3", "--header"},
                 {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}}},
        RuleCase{"LoneCrStaysInItsLine",
                 "H\r1\n2\r\n",
                 {"--lines", "1"},
                 {{"data-0001.csv", "H\r1\r\n"}, {"data-0002.csv", "2\r\n"}}},
        RuleCase{"OneLineEachWithHeader",
                 "H\n1\n",
                 {"--lines", "1", "--header"},
                 {{"data-0001.csv", "H\r\nH\r\n"}, {"data-0002.csv", "H\r\n1\r\n"}}},
        RuleCase{"MoreThanTheFile", "H\n1\n", {"--lines", "100"}, {{"data-0001.csv", "H\r\n1\r\n"}}},
        RuleCase{"NegativeN",
                 "a\nb\nc\n",
                 {"--lines", "-2"},
                 {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        RuleCase{"FractionRoundsUp",
                 "a\nb\nc\n",
                 {"--lines", "1.5"},
                 {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        RuleCase{"HalfRoundsToEven",
                 "a\nb\nc\n",
                 {"--lines", "2.5"},
                 {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        RuleCase{"EmptyInputWritesNothing", "", {"--lines", "3", "--header"}, {}}),
    [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

// Character rule: the input is cut at each occurrence of the delimiter bytes, and the delimiter is
// dropped. A trailing delimiter adds no empty last piece, but two adjacent ones give an empty
// piece. With --header the first line and its CRLF head every piece, so the first piece holds that
// line twice. An empty delimiter leaves one piece, and an empty input writes no file even with
// --header.
INSTANTIATE_TEST_SUITE_P(
    CharacterRule, RuleProgramTest,
    testing::Values(RuleCase{"EveryDelimiter",
                             "a,b,c",
                             {"--delimiter", ","},
                             {{"data-0001.csv", "a"}, {"data-0002.csv", "b"}, {"data-0003.csv", "c"}}},
                    RuleCase{"EndingWithTheDelimiter",
                             "x;y;",
                             {"--delimiter", ";"},
                             {{"data-0001.csv", "x"}, {"data-0002.csv", "y"}}},
                    RuleCase{"EmptyPiecesBetweenDelimiters",
                             "a;;b",
                             {"--delimiter", ";"},
                             {{"data-0001.csv", "a"}, {"data-0002.csv", ""}, {"data-0003.csv", "b"}}},
                    RuleCase{"HeaderInEveryPiece",
                             "Name\r\nA;B;C",
                             {"--delimiter", ";", "--header"},
                             {{"data-0001.csv", "Name\r\nName\r\nA"},
                              {"data-0002.csv", "Name\r\nB"},
                              {"data-0003.csv", "Name\r\nC"}}},
                    // The delimiter is matched as bytes: a UTF-8 delimiter in a UTF-8 file.
                    RuleCase{"Utf8Delimiter",
                             "1\xc2\xa7"
                             "2\xc2\xa7",
                             {"--delimiter", "\xc2\xa7"},
                             {{"data-0001.csv", "1"}, {"data-0002.csv", "2"}}},
                    RuleCase{"EmptyDelimiterGivesTheWholeInput",
                             "a,b\n",
                             {"--delimiter", ""},
                             {{"data-0001.csv", "a,b\n"}}},
                    RuleCase{"EmptyInputWritesNothing", "", {"--delimiter", ",", "--header"}, {}}),
    [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

// Blank-line rule: the cut is the four bytes \r\n\r\n, removed whole, so three breaks leave the
// third at the start of the next piece. Bare LF breaks and a line holding a space do not cut.
// --header works as in the character rule, and a trailing cut again adds no empty piece.
INSTANTIATE_TEST_SUITE_P(
    BlankLineRule, RuleProgramTest,
    testing::Values(
        RuleCase{"EveryBlankLine",
                 "A\r\n\r\nB\r\n\r\nC",
                 {"--blank-lines"},
                 {{"data-0001.csv", "A"}, {"data-0002.csv", "B"}, {"data-0003.csv", "C"}}},
        RuleCase{"TwoBlankLinesGiveAnEmptyPiece",
                 "A\r\n\r\n\r\n\r\nB",
                 {"--blank-lines"},
                 {{"data-0001.csv", "A"}, {"data-0002.csv", ""}, {"data-0003.csv", "B"}}},
        RuleCase{"ThreeLineBreaks",
                 "A\r\n\r\n\r\nB",
                 {"--blank-lines"},
                 {{"data-0001.csv", "A"}, {"data-0002.csv", "\r\nB"}}},
        RuleCase{"LineFeedsAloneAreNoCut", "A\n\nB\n", {"--blank-lines"}, {{"data-0001.csv", "A\n\nB\n"}}},
        RuleCase{"ABlankLineWithSpacesIsNoCut",
                 "A\r\n \r\nB",
                 {"--blank-lines"},
                 {{"data-0001.csv", "A\r\n \r\nB"}}},
        RuleCase{"HeaderInEveryPiece",
                 "H\r\n1\r\n\r\n2\r\n\r\n",
                 {"--blank-lines", "--header"},
                 {{"data-0001.csv", "H\r\nH\r\n1"}, {"data-0002.csv", "H\r\n2"}}}),
    [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

// Column rule: the first line sets how many columns there are, and fields go into groups of N.
// Each group becomes one piece holding that slice of every row, with rows joined by CRLF. A short
// row leaves an empty line in the later pieces, and a wider row puts its extra fields in the last
// group. ', ' drops the blank that ',' keeps. A negative N or an empty first line writes nothing.
// FinalLineBreak shows that --header adds no second header copy here, unlike the other rules.
INSTANTIATE_TEST_SUITE_P(
    ColumnRule, RuleProgramTest,
    testing::Values(RuleCase{"Groups",
                             "A,B,C,D,E\r\n1,2,3,4,5",
                             {"--columns", "2"},
                             {{"data-0001.csv", "A,B\r\n1,2"},
                              {"data-0002.csv", "C,D\r\n3,4"},
                              {"data-0003.csv", "E\r\n5"}}},
                    RuleCase{"FinalLineBreak",
                             "A,B,C,D,E\r\n1,2,3,4,5\r\n",
                             {"--columns", "2", "--header"},
                             {{"data-0001.csv", "A,B\r\n1,2\r\n"},
                              {"data-0002.csv", "C,D\r\n3,4\r\n"},
                              {"data-0003.csv", "E\r\n5\r\n"}}},
                    RuleCase{"ShortRow",
                             "A,B,C,D\r\n1\r\n2,3,4,5",
                             {"--columns", "2"},
                             {{"data-0001.csv", "A,B\r\n1\r\n2,3"}, {"data-0002.csv", "C,D\r\n\r\n4,5"}}},
                    RuleCase{"CommaSpace",
                             "Name, Age, Colour\r\nPeter, 30, Blue",
                             {"--columns", "1", "--separator", ", "},
                             {{"data-0001.csv", "Name\r\nPeter"},
                              {"data-0002.csv", "Age\r\n30"},
                              {"data-0003.csv", "Colour\r\nBlue"}}},
                    RuleCase{"CommaKeepsTheBlanks",
                             "Name, Age\r\nPeter, 30",
                             {"--columns", "1", "--separator", ","},
                             {{"data-0001.csv", "Name\r\nPeter"}, {"data-0002.csv", " Age\r\n 30"}}},
                    RuleCase{"WiderRowsGoToTheLastGroup",
                             "A,B,C\n1,2,3,4,5\n",
                             {"--columns", "2"},
                             {{"data-0001.csv", "A,B\r\n1,2\r\n"}, {"data-0002.csv", "C\r\n3,4,5\r\n"}}},
                    RuleCase{"NegativeNWritesNothing", "A,B\n1,2\n", {"--columns", "-2"}, {}},
                    RuleCase{"EmptyFirstLineWritesNothing", "\nA,B\n1,2\n", {"--columns", "1"}, {}},
                    RuleCase{"EmptyInputWritesNothing", "", {"--columns", "1", "--header"}, {}}),
    [](const testing::TestParamInfo<RuleCase>& param) { return param.param.name; });

TEST_F(SplitProgramTest, PieceNumbersGrowToFiveDigits) {
    std::string input;
    for (int i = 1; i <= 10001; ++i) input += std::to_string(i) + "\n";
    dir.Write("data.csv", input);
    EXPECT_EQ(Split({"--lines", "1", "data.csv"}).status, 0);
    EXPECT_EQ(dir.Names("OUT").size(), 10001u);
    EXPECT_EQ(ReadBytes(dir / "OUT/data-9999.csv"), "9999\r\n");
    EXPECT_EQ(ReadBytes(dir / "OUT/data-10000.csv"), "10000\r\n");
    EXPECT_EQ(ReadBytes(dir / "OUT/data-10001.csv"), "10001\r\n");
}

// Both inputs are named data.csv, so the second writes its data-0001.csv over the first input's
// file, while the first input's data-0002.csv remains. OUT is not cleared between inputs.
TEST_F(SplitProgramTest, TheLaterOfTwoInputsWithOneNameReplacesItsPieces) {
    dir.Write("a/data.csv", "1\n2\n3\n");
    dir.Write("b/data.csv", "x\n");
    EXPECT_EQ(Split({"--lines", "2", "a/data.csv", "b/data.csv"}).status, 0);
    EXPECT_EQ(Contents(dir, "OUT"), (Files{{"data-0001.csv", "x\r\n"}, {"data-0002.csv", "3\r\n"}}));
}

// Lines of many lengths, some longer than a block, so that pieces and blocks end anywhere.
std::string MixedLines(int count, const std::string& lineBreak) {
    // The multiply-and-add step from a fixed seed gives the same text on every run. Every 50th
    // line can reach 69,999 bytes and the others stay under 120 bytes, so piece ends fall at many
    // different offsets.
    std::string text;
    unsigned seed = 7;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        std::size_t length = (seed >> 16) % (i % 50 == 0 ? 70000 : 120);
        text += std::to_string(i) + "," + std::string(length, static_cast<char>('a' + i % 26)) + lineBreak;
    }
    return text;
}

TEST_F(SplitProgramTest, PiecesJoinBackToTheInput) {
    std::string input = MixedLines(3000, "\r\n");
    dir.Write("data.csv", input);
    ASSERT_EQ(Split({"--lines", "7", "--header", "--quiet", "data.csv"}).status, 0);
    // The header is the first line with its CRLF. Every piece must start with a copy of it, and
    // stripping that copy from every piece must give the input back exactly, the original header
    // in the first piece included.
    std::string header = input.substr(0, input.find("\r\n") + 2);
    std::string joined;
    for (const auto& [name, bytes] : Contents(dir, "OUT")) {
        ASSERT_EQ(bytes.rfind(header, 0), 0u) << name;
        joined += bytes.substr(header.size());
    }
    EXPECT_EQ(joined, input);
    EXPECT_EQ(dir.Names("OUT").size(), 429u);  // 3000 lines in sevens
    EXPECT_EQ(ReadBytes(dir / "data.csv"), input);
}

// Without --header, the pieces joined in name order equal the input with each LF turned into CRLF;
// 500 lines in tens give 50 pieces.
TEST_F(SplitProgramTest, PiecesOfLfLinesJoinBackWithCrLf) {
    std::string input = MixedLines(500, "\n");
    dir.Write("data.csv", input);
    ASSERT_EQ(Split({"--lines", "10", "data.csv"}).status, 0);
    std::string joined;
    for (const auto& [name, bytes] : Contents(dir, "OUT")) joined += bytes;
    EXPECT_EQ(joined, MixedLines(500, "\r\n"));
}

TEST_F(SplitProgramTest, ProgressLinesShowTheTextOfEveryUpdate) {
    std::string input;
    // The expected percentages are exact, so any change in when updates fire or how they are
    // rounded shows here. The run ends with the 'Progress Bar' line and 'Done.'.
    for (int i = 0; i < 1000; ++i) input += std::string(99, 'x') + "\n";  // 100,000 bytes
    dir.Write("data.csv", input);
    Result result = Split({"--lines", "400", "--progress", "data.csv"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "Please wait.. processing: data.csv - 33%\n"
              "Please wait.. processing: data.csv - 66%\n"
              "Please wait.. processing: data.csv - 98%\n"
              "Please wait.. processing: data.csv - 100%\n"
              "Progress Bar\n"
              "Done.\n");
}

// Standard error is a file here, so the default mode prints nothing, just as --quiet does.
TEST_F(SplitProgramTest, QuietAndNoTerminalShowNoProgress) {
    dir.Write("data.csv", "a\nb\n");
    EXPECT_EQ(Split({"--lines", "1", "--quiet", "data.csv"}).err, "");
    EXPECT_EQ(Split({"--lines", "1", "data.csv"}).err, "");
}

// A missing input is reported with its full path and the system's error text. The run goes on with
// the next file, and the exit status becomes 1.
TEST_F(SplitProgramTest, FailuresAreReportedAndTheOtherFilesAreSplit) {
    dir.Write("good.csv", "a\nb\n");
    Result result = Split({"--lines", "1", "missing.csv", "good.csv"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, (dir / "missing.csv") +
                              ": No such file or directory\n"
                              "in Shardex2021/08/31.Form1.PushButton2_Click at line 122\n");
    EXPECT_EQ(dir.Names("OUT"), (std::set<std::string>{"good-0001.csv", "good-0002.csv"}));
}

// n is the --lines text, and report is the exact text expected on standard error.
struct BadRuleCase {
    std::string n;
    std::string report;
};

TEST_F(SplitProgramTest, ANumberOfLinesThatCannotSplitIsReportedAndWritesNothing) {
    dir.Write("data.csv", "a\nb\n");
    // 0 and 0.4 both round to zero and fail at the division. Text that is not a number, and a
    // value too large for a line count, fail at a different location. In every case nothing is
    // written to OUT.
    for (const BadRuleCase& c :
         {BadRuleCase{"0", "Division by zero\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 132\n"},
          BadRuleCase{"0.4", "Division by zero\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 132\n"},
          BadRuleCase{"abc", "Type mismatch\nin Shardex2021/08/31.Form1.PushButton2_Click at line 154\n"},
          BadRuleCase{"3e10", "Overflow\nin Shardex2021/08/31.Form1.PushButton2_Click at line 154\n"}}) {
        Result result = Split({"--lines", c.n, "data.csv"});
        EXPECT_EQ(result.status, 1) << c.n;
        EXPECT_EQ(result.err, c.report) << c.n;
        EXPECT_TRUE(dir.Names("OUT").empty()) << c.n;
    }
}

TEST_F(SplitProgramTest, AnOutputFolderThatIsMissingOrAFileIsAUsageError) {
    dir.Write("data.csv", "a\n");
    dir.Write("afile", "");
    // An empty folder name is treated like a missing folder, and each case exits with 2. The file
    // given as the folder is left empty.
    for (std::string folder : {"missing", "afile", ""}) {
        Result result = RunProgram(dir, {"--lines", "1", "--output", folder, "data.csv"});
        EXPECT_EQ(result.status, 2) << folder;
        EXPECT_EQ(result.err, "fendrel-split: Folder does not exist. Please select another folder.\n");
    }
    EXPECT_EQ(ReadBytes(dir / "afile"), "");
}

TEST_F(SplitProgramTest, AWrongCommandLineIsAUsageError) {
    // Without an input file, the program prints the error and a hint to try --help, then exits
    // with 2.
    Result result = Split({"--lines", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "fendrel-split: no input file given\n"
              "Try 'fendrel-split --help' for more information.\n");
}

// --help writes to standard output and exits with 0, and each option, with its argument name, must
// appear somewhere in the text.
TEST_F(SplitProgramTest, HelpListsEveryOptionAndVersionNamesTheProgram) {
    Result help = RunProgram(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option :
         {"--output DIR", "--lines N", "--delimiter TEXT", "--blank-lines", "--columns N", "--separator TEXT",
          "--header", "--progress", "--quiet", "--help", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    Result version = RunProgram(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    // The version text must start with the program name followed by a space.
    EXPECT_EQ(version.out.rfind("fendrel-split ", 0), 0u);
}

// All three runs share OUT, and each input's pieces are named after its own base name, so the runs
// do not overwrite each other. With --separator ';' the column pieces keep ';' between the fields
// of a group.
TEST_F(SplitProgramTest, TheBlockRulesTakeTheirOptions) {
    dir.Write("d.csv", "a;b;c");
    dir.Write("b.csv", "A\r\n\r\nB");
    dir.Write("c.csv", "x;y;z\r\n1;2;3");
    EXPECT_EQ(Split({"--delimiter", ";", "d.csv"}).status, 0);
    EXPECT_EQ(Split({"--blank-lines", "b.csv"}).status, 0);
    EXPECT_EQ(Split({"--columns", "2", "--separator", ";", "c.csv"}).status, 0);
    EXPECT_EQ(Contents(dir, "OUT"), (Files{{"d-0001.csv", "a"},
                                           {"d-0002.csv", "b"},
                                           {"d-0003.csv", "c"},
                                           {"b-0001.csv", "A"},
                                           {"b-0002.csv", "B"},
                                           {"c-0001.csv", "x;y\r\n1;2"},
                                           {"c-0002.csv", "z\r\n3"}}));
}

// The progress of a 100,000-byte file is the same whatever rule works on its blocks.
TEST_F(SplitProgramTest, TheBlockRulesShowTheProgressOfEveryBlock) {
    std::string input;
    // Each line is 98 bytes plus CRLF, with no ';' and no blank line. The character and blank-line
    // rules thus write one piece each, yet must show the same updates as the line rule does for a
    // file of this size.
    for (int i = 0; i < 1000; ++i) input += std::string(98, 'x') + "\r\n";  // 100,000 bytes
    dir.Write("data.csv", input);
    for (std::vector<std::string> rule :
         {std::vector<std::string>{"--delimiter", ";"}, {"--blank-lines"}, {"--columns", "1"}}) {
        rule.insert(rule.end(), {"--progress", "data.csv"});
        Result result = Split(rule);
        EXPECT_EQ(result.status, 0) << rule[0];
        EXPECT_EQ(result.err,
                  "Please wait.. processing: data.csv - 33%\n"
                  "Please wait.. processing: data.csv - 66%\n"
                  "Please wait.. processing: data.csv - 98%\n"
                  "Please wait.. processing: data.csv - 100%\n"
                  "Progress Bar\n"
                  "Done.\n")
            << rule[0];
    }
}

// A number of columns that cannot be used is reported once for each file, not once for each block.
TEST_F(SplitProgramTest, AnUnusableNumberOfColumnsIsReportedOncePerFile) {
    // The file is large enough that a report made once per block would appear more than once.
    // 'abc' as the column count must give exactly one Type mismatch report per file and no pieces.
    std::string input = "A,B\r\n";
    while (input.size() < 100000) input += "1,2\r\n";
    dir.Write("a.csv", input);
    dir.Write("b.csv", input);
    const std::string report = "Type mismatch\nin Shardex2021/08/31.Form1.PushButton2_Click at line 230\n";
    Result result = Split({"--columns", "abc", "a.csv", "b.csv"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, report + report);
    EXPECT_TRUE(dir.Names("OUT").empty());
}

// Inputs of several megabytes: the character and blank-line pieces joined at their delimiter, and the
// column pieces of every block put side by side, give the input back.
TEST_F(SplitProgramTest, BlockRulePiecesGiveBackInputsOfSeveralMegabytes) {
    const std::string lines = MixedLines(40000, "\r\n");
    ASSERT_GT(lines.size(), 3000000u);

    // The lines are cut at lengths from 1 to 90,000 bytes, derived from the offset times a prime.
    // After each cut, a blank-line mark \r\n\r\n is added when the cut offset is a multiple of 3,
    // and '#|#' otherwise. The first step, with at 0, gives next 1, and since 1 is not a multiple
    // of 3 it adds '#|#'.
    std::string marked;
    for (std::size_t at = 0, next; at < lines.size(); at = next) {
        next = std::min(lines.size(), at + 1 + (at * 7919) % 90000);
        marked += lines.substr(at, next - at) + (next % 3 == 0 ? "\r\n\r\n" : "#|#");
    }
    dir.Write("marked.csv", marked);
    // The same file serves both rules, so the other rule's marks stay inside the pieces as
    // ordinary bytes.
    for (const std::string delimiter : {"#|#", "\r\n\r\n"}) {
        // OUT is emptied before each rule, since both runs name their pieces marked-0001.csv and
        // up.
        std::filesystem::remove_all(dir / "OUT");
        std::filesystem::create_directories(dir / "OUT");
        Result result = delimiter == "#|#" ? Split({"--delimiter", delimiter, "marked.csv"})
                                           : Split({"--blank-lines", "marked.csv"});
        ASSERT_EQ(result.status, 0) << result.err;
        std::string joined;
        // A delimiter follows every piece when joining, so the expected text gains one delimiter
        // when the input does not already end with one. This matches the rule that a trailing
        // delimiter adds no empty piece.
        for (const auto& [name, bytes] : Contents(dir, "OUT")) joined += bytes + delimiter;
        std::string expected = marked;
        if (!expected.ends_with(delimiter)) expected += delimiter;
        EXPECT_EQ(joined, expected) << delimiter;
    }

    std::filesystem::remove_all(dir / "OUT");
    std::filesystem::create_directories(dir / "OUT");
    // Each line 'i,text' has exactly one comma, so --columns 1 gives pieces in pairs, ids then
    // texts, in name order.
    dir.Write("columns.csv", "id,text\r\n" + lines);
    ASSERT_EQ(Split({"--columns", "1", "--header", "columns.csv"}).status, 0);
    std::string rebuilt;
    const Files pieces = Contents(dir, "OUT");
    ASSERT_EQ(pieces.size() % 2, 0u);
    for (auto piece = pieces.begin(); piece != pieces.end(); std::advance(piece, 2)) {
        std::string ids = piece->second;
        std::string texts = std::next(piece)->second;
        // The first pair carries the header once, and rebuilt takes it directly. Every later pair
        // must start with the repeated header, which is checked and then stripped.
        if (piece == pieces.begin()) {
            rebuilt += "id,text\r\n";
            ids.erase(0, 4);
            texts.erase(0, 6);
        } else {
            ASSERT_EQ(ids.substr(0, 4), "id\r\n");
            ASSERT_EQ(texts.substr(0, 6), "text\r\n");
            ids.erase(0, 4);
            texts.erase(0, 6);
        }
        // Each row is rebuilt from the next CRLF-ended line of each piece, joined by a comma, so
        // both pieces of a pair must hold the same number of rows.
        for (std::size_t i = 0, t = 0; i < ids.size();) {
            const std::size_t idEnd = ids.find("\r\n", i);
            const std::size_t textEnd = texts.find("\r\n", t);
            rebuilt += ids.substr(i, idEnd - i) + "," + texts.substr(t, textEnd - t) + "\r\n";
            i = idEnd + 2;
            t = textEnd + 2;
        }
    }
    EXPECT_EQ(rebuilt, "id,text\r\n" + lines);
}

}  // namespace
}  // namespace fendrel
