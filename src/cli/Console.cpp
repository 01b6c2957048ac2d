#include "cli/Console.h"

#include "engine/ErrorReportText.h"

namespace fendrel::cli {

namespace {

// The idle text of the progress display, shown when a job ends.
constexpr const char* kIdleText = "Progress Bar";

// Terminal lines end with LF alone.
std::string WithLineFeeds(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

}  // namespace

Console::Console(std::ostream& err, ProgressMode mode, bool terminal)
    : err_(err), mode_(mode), rewriting_(mode == ProgressMode::Automatic && terminal) {}

void Console::ShowProgress(int /*percent*/, const std::string& text) {
    // A text that did not change is no update (the line rule reports its share at every block).
    if (text == lastProgress_) return;
    lastProgress_ = text;
    if (mode_ == ProgressMode::Lines) {
        err_ << text << '\n' << std::flush;
    } else if (rewriting_) {
        if (text == kIdleText) {
            ClearLine();
            return;
        }
        err_ << "\r" << text << "\x1b[K" << std::flush;
        lineShown_ = true;
    }
}

void Console::Notify(const std::string& text) {
    lastNotice_ = text;
    if (mode_ == ProgressMode::Lines) err_ << text << '\n' << std::flush;
}

void Console::Report(const std::string& description, const std::string& location, int step) {
    ++failures_;
    ClearLine();
    err_ << WithLineFeeds(ErrorReportText(description, location, step)) << '\n' << std::flush;
    lastProgress_.clear();  // the progress line is shown again after the report
}

void Console::ClearLine() {
    if (!lineShown_) return;
    err_ << "\r\x1b[K" << std::flush;
    lineShown_ = false;
}

}  // namespace fendrel::cli
