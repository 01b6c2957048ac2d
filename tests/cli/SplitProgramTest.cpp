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

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built fendrel-split in dir (paths in args may be relative to it), stdin closed and
// stdout and stderr caught in files, so standard error is never a terminal here.
Result RunProgram(const TempDir& dir, std::vector<std::string> args) {
    std::string outPath = dir / ".stdout";
    std::string errPath = dir / ".stderr";
    pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(dir.Path().c_str()) != 0) ::_exit(126);
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::close(STDIN_FILENO);
        std::vector<char*> argv{const_cast<char*>(FENDREL_SPLIT_PROGRAM)};
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(FENDREL_SPLIT_PROGRAM, argv.data());
        ::_exit(127);
    }
    Result result;
    int status = 0;
    ::waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

// Every file in a folder of dir with its bytes.
Files Contents(const TempDir& dir, const std::string& folder) {
    Files files;
    for (const std::string& name : dir.Names(folder)) files[name] = ReadBytes(dir / (folder + "/" + name));
    return files;
}

class SplitProgramTest : public testing::Test {
  protected:
    SplitProgramTest() { std::filesystem::create_directories(dir / "OUT"); }

    Result Split(std::vector<std::string> args) {
        args.insert(args.begin(), {"--output", "OUT"});
        return RunProgram(dir, args);
    }

    TempDir dir;
};

struct LinesCase {
    std::string name;
    std::string input;
    std::vector<std::string> args;
    Files pieces;
};

class LineRuleProgramTest : public SplitProgramTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(LineRuleProgramTest, WritesThePiecesByteForByte) {
    dir.Write("data.csv", GetParam().input);
    std::vector<std::string> args = GetParam().args;
    args.push_back("data.csv");
    Result result = Split(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Contents(dir, "OUT"), GetParam().pieces);
    EXPECT_EQ(ReadBytes(dir / "data.csv"), GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineRuleProgramTest,
    testing::Values(
        LinesCase{"LfWithHeader",
                  "H\n1\n2\n3\n4\n",
                  {"--lines", "3", "--header"},
                  {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}, {"data-0002.csv", "H\r\n3\r\n4\r\n"}}},
        LinesCase{"CrLfWithHeader",
                  "H\r\n1\r\n2\r\n3\r\n4\r\n",
                  {"--lines", "3", "--header"},
                  {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}, {"data-0002.csv", "H\r\n3\r\n4\r\n"}}},
        LinesCase{"NoFinalBreakAndAMultipleOfN",
                  "H\n1\n2",
                  {"--lines", "3", "--header"},
                  {{"data-0001.csv", "H\r\nH\r\n1\r\n2\r\n"}}},
        LinesCase{"LoneCrStaysInItsLine",
                  "H\r1\n2\r\n",
                  {"--lines", "1"},
                  {{"data-0001.csv", "H\r1\r\n"}, {"data-0002.csv", "2\r\n"}}},
        LinesCase{"OneLineEachWithHeader",
                  "H\n1\n",
                  {"--lines", "1", "--header"},
                  {{"data-0001.csv", "H\r\nH\r\n"}, {"data-0002.csv", "H\r\n1\r\n"}}},
        LinesCase{"MoreThanTheFile", "H\n1\n", {"--lines", "100"}, {{"data-0001.csv", "H\r\n1\r\n"}}},
        LinesCase{"NegativeN",
                  "a\nb\nc\n",
                  {"--lines", "-2"},
                  {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        LinesCase{"FractionRoundsUp",
                  "a\nb\nc\n",
                  {"--lines", "1.5"},
                  {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        LinesCase{"HalfRoundsToEven",
                  "a\nb\nc\n",
                  {"--lines", "2.5"},
                  {{"data-0001.csv", "a\r\nb\r\n"}, {"data-0002.csv", "c\r\n"}}},
        LinesCase{"EmptyInputWritesNothing", "", {"--lines", "3", "--header"}, {}}),
    [](const testing::TestParamInfo<LinesCase>& param) { return param.param.name; });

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

TEST_F(SplitProgramTest, TheLaterOfTwoInputsWithOneNameReplacesItsPieces) {
    dir.Write("a/data.csv", "1\n2\n3\n");
    dir.Write("b/data.csv", "x\n");
    EXPECT_EQ(Split({"--lines", "2", "a/data.csv", "b/data.csv"}).status, 0);
    EXPECT_EQ(Contents(dir, "OUT"), (Files{{"data-0001.csv", "x\r\n"}, {"data-0002.csv", "3\r\n"}}));
}

// Lines of many lengths, some longer than a block, so that pieces and blocks end anywhere.
std::string MixedLines(int count, const std::string& lineBreak) {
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

TEST_F(SplitProgramTest, QuietAndNoTerminalShowNoProgress) {
    dir.Write("data.csv", "a\nb\n");
    EXPECT_EQ(Split({"--lines", "1", "--quiet", "data.csv"}).err, "");
    EXPECT_EQ(Split({"--lines", "1", "data.csv"}).err, "");
}

TEST_F(SplitProgramTest, FailuresAreReportedAndTheOtherFilesAreSplit) {
    dir.Write("good.csv", "a\nb\n");
    Result result = Split({"--lines", "1", "missing.csv", "good.csv"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, (dir / "missing.csv") +
                              ": No such file or directory\n"
                              "in Shardex2021/08/31.Form1.PushButton2_Click at line 122\n");
    EXPECT_EQ(dir.Names("OUT"), (std::set<std::string>{"good-0001.csv", "good-0002.csv"}));
}

struct BadLinesCase {
    std::string n;
    std::string report;
};

TEST_F(SplitProgramTest, ANumberOfLinesThatCannotSplitIsReportedAndWritesNothing) {
    dir.Write("data.csv", "a\nb\n");
    for (const BadLinesCase& c :
         {BadLinesCase{"0", "Division by zero\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 132\n"},
          BadLinesCase{"0.4",
                       "Division by zero\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 132\n"},
          BadLinesCase{"abc", "Type mismatch\nin Shardex2021/08/31.Form1.PushButton2_Click at line 154\n"},
          BadLinesCase{"3e10", "Overflow\nin Shardex2021/08/31.Form1.PushButton2_Click at line 154\n"}}) {
        Result result = Split({"--lines", c.n, "data.csv"});
        EXPECT_EQ(result.status, 1) << c.n;
        EXPECT_EQ(result.err, c.report) << c.n;
        EXPECT_TRUE(dir.Names("OUT").empty()) << c.n;
    }
}

TEST_F(SplitProgramTest, AnOutputFolderThatIsMissingOrAFileIsAUsageError) {
    dir.Write("data.csv", "a\n");
    dir.Write("afile", "");
    for (std::string folder : {"missing", "afile", ""}) {
        Result result = RunProgram(dir, {"--lines", "1", "--output", folder, "data.csv"});
        EXPECT_EQ(result.status, 2) << folder;
        EXPECT_EQ(result.err, "fendrel-split: Folder does not exist. Please select another folder.\n");
    }
    EXPECT_EQ(ReadBytes(dir / "afile"), "");
}

TEST_F(SplitProgramTest, AWrongCommandLineIsAUsageError) {
    Result result = Split({"--lines", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "fendrel-split: no input file given\n"
              "Try 'fendrel-split --help' for more information.\n");
}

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
    EXPECT_EQ(version.out.rfind("fendrel-split ", 0), 0u);
}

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

}  // namespace
}  // namespace fendrel
