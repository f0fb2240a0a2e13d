#pragma once

// The four parts of the two L-section forms, in the order the result boxes, the outcome and every
// list a user reads give them: L, C (low-pass), L1, C1 (high-pass). Which part is which is decided
// here only; whatever names, draws, rates or plots a part takes it from this table.
#include <array>
#include <cstddef>

#include "core/best_pair.h"
#include "core/design.h"
#include "core/network_details.h"
#include "core/network_response.h"
#include "core/part_power.h"

namespace tonvella {

// Where a part sits in its form: in the line from generator to load, or across it.
enum class Placement { Series, Shunt };

// The unit a coil's or a capacitor's value is given in (UTF-8).
constexpr const char* unitOf(bool inductor)
{
    return inductor ? "µH" : "pF";
}

struct Part {
    Form form;
    Placement placement;
    const char* symbol;  // UTF-8, as the boxes, tooltips, report and legend name it

    // The low-pass form has its coil in series, the high-pass form across.
    constexpr bool inductor() const
    {
        return (form == Form::LowPass) == (placement == Placement::Series);
    }
    constexpr bool series() const { return placement == Placement::Series; }
    // The unit its value is given in (UTF-8).
    constexpr const char* unit() const { return unitOf(inductor()); }
};

inline constexpr std::array<Part, 4> parts{
    Part{Form::LowPass, Placement::Series, "L"},
    Part{Form::LowPass, Placement::Shunt, "C"},
    Part{Form::HighPass, Placement::Shunt, "L1"},
    Part{Form::HighPass, Placement::Series, "C1"},
};

// A form's two parts, in the table's order: L then C, L1 then C1.
constexpr std::array<const Part*, 2> partsOf(Form form)
{
    return form == Form::LowPass ? std::array{&parts.at(0), &parts.at(1)}
                                 : std::array{&parts.at(2), &parts.at(3)};
}

// A form's part in the given place.
constexpr const Part& partOf(Form form, Placement placement)
{
    const auto [a, b] = partsOf(form);
    return a->placement == placement ? *a : *b;
}

// The exact design's value of a part (µH or pF).
constexpr double valueOf(const Network& n, const Part& p)
{
    return &p == &parts.at(0) ? n.L : &p == &parts.at(1) ? n.C : &p == &parts.at(2) ? n.L1 : n.C1;
}

constexpr const FormDetails& formOf(const NetworkDetails& d, Form form)
{
    return form == Form::LowPass ? d.lowPass : d.highPass;
}

constexpr const PartDetails& detailsOf(const NetworkDetails& d, const Part& p)
{
    const FormDetails& f = formOf(d, p.form);
    return p.series() ? f.series : f.shunt;
}

// A standard pair's value for the part of its form.
constexpr double valueOf(const StandardPair& pair, const Part& p)
{
    return p.series() ? pair.series : pair.shunt;
}

constexpr const PartStress& stressOf(const NetworkStress& s, const Part& p)
{
    return p.series() ? s.series : s.shunt;
}

// What the part dissipates for each kilowatt entering its form.
constexpr double heatOf(const Losses& l, const Part& p)
{
    return p.series() ? l.seriesWatts : l.shuntWatts;
}

// The unloaded Q taken for a real part of its kind.
constexpr double unloadedQOf(const Part& p)
{
    return p.inductor() ? coilQ : capacitorQ;
}

}  // namespace tonvella
