/*
 * Checks how a setting name becomes an environment variable name, and that one lookup object sees
 * the variable's current state on every call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "meta/core/EnvironmentSettingsLookup.h"

namespace Meta::Managers {
namespace {

TEST(EnvironmentSettingsLookupTest, ReadsTheSettingFromItsEnvironmentVariable) {
    EXPECT_EQ(EnvironmentSettingsLookup::VariableName("credentials.TracewingKey"),
              "EMBER_CREDENTIALS_TRACEWINGKEY");
    EXPECT_EQ(EnvironmentSettingsLookup::VariableName("a-b.c9"), "EMBER_A_B_C9");

    const char* variable = "EMBER_TESTS_SETTING";
    ::unsetenv(variable);
    EnvironmentSettingsLookup lookup;
    EXPECT_EQ(lookup.Find("tests.setting"), std::nullopt);
    ::setenv(variable, "", 1);
    // A variable that is set but empty counts as a setting; only an unset one gives nullopt.
    EXPECT_EQ(lookup.Find("tests.setting"), "");
    ::setenv(variable, "from-environment", 1);
    EXPECT_EQ(lookup.Find("tests.setting"), "from-environment");
    ::unsetenv(variable);
}

}  // namespace
}  // namespace Meta::Managers
