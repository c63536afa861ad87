#pragma once

#include "support/FixtureFolder.h"

#include <gtest/gtest.h>

namespace kelvara::test {

// A GoogleTest fixture whose test runs in a fresh temporary working folder; the test makes the
// database files it needs in m_folder.
class FolderTest : public ::testing::Test {
protected:
    FixtureFolder m_folder;
};

} // namespace kelvara::test
