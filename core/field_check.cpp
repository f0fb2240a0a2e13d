#include "core/field_check.h"

#include "core/messages.h"

namespace tonvella {

const FieldRule frequencyRule{
    messages::frequencyEmpty,
    messages::frequencyZero,
    messages::frequencyInvalid,
};

const FieldRule loadResistanceRule{
    messages::loadEmpty,
    messages::loadZero,
    messages::loadInvalid,
};

const FieldRule generatorResistanceRule{
    messages::generatorEmpty,
    messages::generatorZero,
    messages::generatorInvalid,
};

namespace {

// Works on UTF-8 bytes: every byte of a non-ASCII character is outside the accepted set, so such a
// character is rejected just as it would be as a whole code point.
bool isAccepted(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-';
}

}  // namespace

std::optional<std::string_view> checkField(std::string_view text, const FieldRule& rule)
{
    if (text.empty())
        return rule.emptyMessage;
    // Only the exact text "0": "00", "0.0" and "-0" pass here and are judged once read.
    if (text == "0")
        return rule.zeroMessage;
    for (char c : text)
        if (!isAccepted(c))
            return rule.invalidMessage;
    return std::nullopt;
}

}  // namespace tonvella
