// The consent package's members outside the flow: the test component that replays a first
// start, and the other platform's members, readable from data and inert here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ConsentFixture.h"
#include "base/Exceptions.h"
#include "client/features/consent/GDPRWindowController.h"
#include "client/features/consent/OtherPlatformMembers.h"
#include "client/features/consent/TestUserConsent.h"
#include "client/features/consent/UserConsentLocalization.h"
#include "platform/DevicePreferences.h"
#include "platform/Resource.h"

namespace Client::Consent {
namespace {

// The key store of the other platform keeps nothing, so no secret can sit in it.
static_assert(std::is_empty_v<KeyChain>);

class ConsentPackageMembersTest : public ConsentFixture {
protected:
    // An engine reading resources from the test's own folder, with the task pump on it.
    void UseOwnResources() {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (TempDir() / "res").string();
        InstallEngine(settings);
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }
    void Write(const std::string& file, const std::string& text) {
        const auto path = TempDir() / "res" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(ConsentPackageMembersTest, TheTestComponentErasesTheStoreAndRunsTheFlowAsOnAFirstStart) {
    auto preferences = Platform::Preferences::Current();
    for (const char* key : {"cons", "GDPRAccepted", "CMPAccepted", "selectedLocalization"}) {
        preferences->SetString(key, "1");
    }
    auto& node = Engine().CreateNode("ConsentTest");
    auto test = std::make_shared<TestUserConsent>();
    Engine().AddComponent(node, test);
    EXPECT_FALSE(test->Flow().has_value()) << "nothing before its object starts";

    RunFrames(1);
    for (const char* key : {"cons", "GDPRAccepted", "CMPAccepted", "selectedLocalization"}) {
        EXPECT_FALSE(preferences->HasKey(key)) << key;
    }
    ASSERT_NE(test->Localization(), nullptr);
    ASSERT_TRUE(test->Flow().has_value());
    auto& manager = UserConsentManager::Instance();
    EXPECT_TRUE(manager.NoAnsweredBefore());
    auto window = manager.Window();
    ASSERT_NE(window, nullptr) << "the erased answer shows the window";
    RunFrames(3);
    EXPECT_FALSE(test->Flow()->IsCompleted()) << "the flow waits for the accept";

    window->PressAccept();
    RunFrames(1);
    ASSERT_TRUE(test->Flow()->IsCompleted());
    EXPECT_EQ(test->Flow()->Result(), (ConsentOutcome{true, true, ConsentStatus::Obtained}));
    EXPECT_EQ(preferences->GetString("cons"), "1");
    // Only the window's own answer: the start-up loader's keys are not its business.
    EXPECT_FALSE(preferences->HasKey("GDPRAccepted"));
    EXPECT_FALSE(preferences->HasKey("CMPAccepted"));
}

TEST_F(ConsentPackageMembersTest, TheOtherPlatformsPromptTextsAndBridgeReadFromData) {
    RegisterConsentTypes();
    UseOwnResources();
    Write("UTUDLocalizationSettings.json", R"({"type": "Client.Consent.UTUDLocalizationSettings", "members":
        {"_localization": [{"Code": "de", "LocalizedText": "Darf die App dich verfolgen?"},
                           {"Code": "en", "LocalizedText": "May the app track you?"}]}})");
    Write("Bridge.json", R"({"type": "Platform.NodeTemplate", "root": {"components": [
        {"type": "Client.Consent.iOSBridge"}, {"type": "Client.Consent.iOSBridgeListener"}]}})");
    auto settings =
        std::dynamic_pointer_cast<const UTUDLocalizationSettings>(Engine().LoadResource("UTUDLocalizationSettings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Localization(),
              (std::vector<UTUDLocalization>{{"de", "Darf die App dich verfolgen?"}, {"en", "May the app track you?"}}));

    auto bridgeTemplate = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Bridge"));
    ASSERT_NE(bridgeTemplate, nullptr);
    auto& bridge = Engine().Instantiate(*bridgeTemplate);
    EXPECT_NE(bridge.GetComponent<iOSBridge>(), nullptr);
    EXPECT_NE(bridge.GetComponent<iOSBridgeListener>(), nullptr);

    // A record member the type does not have fails the load, naming it.
    Write("Damaged.json", R"({"type": "Client.Consent.UTUDLocalizationSettings", "members":
        {"_localization": [{"Code": "de", "Text": "?"}]}})");
    try {
        Engine().LoadResource("Damaged");
        FAIL() << "an unknown member";
    } catch (const Ember::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("Text"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Client::Consent
