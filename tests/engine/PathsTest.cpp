/*
 * Checks the path helpers that name pieces and test for files and folders. PiecePath joins the
 * output folder, the input's name without its last extension, a dash, the number padded to four
 * digits and the extension. An input with no dot uses its whole name as the extension, as
 * README-0001.README shows. The edge tests pin how the helpers treat empty, separator-ended and
 * dotless texts. The existence tests check that asking about missing or wrong-kind paths gives
 * false instead of failing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Paths.h"
#include "engine/StepFailure.h"

namespace fendrel {
namespace {

struct NamingCase {
    std::string inputPath;
    int k;
    std::string piecePath;
};

class PiecePathTest : public testing::TestWithParam<NamingCase> {};

TEST_P(PiecePathTest, NamesThePieceInTheOutputFolder) {
    EXPECT_EQ(PiecePath("/out", GetParam().inputPath, GetParam().k), GetParam().piecePath);
}

// For .hidden the part after the last dot is the extension and the leading dot stays in the name.
// "list." gives an empty extension. A dot in a folder name is ignored.
INSTANTIATE_TEST_SUITE_P(Table, PiecePathTest,
                         testing::Values(NamingCase{"/data/sales.csv", 1, "/out/sales-0001.csv"},
                                         NamingCase{"/data/sales.csv", 12, "/out/sales-0012.csv"},
                                         NamingCase{"/data/sales.csv", 12345, "/out/sales-12345.csv"},
                                         NamingCase{"/data/archive.2021.txt", 3,
                                                    "/out/archive.2021-0003.txt"},
                                         NamingCase{"/data/Report.CSV", 2, "/out/Report-0002.CSV"},
                                         NamingCase{"/data/README", 1, "/out/README-0001.README"},
                                         NamingCase{"/data/.hidden", 1, "/out/.hidden-0001.hidden"},
                                         NamingCase{"/data/list.", 1, "/out/list-0001."},
                                         NamingCase{"/My.Files/notes", 1, "/out/notes-0001.notes"}));

TEST(PathsTest, HelpersOnEdgeTexts) {
    EXPECT_EQ(GetFileName("noseparator"), "noseparator");
    EXPECT_EQ(GetFileName("/a/b/"), "");
    EXPECT_EQ(GetFolderPath("/a/b.txt"), "/a");
    // A path with no separator has no folder, and that is a failure, not an empty result.
    EXPECT_THROW(GetFolderPath("b.txt"), StepFailure);
    EXPECT_EQ(RemoveExtension(""), "");
    EXPECT_EQ(RemoveExtension(".x"), ".x");
    EXPECT_EQ(GetExtension("a.b.c"), "c");
    EXPECT_EQ(PadWithZeros(7, 4), "0007");
    // Padding counts the characters of the number's text, so -7 gets two zeros before its sign,
    // and 123456 is kept whole.
    EXPECT_EQ(PadWithZeros(-7, 4), "00-7");
    EXPECT_EQ(PadWithZeros(123456, 4), "123456");
    EXPECT_EQ(GetSplitFileName("/data/sales.csv", 2), "/data/sales-0002.csv");
    // An output folder ending with a separator gives a doubled separator, which the system reads as one.
    EXPECT_EQ(PiecePath("/out/", "/data/a.csv", 1), "/out//a-0001.csv");
}

TEST(PathsTest, ExistenceTestsNeverFail) {
    // The process id in the folder name keeps concurrent runs of the test from sharing a folder.
    auto dir = std::filesystem::temp_directory_path() / ("fendrel-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "f.txt") << "x";
    EXPECT_TRUE(FolderExists(dir.string()));
    EXPECT_TRUE(FolderExists(dir.string() + "/"));
    EXPECT_FALSE(FolderExists((dir / "f.txt").string()));
    EXPECT_FALSE(FolderExists((dir / "missing").string()));
    EXPECT_FALSE(FolderExists(""));
    EXPECT_TRUE(FileExists((dir / "f.txt").string()));
    EXPECT_FALSE(FileExists((dir / "missing.txt").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fendrel
