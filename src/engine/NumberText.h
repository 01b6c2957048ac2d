#pragma once

#include <cstdint>
#include <string_view>

namespace fendrel {

// Numbers typed as text. Blanks around the number are ignored; a sign, digits, a fraction and an
// exponent are accepted; a fraction is rounded to the nearest integer, halves to even. A text that
// is not a number throws StepFailure("Type mismatch"), a value outside the type's range
// StepFailure("Overflow").
std::int32_t TextToInt32(std::string_view text);
std::int16_t TextToInt16(std::string_view text);

// value + 1; throws StepFailure("Overflow") past the largest 32-bit value.
std::int32_t AddOneChecked(std::int32_t value);
// value + count (count of 0 or more); throws StepFailure("Overflow") past the largest 32-bit value.
std::int32_t AddChecked(std::int32_t value, std::int64_t count);

// "True" and "False" in any letter case, or a number (non-zero is true); anything else throws
// StepFailure("Type mismatch").
bool TextToTruth(std::string_view text);

// The text written for a truth value: "True" or "False".
const char* TruthToText(bool value);

}  // namespace fendrel
