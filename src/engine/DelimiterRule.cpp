#include "engine/DelimiterRule.h"

#include <algorithm>
#include <utility>

namespace fendrel {

DelimiterRule::DelimiterRule(const OptionsSource& options) : options_(options) {}

void DelimiterRule::StartFile(PieceSink& sink, std::string_view headerLine) {
    sink_ = &sink;
    headerLine_ = headerLine;
    held_.clear();
    pieceOpen_ = false;
    failed_ = false;
}

bool DelimiterRule::AddBlock(std::string_view block, std::string_view delimiter) {
    if (failed_) return false;
    held_.append(block);
    const std::string_view text = held_;
    size_t start = 0;
    if (!delimiter.empty()) {
        for (size_t at = text.find(delimiter); at != std::string_view::npos;
             at = text.find(delimiter, start)) {
            // An empty element between two delimiters is still a piece of its own.
            if (!AppendToPiece(text.substr(start, at - start)) || !BeginPieceIfNeeded() || !EndPiece())
                return GiveUp();
            start = at + delimiter.size();
        }
    }
    // Hold back just enough bytes to find a delimiter that the next block completes; the rest belongs
    // to the open piece whatever comes next.
    const size_t keep = delimiter.empty() ? 0 : std::min(delimiter.size() - 1, text.size() - start);
    if (!AppendToPiece(text.substr(start, text.size() - start - keep))) return GiveUp();
    held_.erase(0, held_.size() - keep);
    return true;
}

bool DelimiterRule::EndFile() {
    if (failed_) return false;
    if (!AppendToPiece(held_)) return GiveUp();
    held_.clear();
    if (pieceOpen_ && !EndPiece()) return GiveUp();
    return true;
}

bool DelimiterRule::AppendToPiece(std::string_view bytes) {
    if (bytes.empty()) return true;
    return BeginPieceIfNeeded() && sink_->Append(bytes);
}

bool DelimiterRule::BeginPieceIfNeeded() {
    if (pieceOpen_) return true;
    if (!sink_->BeginPiece()) return false;
    pieceOpen_ = true;
    // The header option is read as each piece begins.
    if (options_.CurrentOptions().headerInAllFiles == 1) {
        return sink_->Append(headerLine_) && sink_->Append("\r\n");
    }
    return true;
}

bool DelimiterRule::EndPiece() {
    pieceOpen_ = false;
    return sink_->EndPiece();
}

bool DelimiterRule::GiveUp() {
    failed_ = true;
    held_.clear();
    pieceOpen_ = false;
    return false;
}

}  // namespace fendrel
