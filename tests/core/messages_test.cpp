#include "core/messages.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "tests/message_texts.h"

namespace tonvella {
namespace {

struct MessagePair {
    const char* name;
    std::string_view program;  // the program's table
    std::string_view test;     // the tests' own copy
};

// Every other test takes its expected messages from the tests' copy; this one ties that copy to
// the program's words, byte for byte.
TEST(Messages, ProgramTableMatchesTheTestsCopy)
{
    const std::array pairs{
        MessagePair{"frequencyEmpty", messages::frequencyEmpty, texts::frequencyEmpty},
        MessagePair{"frequencyZero", messages::frequencyZero, texts::frequencyZero},
        MessagePair{"frequencyInvalid", messages::frequencyInvalid, texts::frequencyInvalid},
        MessagePair{"loadEmpty", messages::loadEmpty, texts::loadEmpty},
        MessagePair{"loadZero", messages::loadZero, texts::loadZero},
        MessagePair{"loadInvalid", messages::loadInvalid, texts::loadInvalid},
        MessagePair{"loadNegative", messages::loadNegative, texts::loadNegative},
        MessagePair{"generatorEmpty", messages::generatorEmpty, texts::generatorEmpty},
        MessagePair{"generatorZero", messages::generatorZero, texts::generatorZero},
        MessagePair{"generatorInvalid", messages::generatorInvalid, texts::generatorInvalid},
        MessagePair{"generatorNegative", messages::generatorNegative, texts::generatorNegative},
        MessagePair{"outOfRange", messages::outOfRange, texts::outOfRange},
        MessagePair{"noNetwork", messages::noNetwork, texts::noNetwork},
    };
    for (const MessagePair& pair : pairs)
        EXPECT_EQ(pair.program, pair.test) << pair.name;
}

}  // namespace
}  // namespace tonvella
