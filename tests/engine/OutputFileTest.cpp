#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "TempDir.h"
#include "engine/OutputFile.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using test::TempDir;

// Bytes written in place are copied or written out when they are let go, so the caller may then
// change its memory; copied bytes and bytes in place keep their order in the file.
TEST(OutputFileTest, BytesInPlaceKeepTheirOrderAndSurviveTheCallersNextChange) {
    for (std::size_t length : {std::size_t{10}, std::size_t{70000}, 3 * kOutputBufferSize + 5}) {
        TempDir dir;
        const std::string path = dir / "out.txt";
        std::string memory(2 * length, 'a');
        for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<char>('a' + i % 23);
        const std::string first = memory;
        const std::string_view view(memory);

        OutputFile file;
        file.Open(path);
        file.Write("head,");
        file.WriteInPlace(view.substr(0, length / 2));  // two spans that follow each other: joined
        file.WriteInPlace(view.substr(length / 2, length - length / 2));
        file.Write("|");
        file.WriteInPlace(view.substr(length));
        file.ReleaseInPlace();
        memory.assign(memory.size(), '#');  // the caller reuses its memory
        file.WriteInPlace(std::string_view(memory).substr(0, 3));
        file.Write(",tail");
        file.Close();

        EXPECT_EQ(ReadBytes(path),
                  "head," + first.substr(0, length) + "|" + first.substr(length) + "###,tail")
            << length;
    }
}

// A span in place that does not follow the one before starts a new one; the earlier goes first.
TEST(OutputFileTest, SpansInPlaceThatDoNotFollowEachOtherStayInTheirOrder) {
    TempDir dir;
    const std::string path = dir / "out.txt";
    const std::string big(100000, 'b');
    const std::string small = "small";
    OutputFile file;
    file.Open(path);
    file.WriteInPlace(big);
    file.WriteInPlace(small);
    file.WriteInPlace(big);
    file.Close();
    EXPECT_EQ(ReadBytes(path), big + small + big);
}

}  // namespace
}  // namespace fendrel
