#pragma once

#include <string_view>

namespace fendrel {

// Where a rule's pieces go. Pieces are numbered from 1 in the order they are begun; a piece is
// created (or emptied) when it begins and holds exactly the bytes appended to it. Every failure
// is reported by the sink itself; a false result tells the rule to give up on the current file.
class PieceSink {
  public:
    virtual ~PieceSink() = default;
    virtual bool BeginPiece() = 0;
    virtual bool Append(std::string_view bytes) = 0;
    // Appends bytes of the input block being worked on. A sink may keep pointing at them rather than
    // copy them, for as long as the job that owns the block allows (PieceWriter::ReleaseInPlace).
    virtual bool AppendInPlace(std::string_view bytes) { return Append(bytes); }
    virtual bool EndPiece() = 0;
    // Pieces begun so far for the current input file.
    virtual int PieceCount() const = 0;
};

}  // namespace fendrel
