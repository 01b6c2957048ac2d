/*
 * Checks the text-to-number helpers. TextToInt32 and TextToInt16 take trimmed decimal text with an
 * optional sign, point and exponent, and round halves to the even neighbour. They throw
 * StepFailure with "Type mismatch" for other text and "Overflow" for values out of range.
 * AddOneChecked fails the same way one past the 32-bit maximum. TextToTruth reads True or False in
 * any case, or a number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NumberText.h"
#include "engine/StepFailure.h"

namespace fendrel {
namespace {

struct IntCase {
    std::string text;
    std::int32_t value;
};

class TextToInt32Test : public testing::TestWithParam<IntCase> {};

TEST_P(TextToInt32Test, ConvertsAsTyped) { EXPECT_EQ(TextToInt32(GetParam().text), GetParam().value); }

// Halves go to the even integer: 3.5 gives 4, 2.5 gives 2, -2.5 gives -2 and 0.5 gives 0. Other
// fractions go to the nearest value, so .6 gives 1 and 2E-1 gives 0.
INSTANTIATE_TEST_SUITE_P(Table, TextToInt32Test,
                         testing::Values(IntCase{"3", 3}, IntCase{"  42 ", 42}, IntCase{"-7", -7},
                                         IntCase{"+5", 5}, IntCase{"3.5", 4}, IntCase{"2.5", 2},
                                         IntCase{"-2.5", -2}, IntCase{"0.5", 0}, IntCase{"1.5", 2},
                                         IntCase{"3.", 3}, IntCase{".6", 1}, IntCase{"1e3", 1000},
                                         IntCase{"2E-1", 0}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", -2147483647 - 1}, IntCase{"007", 7}));

TEST(NumberTextTest, NotANumberIsATypeMismatch) {
    for (std::string text : {"", " ", "abc", "3a", "1,000", "0x10", "inf", "nan", "1e", ".", "-", "3 4"}) {
        try {
            TextToInt32(text);
            ADD_FAILURE() << "no failure for '" << text << "'";
        } catch (const StepFailure& e) {
            EXPECT_STREQ(e.what(), "Type mismatch") << text;
        }
    }
}

TEST(NumberTextTest, OutOfRangeIsAnOverflow) {
    // 2147483647.5 rounds to the even 2147483648, one past the largest value, so it overflows;
    // 32767.5 does the same for 16 bits.
    for (std::string text : {"2147483648", "-2147483649", "1e400", "2147483647.5"}) {
        try {
            TextToInt32(text);
            ADD_FAILURE() << "no failure for '" << text << "'";
        } catch (const StepFailure& e) {
            EXPECT_STREQ(e.what(), "Overflow") << text;
        }
    }
    EXPECT_EQ(TextToInt16("32767"), 32767);
    EXPECT_EQ(TextToInt16("-32768"), -32768);
    EXPECT_THROW(TextToInt16("32767.5"), StepFailure);
    EXPECT_THROW(TextToInt16("40000"), StepFailure);
}

TEST(NumberTextTest, CountingPastTheLargest32BitValueIsAnOverflow) {
    EXPECT_EQ(AddOneChecked(0), 1);
    EXPECT_EQ(AddOneChecked(2147483646), 2147483647);
    try {
        AddOneChecked(2147483647);
        ADD_FAILURE() << "no failure";
    } catch (const StepFailure& e) {
        EXPECT_STREQ(e.what(), "Overflow");
    }
}

TEST(NumberTextTest, TruthTexts) {
    EXPECT_TRUE(TextToTruth("True"));
    EXPECT_TRUE(TextToTruth("TRUE"));
    EXPECT_FALSE(TextToTruth("false"));
    // Numbers count as truth values here: 1 and -1 are true and 0 is false, while "yes" and empty
    // text fail.
    EXPECT_TRUE(TextToTruth("1"));
    EXPECT_TRUE(TextToTruth("-1"));
    EXPECT_FALSE(TextToTruth("0"));
    EXPECT_THROW(TextToTruth("yes"), StepFailure);
    EXPECT_THROW(TextToTruth(""), StepFailure);
    EXPECT_STREQ(TruthToText(true), "True");
    EXPECT_STREQ(TruthToText(false), "False");
}

}  // namespace
}  // namespace fendrel
