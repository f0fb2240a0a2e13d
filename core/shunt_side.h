#pragma once

namespace tonvella {

// Where the shunt element sits, and so which pair of schematics applies: always across the larger
// resistance.
enum class DiagramPair {
    GeneratorSide,  // Rs > RL: shunt element across the generator
    LoadSide,       // RL > Rs: shunt element across the load
};

// The side of the shunt element for unequal resistances rs and rl.
constexpr DiagramPair shuntSideFor(double rs, double rl)
{
    return rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide;
}

}  // namespace tonvella
