#include "engine/LineRule.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <optional>

#include "engine/InputFile.h"
#include "engine/LineStream.h"
#include "engine/Locations.h"
#include "engine/NumberText.h"
#include "engine/OutputFile.h"
#include "engine/Paths.h"
#include "engine/Steps.h"

namespace fendrel {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Writes bytes with every LF that follows no CR written as CR LF; the byte before the bytes is no CR.
void WriteWithCrLf(OutputFile& piece, std::string_view bytes) {
    constexpr std::size_t kStretch = kOutputBufferSize / 2;  // with its CR, a stretch always fits
    while (!bytes.empty()) {
        const std::size_t most = std::min(bytes.size(), kStretch);
        const void* lf = std::memchr(bytes.data(), '\n', most);
        const std::size_t length =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) + 1 : most;
        char* to = piece.Reserve(length + 1);
        if (lf && (length == 1 || bytes[length - 2] != '\r')) {
            std::memcpy(to, bytes.data(), length - 1);
            to[length - 1] = '\r';
            to[length] = '\n';
            piece.Commit(length + 1);
        } else {
            std::memcpy(to, bytes.data(), length);
            piece.Commit(length);
        }
        bytes.remove_prefix(length);
    }
}

// The header line could not be read back from the input; that was reported where it was read.
struct HeaderLost {};

// Steps at which the piece being written failed; after them the piece is given up, not closed.
bool IsPieceStep(int step) {
    return step == 114 || step == 118 || step == 126 || step == 136 || step == 146 || step == 150 ||
           step == 154;
}

}  // namespace

LineRule::LineRule(const OptionsSource& options, JobUi& ui, ErrorReport& report, const bool& stopRequested,
                   int liveInterval)
    : options_(options),
      ui_(ui),
      report_(report),
      stopRequested_(stopRequested),
      liveInterval_(std::max(liveInterval, 1)) {}

void LineRule::ShardexByLinesFSO(const std::string& inputPath, const HeaderLine& headerLine, std::int32_t n) {
    Steps steps(report_, location::kSplitByLines);
    // Every failure ends the work on this file after one report: the steps after it would only fail
    // again, once per line. `step` is the number of the step under way, as the report shows it.
    int step = 100;
    std::int32_t lineCount = 0;   // 100
    std::int32_t pieceCount = 0;  // 102
    if (n == 0) {                 // the divisibility test could never succeed: nothing is written
        steps.Fail(132, "Division by zero");
        return;
    }
    const std::int64_t linesPerPiece = n < 0 ? -static_cast<std::int64_t>(n) : n;
    InputFile input;
    OutputFile piece;
    // The piece may still hold bytes of the stream's buffer when a failure is handled below.
    std::optional<LineStream> stream;
    try {
        step = 112;
        input.Open(inputPath);
        OpenPiece(piece, inputPath, headerLine, 1, step, 106, 114);  // 106, 108, 114 to 118
        LineStream& lines = stream.emplace(input);
        std::int64_t linesInPiece = 0;
        bool pieceJustClosed = false;  // 122, 140: the next piece is begun only when a line is left for it
        std::int64_t nextTurn = liveInterval_;
        int shownPercent = -1;
        LineRun run;
        for (;;) {
            if (lines.NextReads() && piece.IsOpen()) {  // the input's buffer is about to be refilled
                step = 126;
                piece.ReleaseInPlace();
            }
            step = 124;  // 120, 124: the end test and reading the lines
            // A run ends no later than the line that fills the piece or counts past the 32-bit limit.
            const std::int64_t maxLines =
                std::min(linesPerPiece - linesInPiece, std::int64_t{INT32_MAX} - lineCount + 1);
            if (!lines.Next(run, static_cast<std::size_t>(nextTurn - lines.Consumed()), maxLines)) break;
            if (pieceJustClosed) {
                OpenPiece(piece, inputPath, headerLine, pieceCount + 1, step, 142, 146);  // 142 to 150
                pieceJustClosed = false;
            }
            step = 126;
            if (run.crMissing) {
                WriteWithCrLf(piece, run.bytes);
            } else {
                piece.WriteInPlace(run.bytes);
            }
            if (run.endsLine) piece.Write(kLineBreak);
            if (run.Lines() > 0) {
                step = 130;
                lineCount = AddChecked(lineCount, run.Lines());
                linesInPiece += run.Lines();
                if (linesInPiece == linesPerPiece) {  // 132
                    linesInPiece = 0;
                    step = 134;
                    pieceCount = AddOneChecked(pieceCount);
                    step = 136;
                    piece.Close();
                    pieceJustClosed = true;
                }
            }
            if (lines.Consumed() >= nextTurn) {
                nextTurn += liveInterval_;
                if (!StayLive(inputPath, lines.Consumed(), input.Size(), shownPercent)) break;
            }
        }
        step = 154;
        if (piece.IsOpen()) piece.Close();  // 152 to 156
        step = 158;
        input.Close();  // 158 to 162
        if (lines.Consumed() % liveInterval_ != 0) {
            StayLive(inputPath, lines.Consumed(), input.Size(), shownPercent);
        }
    } catch (const HeaderLost&) {
        // Reported where it was read; what the piece got so far is kept.
        steps.Run(154, [&] { piece.Close(); });
    } catch (const std::exception& e) {
        steps.Fail(step, e.what());
        // What was written before a failure of the input is kept; a failed piece is left as it is.
        if (!IsPieceStep(step) && piece.IsOpen()) {
            steps.Run(154, [&] { piece.Close(); });
        }
    }
}

void LineRule::OpenPiece(OutputFile& piece, const std::string& inputPath, const HeaderLine& headerLine,
                         std::int32_t number, int& step, int pathStep, int openStep) {
    step = pathStep;  // the piece's path, from the output folder as it is now
    std::string path = PiecePath(options_.CurrentOptions().outputFolder, inputPath, number);
    step = openStep;
    piece.Open(path);
    if (options_.CurrentOptions().headerInAllFiles == 1) {  // read at every piece
        step = openStep + 4;                                // 118 or 150
        const bool read = headerLine.Stream([&](std::string_view bytes) {
            piece.Write(bytes);
            return true;
        });
        if (!read) throw HeaderLost();
        piece.Write(kLineBreak);
    }
}

bool LineRule::StayLive(const std::string& inputPath, std::int64_t position, std::int64_t total,
                        int& shownPercent) {
    ui_.PumpEvents();
    const int percent = ProgressPercent(position, total);
    if (percent != shownPercent) {  // a share already shown is not shown again
        ui_.ShowProgress(percent, ProgressText(inputPath, percent));
        shownPercent = percent;
    }
    return !stopRequested_;
}

}  // namespace fendrel
