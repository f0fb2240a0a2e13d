#include "core/field_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tonvella {
namespace {

// The messages are the program's own words: compared byte for byte, written out here on purpose.
TEST(FieldRules, MessagesAreExact)
{
    EXPECT_EQ(frequencyRule.emptyMessage, "Hai dimenticato di scrivere la frequenza f ");
    EXPECT_EQ(frequencyRule.zeroMessage, "La frequenza non pu\u00f2 essere 0!");
    EXPECT_EQ(frequencyRule.invalidMessage,
              "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri "
              "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad "
              "es: 1.23 , 1E-5 , 5E3");

    EXPECT_EQ(loadResistanceRule.emptyMessage, "Hai dimenticato di scrivere la RL!!");
    EXPECT_EQ(loadResistanceRule.zeroMessage, "RL non pu\u00f2 essere 0!");
    EXPECT_EQ(loadResistanceRule.invalidMessage,
              "Errore di inserimento dati per RL. Puoi scrivere soltanto numeri razionali con il "
              "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
              "5E3");

    EXPECT_EQ(generatorResistanceRule.emptyMessage,
              "Hai dimenticato di scrivere la resistenza del generatore Rs!!");
    EXPECT_EQ(generatorResistanceRule.zeroMessage,
              "La resistenza del generatore Rs non pu\u00f2 essere 0!");
    EXPECT_EQ(generatorResistanceRule.invalidMessage,
              "Errore di inserimento dati per la resistenza del generatore Rs. Puoi scrivere "
              "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
              "esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
}

enum class Verdict { Passes, Empty, Zero, Invalid };

struct CheckCase {
    std::string text;
    Verdict verdict;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class CheckFieldTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckFieldTest, GivesTheFirstBrokenRule)
{
    const CheckCase& c = GetParam();
    for (const FieldRule* rule : {&frequencyRule, &loadResistanceRule, &generatorResistanceRule}) {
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
