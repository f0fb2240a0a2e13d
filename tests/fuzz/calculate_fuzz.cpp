// libFuzzer target: the input is split at its first two newlines into the f, RL and Rs texts (a
// fourth part, if any, picks the decimal separator). Every Outcome must be one the window can show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "core/field_check.h"
#include "core/network_details.h"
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
    return message == outOfRangeMessage || message == negativeLoadMessage ||
           message == negativeGeneratorMessage;
}

std::string_view nextPart(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

bool finiteOrAbsent(const std::optional<double>& value)
{
    return !value || std::isfinite(*value);
}

void checkPair(const std::optional<StandardPair>& pair)
{
    if (!pair)
        return;
    require(std::isfinite(pair->series) && std::isfinite(pair->shunt), "pair values are finite");
    require(std::isfinite(pair->mismatch.swr) && pair->mismatch.swr >= 1,
            "pair SWR is finite and at least 1");
    require(finiteOrAbsent(pair->mismatch.returnLoss) && pair->mismatch.returnLoss.value_or(0) >= 0,
            "pair return loss is finite and not negative");
}

// Edges are given with the frequency's sign; "lower" is the one nearer DC.
void checkBand(const std::optional<FrequencyBand>& band, double f)
{
    if (!band)
        return;
    require(band->lower || band->upper, "a band has at least one edge");
    require(finiteOrAbsent(band->lower) && finiteOrAbsent(band->upper), "band edges are finite");
    require(!band->lower || std::fabs(*band->lower) < std::fabs(f), "lower edge below f");
    require(!band->upper || std::fabs(*band->upper) > std::fabs(f), "upper edge above f");
}

void checkForm(const FormDetails& form, Form kind, double q, double f)
{
    for (const PartDetails* part : {&form.series, &form.shunt}) {
        require(std::isfinite(part->value), "part values are finite");
        require(finiteOrAbsent(part->reactance), "reactances are finite");
    }
    checkPair(form.e12);
    checkPair(form.e24);
    checkBand(form.band, f);
    require(std::fabs(scaledMismatch(kind, q, 1, 1, 1).swr - 1) < 1e-12,
            "the exact design is matched");
}

// Where the plain circuit stays well inside the doubles, the design's own values present Rs.
void checkBuiltDesign(const NetworkDetails& d, double rl, double rs)
{
    const auto moderate = [](double v) { return std::fabs(v) > 1e-100 && std::fabs(v) < 1e100; };
    if (d.q < 1e-3 || d.q > 1e3 || !moderate(d.f) || !moderate(rl) || !moderate(rs))
        return;
    for (const auto& [form, values] :
         {std::pair{Form::LowPass, &d.lowPass}, {Form::HighPass, &d.highPass}}) {
        const BuiltNetwork n{form, d.diagram, values->series.value, values->shunt.value, rs, rl};
        const double swr = standingWaveRatio(inputImpedance(n, d.f), rs);
        require(std::fabs(swr - 1) < 1e-6, "the built design presents Rs at f");
    }
}

// The details of a Matched design: every value finite or absent, the exact design matched.
void checkDetails(std::string_view f, std::string_view rl, std::string_view rs)
{
    const std::optional<NetworkDetails> details = networkDetails(f, rl, rs);
    require(details.has_value(), "Matched has details");
    require(std::isfinite(details->q) && details->q > 0, "Q is finite and positive");
    checkForm(details->lowPass, Form::LowPass, details->q, details->f);
    checkForm(details->highPass, Form::HighPass, details->q, details->f);
    checkBuiltDesign(*details, readNumber(rl), readNumber(rs));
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
            require(outcome.message == noNetworkMessage, "NoNetwork carries its message");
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
            checkDetails(f, rl, rs);
            break;
        }
        default:
            require(false, "kind is one of the three");
    }
    return 0;
}
