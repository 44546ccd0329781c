#pragma once
#include <string>

#include <gtest/gtest.h>

namespace petri::test {

// Names each case of a parameterised suite by its param's `name` member, so a failure says which
// case it is. GoogleTest takes only letters, digits and underscores, unique within the suite.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace petri::test
