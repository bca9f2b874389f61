/*
 * Checks the components that write a localized text into the label on their own node. UILocalize
 * takes its text from the committed Globals and the selected language, and rewrites it on a commit
 * or a language switch while it is enabled. UILocalizeAutonomous works without that commit and
 * goes by the device's language. Globals is shared by the whole process, so the first test has to
 * run before another one commits it.
 */
#include "client/ui/framework/UILocalize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/util/Localization.h"
#include "platform/Device.h"
#include "platform/ui/Label.h"

namespace Client::Tests {
namespace {

class UILocalizeTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", SmallData());
    }

    // Destroys the nodes and ends the frame while the fixture's engine is still there, so no label
    // is left to follow language switches made by later tests.
    void TearDown() override {
        for (auto* node : nodes_) engine->Destroy(*node);
        engine->EndFrame();
        ClientConfigTest::TearDown();
    }

    // A node with the asked labels and, last, the component, which is enabled at once.
    template <class TLocalize>
    std::shared_ptr<TLocalize> MakeLabel(const std::string& key, bool plain, bool rich, const std::string& suffix = {}) {
        auto& node = engine->CreateNode("Label");
        nodes_.push_back(&node);
        if (rich) {
            richLabel = std::make_shared<Platform::Label>();
            richLabel->SetText("rich");
            engine->AddComponent(node, richLabel);
        }
        if (plain) {
            plainLabel = std::make_shared<Platform::PlainLabel>();
            plainLabel->SetText("plain");
            engine->AddComponent(node, plainLabel);
        }
        auto localize = std::make_shared<TLocalize>();
        // The key and suffix have to be set before AddComponent, because adding the component
        // enables it and an enabled label applies its text right away.
        localize->SetKey(key);
        if constexpr (std::is_same_v<TLocalize, UILocalize>) localize->SetSuffix(suffix);
        engine->AddComponent(node, localize);
        return localize;
    }

    // Each MakeLabel call replaces just the labels it was asked for; the other pointer keeps its
    // earlier value.
    std::shared_ptr<Platform::Label> richLabel;
    std::shared_ptr<Platform::PlainLabel> plainLabel;

private:
    std::vector<Platform::SceneNode*> nodes_;
};

// First in the file: the process's Globals is committed by the tests after it.
TEST_F(UILocalizeTest, ALabelEnabledBeforeTheCommitAppliesThenAndFollowsChanges) {
    // Without this precondition the label would get its text as soon as it is enabled, and the
    // wait for the commit would go untested.
    ASSERT_FALSE(Globals::Instance().IsValid());
    auto localize = MakeLabel<UILocalize>("play", true, false);
    EXPECT_EQ(plainLabel->Text(), "plain");  // no texts yet
    Globals::Instance().Commit("configs");
    EXPECT_EQ(plainLabel->Text(), "Play");
    Localization::SwitchTo("de");
    EXPECT_EQ(plainLabel->Text(), "Spielen");
    localize->SetEnabled(false);
    Localization::SwitchTo("en");
    EXPECT_EQ(plainLabel->Text(), "Spielen");  // a disabled label no longer follows
}

TEST_F(UILocalizeTest, TheSuffixFollowsAndOnlyThePlainLabelIsSet) {
    Globals::Instance().Commit("configs");
    Localization::SwitchTo("en");
    struct Case {
        bool plain, rich;
        std::string suffix, plainText, richText;
    };
    // With both labels the plain one gets "Play" and the rich one keeps "rich"; the rich label is
    // written when it stands alone.
    for (const Case& c : {Case{true, false, ":", "Play:", ""}, Case{true, true, "", "Play", "rich"},
                          Case{false, true, "", "", "Play"}}) {
        SCOPED_TRACE(std::to_string(c.plain) + std::to_string(c.rich) + c.suffix);
        auto localize = MakeLabel<UILocalize>("play", c.plain, c.rich, c.suffix);
        if (c.plain) {
            EXPECT_EQ(plainLabel->Text(), c.plainText);
        }
        if (c.rich) {
            EXPECT_EQ(richLabel->Text(), c.richText);
        }
        // The forced string leaves out the suffix: in the first case the label shows "Play:" while
        // this returns "Play".
        EXPECT_EQ(localize->GetLocalizedStringForced(), "Play");
    }
}

TEST_F(UILocalizeTest, SwitchingToTheCurrentLanguageReappliesEveryEnabledLabel) {
    Globals::Instance().Commit("configs");
    Localization::SwitchTo("en");
    MakeLabel<UILocalize>("play", true, false);
    // Overwrites the text by hand, so that "Play" can come back only through a new application by
    // the switch.
    plainLabel->SetText("changed");
    Localization::SwitchTo("en");
    EXPECT_EQ(plainLabel->Text(), "Play");
    MakeLabel<UILocalize>("missing", true, false);
    EXPECT_EQ(plainLabel->Text(), "[missing]");
}

TEST_F(UILocalizeTest, AutonomousTextsFollowTheDeviceNotTheStoredChoice) {
    RegisterSettingsAssetTypes();
    preferences->SetString(Localization::SelectedLocalizationKey, "en");
    // The device says German while the stored choice is "en", so a German text proves which of the
    // two is used.
    Platform::Device::SetLanguage("german", "de-de");
    EXPECT_EQ(Localization::GetAutonomous("button_retry"), "Erneut versuchen");
    EXPECT_EQ(Localization::GetAutonomous(""), "[null]");
    EXPECT_EQ(Localization::GetAutonomous("nope"), "[nope]");
    MakeLabel<UILocalizeAutonomous>("button_retry", true, true);
    EXPECT_EQ(plainLabel->Text(), "Erneut versuchen");
    EXPECT_EQ(richLabel->Text(), "rich");
    Platform::Device::SetLanguage("english", "en-us");
    EXPECT_EQ(Localization::GetAutonomous("button_retry"), "Retry");
}

}  // namespace
}  // namespace Client::Tests
