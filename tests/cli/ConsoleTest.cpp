/*
 * Checks Console, which writes progress lines, failure reports and notices to a stream, according
 * to a ProgressMode and a flag saying whether the stream is a terminal. A single script in Show
 * drives every mode, so each test compares only the bytes written for its mode and terminal
 * setting.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Console.h"
#include "engine/Locations.h"

namespace fendrel::cli {
namespace {

// What a job of two updates, one failure and the end shows in each mode.
std::string Show(ProgressMode mode, bool terminal) {
    // Output is caught in a string stream, and the terminal flag is passed in rather than detected
    // from the stream.
    std::ostringstream err;
    Console console(err, mode, terminal);
    console.ShowProgress(50, "Please wait.. processing: a.csv - 50%");
    // The repeated 50% update is written only once in every mode, so an unchanged update adds
    // nothing.
    console.ShowProgress(50, "Please wait.. processing: a.csv - 50%");
    // Report counts toward FailureCount and, on a terminal, first clears the progress line so the
    // report starts at column zero.
    console.Report("Overflow", location::kSplitByLines, 130);
    console.ShowProgress(100, "Please wait.. processing: a.csv - 100%");
    // A zero update with the text 'Progress Bar' is printed as a line in Lines mode; on a terminal
    // it only clears the rewritten line.
    console.ShowProgress(0, "Progress Bar");
    console.Notify("Done.");
    EXPECT_EQ(console.FailureCount(), 1);
    EXPECT_EQ(console.LastNotice(), "Done.");
    return err.str();
}

const char* kReport = "Overflow\nin Shardex2021/08/31.Split1.ShardexByLinesFSO at line 130\n";

TEST(ConsoleTest, ProgressLinesShowEveryChangeAndTheEnd) {
    EXPECT_EQ(Show(ProgressMode::Lines, true), std::string("Please wait.. processing: a.csv - 50%\n") +
                                                   kReport +
                                                   "Please wait.. processing: a.csv - 100%\n"
                                                   "Progress Bar\n"
                                                   "Done.\n");
}

// On a terminal each update returns to the line start with \r and erases the rest with ESC[K, and
// the notice 'Done.' is not printed at all.
TEST(ConsoleTest, ATerminalGetsOneRewrittenLineThatClearsForReportsAndAtTheEnd) {
    EXPECT_EQ(Show(ProgressMode::Automatic, true), std::string("\rPlease wait.. processing: a.csv - 50%\x1b[K"
                                                               "\r\x1b[K") +
                                                       kReport +
                                                       "\rPlease wait.. processing: a.csv - 100%\x1b[K"
                                                       "\r\x1b[K");
}

// Automatic mode without a terminal, and Quiet mode even with one, print only the failure report.
TEST(ConsoleTest, OtherwiseOnlyReportsAreShown) {
    EXPECT_EQ(Show(ProgressMode::Automatic, false), kReport);
    EXPECT_EQ(Show(ProgressMode::Quiet, true), kReport);
}

}  // namespace
}  // namespace fendrel::cli
