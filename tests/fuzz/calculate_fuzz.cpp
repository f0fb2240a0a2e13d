// libFuzzer target: the input is split at its first two newlines into the f, RL and Rs texts (a
// fourth part, if any, picks the decimal separator). Every Outcome must be one the window can show.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "core/field_check.h"
#include "core/messages.h"
#include "core/number_text.h"

using namespace tonvella;

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool isKnownRejection(std::string_view message)
{
    for (const FieldRule* rule : {&frequencyRule, &loadResistanceRule, &generatorResistanceRule})
        if (message == rule->emptyMessage || message == rule->zeroMessage ||
            message == rule->invalidMessage)
            return true;
    return message == messages::outOfRange || message == messages::loadNegative ||
           message == messages::generatorNegative;
}

std::string_view nextPart(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view f = nextPart(rest);
    const std::string_view rl = nextPart(rest);
    const std::string_view rs = nextPart(rest);
    const std::string_view separator = rest.empty() || rest.front() != ',' ? "." : ",";

    const Outcome outcome = calculate(f, rl, rs, separator);
    switch (outcome.kind) {
        case OutcomeKind::Rejected:
            require(isKnownRejection(outcome.message), "Rejected carries a known message");
            for (const std::string& result : outcome.results)
                require(result.empty(), "Rejected carries no results");
            require(!outcome.diagram, "Rejected carries no diagram");
            break;
        case OutcomeKind::NoNetwork:
            require(outcome.message == messages::noNetwork, "NoNetwork carries its message");
            for (const std::string& result : outcome.results)
                require(result == "0", "NoNetwork results are \"0\"");
            require(!outcome.diagram, "NoNetwork carries no diagram");
            require(readNumber(rs) == readNumber(rl), "NoNetwork only for equal resistances");
            break;
        case OutcomeKind::Matched: {
            static const std::regex dot(R"(-?[1-9]\d{2}\.\d{2}E[+-]\d{2,3})");
            static const std::regex comma(R"(-?[1-9]\d{2},\d{2}E[+-]\d{2,3})");
            require(outcome.message.empty(), "Matched carries no message");
            require(outcome.diagram.has_value(), "Matched carries a diagram");
            const bool negative = readNumber(f) < 0;
            for (const std::string& result : outcome.results) {
                require(std::regex_match(result, separator == "," ? comma : dot),
                        "result follows the pattern");
                require((result.front() == '-') == negative, "results take the frequency's sign");
            }
            const bool generatorSide = readNumber(rs) > readNumber(rl);
            require(*outcome.diagram ==
                        (generatorSide ? DiagramPair::GeneratorSide : DiagramPair::LoadSide),
                    "diagram follows the larger resistance");
            break;
        }
        default:
            require(false, "kind is one of the three");
    }
    return 0;
}
