/*
 * Checks where a credential value comes from: a host setting is asked for first, and the
 * credentials table is used only when no such setting exists. MapSettings plays the host's
 * settings from a map and logs the names it was asked for, while the fixture fills the table and
 * registers the settings with the locator. The last test does the same with real environment
 * variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "meta/core/CredentialsSecrets.h"
#include "meta/core/EnvironmentSettingsLookup.h"
#include "meta/core/ISettingsLookup.h"
#include "services/ServiceLocatorCore.h"

namespace Meta::Managers {
namespace {

using Core::ServiceLocation::ServiceLocatorCore;
using Model::Configs::CredentialsConfig;
using Model::Configs::SecretText;

class MapSettings final : public ISettingsLookup {
public:
    std::map<std::string, std::string> Values;
    // Mutable because Find is const but still has to log the name.
    mutable std::vector<std::string> Asked;

    std::optional<std::string> Find(const std::string& name) const override {
        // Logged before the lookup, so names without a value are recorded too.
        Asked.push_back(name);
        auto it = Values.find(name);
        if (it == Values.end())
            return std::nullopt;
        return it->second;
    }
};

class CredentialsSecretsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps its own pointer to the same object, so a test can change the settings
        // after they were registered.
        locator.Register<ISettingsLookup>(std::shared_ptr<ISettingsLookup>(settings));
        credentials.SetTracewingKey(SecretText(std::string("table-tracewing")));
        credentials.SetMetricsKey(SecretText(std::string("table-metrics")));
    }

    ServiceLocatorCore locator;
    std::shared_ptr<MapSettings> settings = std::make_shared<MapSettings>();
    CredentialsConfig credentials;
};

TEST_F(CredentialsSecretsTest, ASettingWinsOverTheTableAndWithoutOneTheTableValueComesBack) {
    settings->Values["credentials.MetricsKey"] = "setting-metrics";
    settings->Values["credentials.GrpcClientKey"] = "";
    struct Case {
        CredentialsSecret Field;
        std::string Setting;
        // Optional, so that an empty value and no value stay different results.
        std::optional<std::string> Expected;
    };
    const std::vector<Case> cases{
        {CredentialsSecret::TracewingKey, "credentials.TracewingKey", "table-tracewing"},
        {CredentialsSecret::MetricsKey, "credentials.MetricsKey", "setting-metrics"},
        // An empty setting is still a setting; the table has no client key at all.
        {CredentialsSecret::GrpcClientKey, "credentials.GrpcClientKey", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Setting);
        EXPECT_EQ(CredentialsSecrets::SettingName(c.Field), c.Setting);
        EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, c.Field), c.Expected);
        // The newest logged name shows that Get asked the settings under this name, even when the
        // value came from the table.
        EXPECT_EQ(settings->Asked.back(), c.Setting);
    }
    settings->Values.clear();
    // With the settings cleared, neither source has this key, so the result is nullopt rather than
    // an empty string.
    EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::GrpcClientKey), std::nullopt);
}

TEST(CredentialsSecretsLocatorTest, AHostWithoutSettingsFailsInsteadOfFallingBackSilently) {
    ServiceLocatorCore locator;
    CredentialsConfig credentials;
    // With no settings lookup registered, Get throws before it can answer from the table.
    EXPECT_THROW(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::MetricsKey),
                 Ember::Exception);
}

TEST(EnvironmentSettingsLookupTest, ReadsTheSettingFromItsEnvironmentVariable) {
    EXPECT_EQ(EnvironmentSettingsLookup::VariableName("credentials.TracewingKey"),
              "EMBER_CREDENTIALS_TRACEWINGKEY");
    // Letters become upper case, dots and dashes become underscores, digits stay, and the prefix
    // goes in front.
    EXPECT_EQ(EnvironmentSettingsLookup::VariableName("a-b.c9"), "EMBER_A_B_C9");

    const char* variable = "EMBER_CREDENTIALS_GRPCCLIENTKEY";
    ::unsetenv(variable);
    EnvironmentSettingsLookup lookup;
    EXPECT_EQ(lookup.Find("credentials.GrpcClientKey"), std::nullopt);
    ::setenv(variable, "from-environment", 1);
    // The same lookup object found nothing a moment ago, so the variable is read on each call and
    // not kept from construction.
    EXPECT_EQ(lookup.Find("credentials.GrpcClientKey"), "from-environment");

    ServiceLocatorCore locator;
    locator.Register<ISettingsLookup>(std::make_shared<EnvironmentSettingsLookup>());
    CredentialsConfig credentials;
    // The table is empty here, so the value can only have come from the environment.
    EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::GrpcClientKey),
              "from-environment");
    ::unsetenv(variable);
}

}  // namespace
}  // namespace Meta::Managers
