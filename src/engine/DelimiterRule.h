#pragma once

#include <string>
#include <string_view>

#include "engine/HeaderLine.h"
#include "engine/OptionsSource.h"
#include "engine/PieceSink.h"

namespace fendrel {

// What the blank-line rule cuts at: a line break followed by an empty line.
inline constexpr std::string_view kBlankLineDelimiter = "\r\n\r\n";

// The character and blank-line rules: cuts an input file, handed over block by block, at every
// occurrence of a delimiter (exact bytes, left to right, resuming after each occurrence). The delimiter
// goes into no piece; an empty delimiter never cuts. With the header option on, every piece begins
// with the header line and CR LF.
//
// Pieces are streamed: a piece is begun with its first byte and appended to as the input comes, so
// memory stays bounded whatever the distance between delimiters. Only the bytes at the end of a block
// that could begin a delimiter (at most its length - 1) are held back, in case a delimiter straddles
// two blocks; the rest of a block goes to the sink without being copied here. The piece after the last
// delimiter is finished by EndFile(), and only when it has any text.
class DelimiterRule {
  public:
    explicit DelimiterRule(const OptionsSource& options);

    // Starts a new input file, whose pieces go to sink; header is the file's first line (empty when it
    // was not read), kept by the caller until the file is done.
    void StartFile(PieceSink& sink, const HeaderLine& header);
    void StartFile(PieceSink&, const HeaderLine&&) = delete;

    // Cuts one block at the delimiter in force for it. Returns false once the sink has failed: the sink
    // reported it and nothing more is written for this file.
    bool AddBlock(std::string_view block, std::string_view delimiter);

    // Writes what is left after the last delimiter as the file's last piece.
    bool EndFile();

  private:
    // Cuts text at every delimiter and holds back its last bytes that could begin one; inPlace tells
    // that text lies in the block being worked on, which the sink may point at instead of copying.
    bool Cut(std::string_view text, std::string_view delimiter, bool inPlace);
    bool AppendToPiece(std::string_view bytes, bool inPlace);
    bool BeginPieceIfNeeded();
    bool EndPiece();
    bool GiveUp();

    const OptionsSource& options_;
    PieceSink* sink_ = nullptr;
    const HeaderLine* header_ = nullptr;
    // The tail of the input not yet given to a piece: a possible start of a straddling delimiter.
    std::string held_;
    bool pieceOpen_ = false;
    bool failed_ = false;
};

}  // namespace fendrel
