#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ErrorReport.h"
#include "engine/OptionsSource.h"
#include "engine/OutputFile.h"
#include "engine/PieceSink.h"
#include "engine/Steps.h"

namespace fendrel {

// Writes the pieces of one input file into the output folder, as SaveStringToFileFSO writes a text:
// each piece is created or emptied when it begins, and its path is built from the output folder as
// the options give it at that moment. The first failure (open 104, write 112, close 120) is reported
// with SaveStringToFileFSO's location; from then on every call returns false without a report, so the
// rule gives up on the file.
class PieceWriter : public PieceSink {
  public:
    PieceWriter(const OptionsSource& options, ErrorReport& report, std::string inputPath);

    bool BeginPiece() override;
    bool Append(std::string_view bytes) override;
    bool AppendInPlace(std::string_view bytes) override;
    bool EndPiece() override;
    int PieceCount() const override { return count_; }

    // Lets go of the bytes appended in place, before the memory they lie in changes (a write failure
    // is reported with step 112).
    bool ReleaseInPlace();

    // Writes one whole piece: begin, the text, end.
    bool WritePiece(std::string_view text);
    // True once a failure was reported for this file.
    bool GaveUp() const { return gaveUp_; }

  private:
    bool Step(int step, const std::function<void()>& action);

    const OptionsSource& options_;
    Steps steps_;
    std::string inputPath_;
    OutputFile file_;
    std::int32_t count_ = 0;
    bool gaveUp_ = false;
};

}  // namespace fendrel
