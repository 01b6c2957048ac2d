/*
 * Turns typed text into 16- and 32-bit integers and truth values, and adds counts with an overflow
 * check. Text is trimmed of spaces and tabs, matched against a strict decimal shape, read by
 * strtod, then rounded and range-checked. Each rejection throws StepFailure with "Type mismatch"
 * or "Overflow".
 */
#include "engine/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/StepFailure.h"

namespace fendrel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape [sign] digits [. digits] [e|E [sign] digits], with digits on at least one side
// of the point, so that strtod never sees anything it would read differently (hex, inf, nan).
bool IsDecimalNumber(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "1." and ".5" pass while "." or "+"
    // alone fail.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
        // An exponent marker with no digits after it, as in "1e" or "2E+", makes the whole text
        // fail.
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

double TextToDouble(std::string_view text) {
    std::string_view t = Trim(text);
    if (!IsDecimalNumber(t)) throw StepFailure("Type mismatch");
    // strtod needs a terminated string, and the view may not end at one, so the trimmed text is
    // copied first.
    std::string copy(t);
    return std::strtod(copy.c_str(), nullptr);  // out of range gives +-HUGE_VAL: caught as Overflow
}

template <typename Int>
Int RoundToInteger(std::string_view text) {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    double rounded = std::nearbyint(TextToDouble(text));
    // An infinite strtod result fails both bounds. For Int16, "32767.4" rounds to 32767 and
    // passes, while "32767.5" rounds to 32768 and throws.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw StepFailure("Overflow");
    }
    return static_cast<Int>(rounded);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Bytes go through unsigned char because tolower is undefined for negative values other
        // than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::int32_t TextToInt32(std::string_view text) { return RoundToInteger<std::int32_t>(text); }

std::int16_t TextToInt16(std::string_view text) { return RoundToInteger<std::int16_t>(text); }

std::int32_t AddOneChecked(std::int32_t value) { return AddChecked(value, 1); }

std::int32_t AddChecked(std::int32_t value, std::int64_t count) {
    // The bound is taken in 64 bits, so the test itself cannot wrap: value 2147483646 with count 2
    // gives 2 > 1 and throws.
    if (count > std::int64_t{std::numeric_limits<std::int32_t>::max()} - value) throw StepFailure("Overflow");
    return static_cast<std::int32_t>(value + count);
}

bool TextToTruth(std::string_view text) {
    std::string_view t = Trim(text);
    if (EqualsIgnoringCase(t, "True")) return true;
    if (EqualsIgnoringCase(t, "False")) return false;
    // Any other text must be a number: "0", "0.0" or "-0" give false, "2" gives true, and "yes"
    // throws Type mismatch.
    return TextToDouble(t) != 0.0;
}

const char* TruthToText(bool value) { return value ? "True" : "False"; }

}  // namespace fendrel
