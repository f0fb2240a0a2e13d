#pragma once

#include <optional>
#include <string_view>

namespace tonvella {

// The three messages of one entry field, in the order they are checked.
struct FieldRule {
    std::string_view emptyMessage;
    std::string_view zeroMessage;
    std::string_view invalidMessage;
};

extern const FieldRule frequencyRule;
extern const FieldRule loadResistanceRule;
extern const FieldRule generatorResistanceRule;

// The message of the first rule that the text breaks, or nothing when it passes. Only digits,
// '.', 'e', 'E' and '-' are accepted, in any order; what they mean is left to readNumber.
std::optional<std::string_view> checkField(std::string_view text, const FieldRule& rule);

}  // namespace tonvella
