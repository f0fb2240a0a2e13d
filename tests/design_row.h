#pragma once

// A design as a row of a table: its name, which `caseName` (case_name.h) makes the test's name, and
// the three texts typed into the window. A table whose rows hold more derives its row from this.
#include <ostream>

namespace tonvella {

struct DesignRow {
    const char* name;
    const char* f;   // MHz
    const char* rl;  // ohms
    const char* rs;  // ohms
    friend void PrintTo(const DesignRow& row, std::ostream* os)
    {
        *os << row.name << " (f " << row.f << ", RL " << row.rl << ", Rs " << row.rs << ")";
    }
};

}  // namespace tonvella
