#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ColumnGroups.h"

namespace fendrel {
namespace {

// The fields of a whole row, cut as the column rule cuts a row held in memory: [begin, end) of each.
std::vector<ByteRange> Fields(const std::string& row, const std::string& separator) {
    std::vector<ByteRange> fields;
    if (row.empty()) return fields;
    std::size_t start = 0;
    if (!separator.empty()) {
        for (std::size_t at = row.find(separator); at != std::string::npos; at = row.find(separator, start)) {
            fields.push_back({static_cast<std::int64_t>(start), static_cast<std::int64_t>(at)});
            start = at + separator.size();
        }
    }
    fields.push_back({static_cast<std::int64_t>(start), static_cast<std::int64_t>(row.size())});
    return fields;
}

// A row handed over in stretches of any sizes gives the fields and groups of the whole row, also where a
// separator, or a run of overlapping candidates for one, straddles two stretches.
TEST(ColumnGroupsProperty, StretchesOfAnySizeCutTheWholeRowsFields) {
    std::mt19937 random(97);
    const std::vector<std::string> separators = {",", "::", "aab", "aa", ""};
    const std::string alphabet = "ab,:";
    for (int round = 0; round < 3000; ++round) {
        std::string row(random() % 25, ' ');
        for (char& c : row) c = alphabet[random() % alphabet.size()];
        const std::string& separator = separators[random() % separators.size()];
        const auto n = static_cast<std::int64_t>(1 + random() % 3);
        const std::size_t maxGroups = 1 + random() % 4;

        ColumnGroups groups(separator, n, maxGroups);
        for (std::size_t at = 0; at < row.size();) {
            const std::size_t size = 1 + random() % 4;
            groups.Add(std::string_view(row).substr(at, size));
            at += size;
        }
        groups.Finish();

        const std::vector<ByteRange> fields = Fields(row, separator);
        std::vector<ByteRange> expected;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::size_t group = std::min<std::size_t>(i / static_cast<std::size_t>(n), maxGroups - 1);
            if (group == expected.size()) {
                expected.push_back(fields[i]);
            } else {
                expected.back().end = fields[i].end;
            }
        }
        ASSERT_EQ(groups.FieldCount(), static_cast<std::int64_t>(fields.size())) << row << " " << separator;
        ASSERT_EQ(groups.Groups().size(), expected.size()) << row << " " << separator;
        for (std::size_t g = 0; g < expected.size(); ++g) {
            ASSERT_EQ(groups.Groups()[g].begin, expected[g].begin) << row << " " << separator << " " << g;
            ASSERT_EQ(groups.Groups()[g].end, expected[g].end) << row << " " << separator << " " << g;
        }
    }
}

}  // namespace
}  // namespace fendrel
