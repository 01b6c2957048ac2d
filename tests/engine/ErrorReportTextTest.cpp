/*
 * Checks how failure texts are put together: the description, CR LF, then "in", the location and
 * "at line" with the step number. The box text adds two CRs and a closing request line. It also
 * checks that Steps runs each step it is given, reports a step that throws through its ErrorReport
 * with that step's number, and goes on to later steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ErrorReportText.h"
#include "engine/Locations.h"
#include "engine/Steps.h"

namespace fendrel {
namespace {

TEST(ErrorReportTextTest, BoxTextHasItsPiecesInOrder) {
    EXPECT_EQ(ErrorBoxText("Overflow", location::kSplitByLines, 130, "help@example.org"),
              "Overflow\r\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 130\r\r"
              "Please email screenshot of this message to help@example.org");
}

TEST(ErrorReportTextTest, EmptyDescriptionLeavesAnEmptyFirstLine) {
    EXPECT_EQ(ErrorReportText("", location::kFormLoad, 100),
              "\r\nin Shardex2021/08/31.Form1.Form_Load at line 100");
}

// Keeps each report as the finished text, in call order, so whole texts can be compared.
struct RecordingReport : ErrorReport {
    std::vector<std::string> texts;
    void Report(const std::string& description, const std::string& location, int step) override {
        texts.push_back(ErrorReportText(description, location, step));
    }
};

TEST(StepsTest, FailingStepsAreReportedInOrderAndTheRoutineGoesOn) {
    RecordingReport report;
    Steps steps(report, location::kStartSplitting);
    int done = 0;
    // Run returns false for a throwing step; the exception's what() becomes the description and
    // 100 becomes the line number.
    EXPECT_FALSE(steps.Run(100, [] { throw std::runtime_error("first"); }));
    EXPECT_TRUE(steps.Run(102, [&] { ++done; }));
    EXPECT_FALSE(steps.Run(104, [] { throw std::runtime_error("second"); }));
    // Only the middle step finished, and the failures around it did not stop it from running.
    EXPECT_EQ(done, 1);
    ASSERT_EQ(report.texts.size(), 2u);
    EXPECT_EQ(report.texts[0], "first\r\nin Shardex2021/08/31.Form1.PushButton2_Click at line 100");
    EXPECT_EQ(report.texts[1], "second\r\nin Shardex2021/08/31.Form1.PushButton2_Click at line 104");
}

}  // namespace
}  // namespace fendrel
