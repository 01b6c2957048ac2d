#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/PieceSink.h"

namespace fendrel {

// Keeps the pieces of one input file in memory. It can be told to fail when a given piece begins, as
// the piece writer does when a piece cannot be created; like the writer, it then refuses every later
// call, and it counts the calls a rule makes after being refused.
class MemorySink : public PieceSink {
  public:
    std::vector<std::string> pieces;
    size_t bytesAppended = 0;
    int failOnPiece = 0;  // 0: never fail
    int callsAfterFailure = 0;

    bool BeginPiece() override {
        if (failed_) return Refuse();
        EXPECT_FALSE(open_) << "a piece was begun while another was open";
        if (static_cast<int>(pieces.size()) + 1 == failOnPiece) {
            failed_ = true;
            return false;
        }
        pieces.emplace_back();
        open_ = true;
        return true;
    }

    bool Append(std::string_view bytes) override {
        if (failed_) return Refuse();
        EXPECT_TRUE(open_) << "bytes appended with no piece open";
        if (!open_) return false;
        pieces.back().append(bytes);
        bytesAppended += bytes.size();
        return true;
    }

    bool EndPiece() override {
        if (failed_) return Refuse();
        EXPECT_TRUE(open_) << "a piece was ended that was not open";
        open_ = false;
        return true;
    }

    int PieceCount() const override { return static_cast<int>(pieces.size()); }

    bool IsPieceOpen() const { return open_; }

  private:
    bool Refuse() {
        ++callsAfterFailure;
        return false;
    }

    bool open_ = false;
    bool failed_ = false;
};

}  // namespace fendrel
