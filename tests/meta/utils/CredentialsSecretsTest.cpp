/*
 * Checks where a credential comes from: a host setting named after the field wins, and the value
 * in the config table is used when there is no such setting. CredentialsSecrets::Get finds the
 * settings lookup through the locator, so each test decides the outcome by what it registers
 * there: a map, nothing at all, or the process environment. An empty setting and an absent one are
 * kept apart throughout, the first as an empty string and the second as std::nullopt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "meta/core/EnvironmentSettingsLookup.h"
#include "meta/core/ISettingsLookup.h"
#include "meta/utils/CredentialsSecrets.h"
#include "services/ServiceLocatorCore.h"

namespace Meta::Managers {
namespace {

using Core::ServiceLocation::ServiceLocatorCore;
using Model::Configs::CredentialsConfig;
using Model::Configs::SecretText;

class MapSettings final : public ISettingsLookup {
public:
    std::map<std::string, std::string> Values;
    // Records the names asked for, in order. Mutable because Find is const in the interface.
    mutable std::vector<std::string> Asked;

    std::optional<std::string> Find(const std::string& name) const override {
        Asked.push_back(name);
        auto it = Values.find(name);
        // Only a name that is not in the map counts as absent; one stored with an empty value is
        // returned as it is.
        if (it == Values.end())
            return std::nullopt;
        return it->second;
    }
};

class CredentialsSecretsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locator and the fixture share one object, so a test can change Values after this
        // registration and the next lookup sees it.
        locator.Register<ISettingsLookup>(std::shared_ptr<ISettingsLookup>(settings));
        // Two of the three keys get a table value. The client key stays unset, so that a test can
        // tell an empty setting from no value at all.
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
        // The lookup is asked under the full name even when the answer ends up coming from the
        // table.
        EXPECT_EQ(settings->Asked.back(), c.Setting);
    }
    // With the settings gone, the client key has no source left, and the result is no value
    // instead of the empty string seen above.
    settings->Values.clear();
    EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::GrpcClientKey), std::nullopt);
}

// A locator without a settings lookup is an error in the host's setup. Carrying on with the table
// value would hide that the settings were never consulted.
TEST(CredentialsSecretsLocatorTest, AHostWithoutSettingsFailsInsteadOfFallingBackSilently) {
    ServiceLocatorCore locator;
    CredentialsConfig credentials;
    EXPECT_THROW(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::MetricsKey),
                 Ember::Exception);
}

TEST(CredentialsSecretsEnvironmentTest, AHostReadingTheEnvironmentGetsTheVariable) {
    // The setting "credentials.GrpcClientKey" maps to this variable: a prefix in front, upper
    // case, and an underscore for the dot.
    const char* variable = "EMBER_CREDENTIALS_GRPCCLIENTKEY";
    ::setenv(variable, "from-environment", 1);
    ServiceLocatorCore locator;
    locator.Register<ISettingsLookup>(std::make_shared<EnvironmentSettingsLookup>());
    CredentialsConfig credentials;
    credentials.SetGrpcClientKey(SecretText(std::string("table-key")));
    EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::GrpcClientKey),
              "from-environment");
    ::unsetenv(variable);
    // The same lookup object now gives the table value, so the variable is read on each call and
    // not remembered. Unsetting it also keeps it away from later tests in the process.
    EXPECT_EQ(CredentialsSecrets::Get(locator, credentials, CredentialsSecret::GrpcClientKey), "table-key");
}

}  // namespace
}  // namespace Meta::Managers
