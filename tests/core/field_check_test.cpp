/*
 * Runs a table of typed texts through checkField and compares what comes back with the message the
 * rule holds for that failure. Each row names only the kind of verdict; the test turns it into a
 * message for one rule at a time, so a single table serves frequency, load resistance and
 * generator resistance. A separate test pins the wording of the nine messages, because the table
 * test takes its expected texts from the rules themselves and would not notice a wrong word.
 */
#include "core/field_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/message_texts.h"

namespace tonvella {
namespace {

// Each row holds its own field's three messages, in the order they are checked.
TEST(FieldRules, MessagesAreExact)
{
    EXPECT_EQ(frequencyRule.emptyMessage, texts::frequencyEmpty);
    EXPECT_EQ(frequencyRule.zeroMessage, texts::frequencyZero);
    EXPECT_EQ(frequencyRule.invalidMessage, texts::frequencyInvalid);

    EXPECT_EQ(loadResistanceRule.emptyMessage, texts::loadEmpty);
    EXPECT_EQ(loadResistanceRule.zeroMessage, texts::loadZero);
    EXPECT_EQ(loadResistanceRule.invalidMessage, texts::loadInvalid);

    EXPECT_EQ(generatorResistanceRule.emptyMessage, texts::generatorEmpty);
    EXPECT_EQ(generatorResistanceRule.zeroMessage, texts::generatorZero);
    EXPECT_EQ(generatorResistanceRule.invalidMessage, texts::generatorInvalid);
}

// Kept apart from the message text because one row is checked against three rules, each with its
// own wording.
enum class Verdict { Passes, Empty, Zero, Invalid };

struct CheckCase {
    std::string text;
    Verdict verdict;
    // A friend in the class is found by argument-dependent lookup, which is how GoogleTest picks
    // it to print the parameter.
    friend void PrintTo(const CheckCase& c, std::ostream* os)
    {
        // The NUL and the tab of the table written as escapes, so that their case names can be
        // read.
        *os << '"';
        // Walks the string by its stored length, so characters after a NUL are printed too.
        for (char ch : c.text) {
            if (ch == '\0')
                *os << "\\0";
            else if (ch == '\t')
                *os << "\\t";
            else
                *os << ch;
        }
        *os << '"';
    }
};

class CheckFieldTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckFieldTest, GivesTheFirstBrokenRule)
{
    const CheckCase& c = GetParam();
    // Pointers, because a braced list of the rules themselves would copy them.
    for (const FieldRule* rule : {&frequencyRule, &loadResistanceRule, &generatorResistanceRule}) {
        // Stays empty for Passes, so the comparison below also fails if an accepted text brings
        // back a message.
        std::optional<std::string_view> expected;
        switch (c.verdict) {
            case Verdict::Passes:
                break;
            case Verdict::Empty:
                expected = rule->emptyMessage;
                break;
            case Verdict::Zero:
                expected = rule->zeroMessage;
                break;
            case Verdict::Invalid:
                expected = rule->invalidMessage;
                break;
        }
        EXPECT_EQ(checkField(c.text, *rule), expected) << "text: \"" << c.text << '"';
    }
}

// The rows pin both the order of the checks and their reach. "0 " contains a zero but is Invalid,
// since the zero rule needs the whole text to match. "1-2" passes although it is no number: this
// check looks at characters, not at syntax. The NUL row gives its length, 2, because a string
// built from the bare literal would end at "5" and pass.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckFieldTest,
    testing::Values(CheckCase{"", Verdict::Empty}, CheckCase{"0", Verdict::Zero},
                    // Only the exact text "0" is the zero case; other zeros are judged once read.
                    CheckCase{"00", Verdict::Passes}, CheckCase{"0.0", Verdict::Passes},
                    CheckCase{"-0", Verdict::Passes}, CheckCase{"1.23", Verdict::Passes},
                    CheckCase{"1E-5", Verdict::Passes}, CheckCase{"5E3", Verdict::Passes},
                    CheckCase{"-4", Verdict::Passes}, CheckCase{".5", Verdict::Passes},
                    CheckCase{"1e-5", Verdict::Passes},
                    // Accepted characters in any order and number.
                    CheckCase{"1-2", Verdict::Passes}, CheckCase{"1..2", Verdict::Passes},
                    CheckCase{"e", Verdict::Passes}, CheckCase{"-", Verdict::Passes},
                    CheckCase{"1e5e3", Verdict::Passes}, CheckCase{"5-", Verdict::Passes},
                    CheckCase{"1,5", Verdict::Invalid}, CheckCase{"1E+5", Verdict::Invalid},
                    CheckCase{" 50", Verdict::Invalid}, CheckCase{"50 ", Verdict::Invalid},
                    CheckCase{"50\u03a9", Verdict::Invalid}, CheckCase{"1d3", Verdict::Invalid},
                    CheckCase{"0 ", Verdict::Invalid},
                    CheckCase{"\u0661", Verdict::Invalid},  // Arabic-Indic 1
                    CheckCase{std::string("5\0", 2), Verdict::Invalid},
                    CheckCase{"\t", Verdict::Invalid}));

}  // namespace
}  // namespace tonvella
