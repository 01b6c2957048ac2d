/*
 * Implements PieceSink on an OutputFile, running each open, write and close as a numbered step.
 * The first failing step sets gaveUp_, and after that every call returns false.
 */
#include "engine/PieceWriter.h"

#include <utility>

#include "engine/Locations.h"
#include "engine/Paths.h"

namespace fendrel {

PieceWriter::PieceWriter(const OptionsSource& options, ErrorReport& report, std::string inputPath)
    : options_(options), steps_(report, location::kSaveStringToFile), inputPath_(std::move(inputPath)) {}

bool PieceWriter::BeginPiece() {
    if (file_.IsOpen() && !EndPiece()) return false;
    if (gaveUp_) return false;
    // Checked before the increment, so the counter never wraps; this failure is reported as step
    // 104.
    if (count_ == INT32_MAX) {
        gaveUp_ = true;
        steps_.Fail(104, "Overflow");
        return false;
    }
    // Counted before the open, so a piece whose file cannot be created still counts in
    // PieceCount().
    ++count_;
    return Step(104,
                [&] { file_.Open(PiecePath(options_.CurrentOptions().outputFolder, inputPath_, count_)); });
}

bool PieceWriter::Append(std::string_view bytes) {
    return Step(112, [&] { file_.Write(bytes); });
}

bool PieceWriter::AppendInPlace(std::string_view bytes) {
    return Step(112, [&] { file_.WriteInPlace(bytes); });
}

bool PieceWriter::ReleaseInPlace() {
    // With no piece open, nothing is held in place; the result only tells whether the file was
    // given up.
    if (!file_.IsOpen()) return !gaveUp_;
    return Step(112, [&] { file_.ReleaseInPlace(); });
}

bool PieceWriter::EndPiece() {
    return Step(120, [&] { file_.Close(); });
}

bool PieceWriter::WritePiece(std::string_view text) { return BeginPiece() && Append(text) && EndPiece(); }

bool PieceWriter::Step(int step, const std::function<void()>& action) {
    if (gaveUp_) return false;
    gaveUp_ = !steps_.Run(step, action);
    return !gaveUp_;
}

}  // namespace fendrel
