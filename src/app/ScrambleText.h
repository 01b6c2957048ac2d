#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fendrel {

// A light scrambling of a byte text with a key, so the sample list is not stored in plain sight.
// Each byte is shifted by the key's byte at the same position (the key repeats); codes stay in
// 1..255, so every text of bytes 1..255 comes back exactly and the result is as long as the text.
// pumpEvents runs once per byte so the window stays live over a long text. Texts of any length work.
// Throws std::invalid_argument for an empty key.
std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& pumpEvents = {});
std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& pumpEvents = {});

}  // namespace fendrel
