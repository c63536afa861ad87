#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace kelvara::test {

// The base of a parameterised test's case: the name it is shown by, in failure messages and in the
// test's own name. A case type derives from it, which lets GoogleTest find the printer below.
struct NamedCase {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& c) {
    return os << c.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: each test is named after its case.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};
inline constexpr CaseName kCaseName;

} // namespace kelvara::test
