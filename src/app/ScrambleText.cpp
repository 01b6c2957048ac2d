#include "app/ScrambleText.h"

#include <stdexcept>

namespace fendrel {

namespace {

// Both directions walk the text and the repeating key alike; shift gives a byte's new code from the
// codes of the byte and of its key byte.
template <typename Shift>
std::string Transform(std::string_view text, std::string_view key, const std::function<void()>& pumpEvents,
                      Shift shift) {
    if (key.empty()) throw std::invalid_argument("Invalid procedure call or argument");
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    for (const char x : text) {
        if (pumpEvents) pumpEvents();
        const int k = static_cast<unsigned char>(key[position]);
        position = (position + 1) % key.size();
        result.push_back(static_cast<char>(shift(static_cast<unsigned char>(x), k)));
    }
    return result;
}

}  // namespace

std::string ScrambleText(std::string_view text, std::string_view key,
                         const std::function<void()>& pumpEvents) {
    return Transform(text, key, pumpEvents, [](int x, int k) {
        int code = x + k;
        if (code > 255) code -= 255;
        return code;
    });
}

std::string UnscrambleText(std::string_view text, std::string_view key,
                           const std::function<void()>& pumpEvents) {
    return Transform(text, key, pumpEvents, [](int x, int k) {
        int code = x - k;
        if (code < 1) code += 255;
        return code;
    });
}

}  // namespace fendrel
