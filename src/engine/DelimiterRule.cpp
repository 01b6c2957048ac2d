#include "engine/DelimiterRule.h"

#include <algorithm>
#include <utility>

namespace fendrel {

namespace {

// Delimiters longer than this hold back their length - 1 bytes without looking at them.
constexpr size_t kLongDelimiter = 256;

// The length of the longest end of text that the delimiter begins with (but is not all of it): the
// bytes where a delimiter could begin that the next block completes.
size_t PossibleStart(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return 0;
    const size_t longest = std::min(delimiter.size() - 1, text.size());
    if (delimiter.size() > kLongDelimiter) return longest;
    for (size_t at = text.size() - longest; at < text.size(); ++at) {
        if (delimiter.starts_with(text.substr(at))) return text.size() - at;
    }
    return 0;
}

}  // namespace

DelimiterRule::DelimiterRule(const OptionsSource& options) : options_(options) {}

void DelimiterRule::StartFile(PieceSink& sink, const HeaderLine& header) {
    sink_ = &sink;
    header_ = &header;
    held_.clear();
    pieceOpen_ = false;
    failed_ = false;
}

bool DelimiterRule::AddBlock(std::string_view block, std::string_view delimiter) {
    if (failed_) return false;
    const size_t d = delimiter.size();
    if (!held_.empty() && (d == 0 || block.size() < d - 1)) {
        // The held bytes may hold a whole delimiter or need more than the block: cut a copy of both.
        std::string text = std::move(held_);
        text.append(block);
        held_.clear();
        return Cut(text, delimiter, false);
    }
    size_t from = 0;  // the first byte of the block not yet given to a piece
    if (!held_.empty()) {
        // The held bytes, followed by as much of the block as a delimiter that begins in them can reach.
        const std::string joinedBytes = held_ + std::string(block.substr(0, d - 1));
        const std::string_view joined = joinedBytes;
        const size_t held = held_.size();
        held_.clear();
        size_t start = 0;
        for (size_t at = joined.find(delimiter); at < held; at = joined.find(delimiter, start)) {
            if (!AppendToPiece(joined.substr(start, at - start), false) || !BeginPieceIfNeeded() ||
                !EndPiece())
                return GiveUp();
            start = at + d;
        }
        if (start < held && !AppendToPiece(joined.substr(start, held - start), false)) return GiveUp();
        from = start > held ? start - held : 0;
    }
    return Cut(block.substr(from), delimiter, true);
}

bool DelimiterRule::Cut(std::string_view text, std::string_view delimiter, bool inPlace) {
    size_t start = 0;
    if (!delimiter.empty()) {
        for (size_t at = text.find(delimiter); at != std::string_view::npos;
             at = text.find(delimiter, start)) {
            // An empty element between two delimiters is still a piece of its own.
            if (!AppendToPiece(text.substr(start, at - start), inPlace) || !BeginPieceIfNeeded() ||
                !EndPiece())
                return GiveUp();
            start = at + delimiter.size();
        }
    }
    // Hold back just the bytes that could begin a delimiter that the next block completes; the rest
    // belongs to the open piece whatever comes next.
    const size_t keep = PossibleStart(text.substr(start), delimiter);
    if (!AppendToPiece(text.substr(start, text.size() - start - keep), inPlace)) return GiveUp();
    held_.assign(text.substr(text.size() - keep));
    return true;
}

bool DelimiterRule::EndFile() {
    if (failed_) return false;
    if (!AppendToPiece(held_, false)) return GiveUp();
    held_.clear();
    if (pieceOpen_ && !EndPiece()) return GiveUp();
    return true;
}

bool DelimiterRule::AppendToPiece(std::string_view bytes, bool inPlace) {
    if (bytes.empty()) return true;
    return BeginPieceIfNeeded() && (inPlace ? sink_->AppendInPlace(bytes) : sink_->Append(bytes));
}

bool DelimiterRule::BeginPieceIfNeeded() {
    if (pieceOpen_) return true;
    if (!sink_->BeginPiece()) return false;
    pieceOpen_ = true;
    // The header option is read as each piece begins.
    if (options_.CurrentOptions().headerInAllFiles == 1) {
        return header_->Stream([&](std::string_view bytes) { return sink_->Append(bytes); }) &&
               sink_->Append("\r\n");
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
