#pragma once

// The test name of a row of a parameterised table: the row's own `name`, for
// INSTANTIATE_TEST_SUITE_P's last argument.
#include <gtest/gtest.h>

#include <string>

namespace tonvella {

struct CaseName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

inline constexpr CaseName caseName;

}  // namespace tonvella
