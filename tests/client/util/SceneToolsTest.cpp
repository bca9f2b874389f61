// The scene tools over the headless engine: every effect is read back from the recorded render
// settings, quality switches, lights and timeline evaluations.

#include "client/util/SceneTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/DevkeysColors.h"
#include "platform/RenderFixture.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"

namespace Client::Tests {
namespace {

using Platform::AmbientMode;
using Platform::Light;
using Platform::LightType;

class SceneToolsTest : public PlatformTests::RenderFixture {
protected:
    void TearDown() override {
        // The stack is process-wide: leave it empty for the next test.
        for (const auto& settings : settings_) {
            // Disabling a stacked component can apply the one below it and so write render
            // settings, which is why this runs before the base class tears down. Components
            // already released by their test are no problem, as releasing an unstacked one does
            // nothing.
            settings->SetEnabled(false);
        }
        RenderFixture::TearDown();
    }

    // A component configured while its node is still hidden, then shown.
    template <typename C>
    std::shared_ptr<C> Make(const std::string& name, const std::function<void(C&)>& configure = {},
                            bool show = true) {
        auto& node = Engine().CreateNode(name);
        // Hidden before the component is added, so that its start-up first runs when the node is
        // shown, with the configuration already in place.
        Engine().SetActive(node, false);
        auto component = std::make_shared<C>();
        Engine().AddComponent(node, component);
        // The callback runs before Make returns and is not kept, so callers may capture their
        // locals by reference.
        if (configure) {
            configure(*component);
        }
        if constexpr (std::is_same_v<C, SwitchRenderSettingsScene>) {
            // Recorded even when the test drops the returned pointer, as it does for "Plain", so
            // that TearDown can still take the component off the stack.
            settings_.push_back(component);
        }
        Engine().SetActive(node, show);
        return component;
    }

    std::shared_ptr<Light> MakeLight(const std::string& name, LightType type, bool nodeActive = true) {
        return Make<Light>(
            name, [type](Light& light) { light.SetType(type); }, nodeActive);
    }

    // A settings component told apart by its fog density.
    std::shared_ptr<SwitchRenderSettingsScene> MakeSettings(const std::string& name, float density,
                                                            const std::shared_ptr<Light>& unique = nullptr,
                                                            bool show = true) {
        return Make<SwitchRenderSettingsScene>(
            name,
            [&](SwitchRenderSettingsScene& s) {
                SwitchRenderSettingsScene::Values v;
                v.ApplyFog = true;
                v.FogDensity = density;
                // Without a light the default value stays, and the entry leaves the lights out of
                // the test.
                if (unique) {
                    v.UniqueDirectionalLight = unique;
                }
                s.SetSettings(v);
            },
            show);
    }

    // Switches the component itself and leaves its node active, unlike Make, which shows or hides
    // the node.
    static void Show(Platform::Component& c, bool shown) { c.SetEnabled(shown); }
    Platform::RenderSettings& Settings() { return Render().Settings(); }
    SwitchRenderSettingsManager& Manager() { return SwitchRenderSettingsManager::Instance(); }

    // Also keeps the components alive until TearDown has disabled them, because the manager's list
    // holds plain pointers.
    std::vector<std::shared_ptr<SwitchRenderSettingsScene>> settings_;
};

TEST_F(SceneToolsTest, TheRenderStackAppliesTheEntryBelowTheReleasedOneUnlessItIsCurrent) {
    auto a = MakeSettings("A", 0.1f);
    auto b = MakeSettings("B", 0.2f);
    // The component shown last lies on top, so its density of 0.2 replaces the 0.1 written by A.
    EXPECT_FLOAT_EQ(Settings().FogDensity(), 0.2f);
    ASSERT_EQ(Manager().List().size(), 2u);

    Show(*b, false);
    EXPECT_FLOAT_EQ(Settings().FogDensity(), 0.1f);
    // Showing B again puts it back on top and makes 0.2 current, which the next step relies on.
    Show(*b, true);

    // A at the bottom goes: B moves down and is already current, so nothing is written.
    const auto writes = Settings().Changes().size();
    Show(*a, false);
    EXPECT_EQ(Settings().Changes().size(), writes);
    EXPECT_EQ(Manager().List(), std::vector<SwitchRenderSettingsScene*>{b.get()});

    // The last one leaves the settings as they were.
    Show(*b, false);
    EXPECT_EQ(Settings().Changes().size(), writes);
    // Emptying the stack does not bring back the values from before the first entry; B's density
    // simply stays.
    EXPECT_FLOAT_EQ(Settings().FogDensity(), 0.2f);
    EXPECT_TRUE(Manager().List().empty());
}

TEST_F(SceneToolsTest, ReleasingTheMiddleOfThreeAppliesTheBottomThoughTheTopStays) {
    auto a = MakeSettings("A", 0.1f);
    auto b = MakeSettings("B", 0.2f);
    auto c = MakeSettings("C", 0.3f);
    // C was applied last, so the density is 0.3 before this. The entry below B is A, so 0.1 is
    // written although C remains at the top of the list.
    Show(*b, false);
    EXPECT_FLOAT_EQ(Settings().FogDensity(), 0.1f);
    EXPECT_EQ(Manager().List(), (std::vector<SwitchRenderSettingsScene*>{a.get(), c.get()}));
}

TEST_F(SceneToolsTest, ReleasingAComponentThatIsNotStackedDoesNothing) {
    auto a = MakeSettings("A", 0.1f);
    // Its node is never shown, so it never joins the stack; Release is then called on it directly.
    auto hidden = MakeSettings("Hidden", 0.5f, nullptr, false);
    const auto writes = Settings().Changes().size();
    Manager().Release(*hidden);
    EXPECT_EQ(Settings().Changes().size(), writes);
    EXPECT_EQ(Manager().List(), std::vector<SwitchRenderSettingsScene*>{a.get()});
}

TEST_F(SceneToolsTest, ApplyWritesTheFlaggedSettingsAndAlwaysDecidesFogAndTheGlobalLight) {
    auto sun = MakeLight("Sun", LightType::Directional);
    // Created before the settings component, because applying those settings decides whether this
    // light is on.
    auto global = Make<GlobalLight>("Global", [&](GlobalLight& g) { g.SetGlobalDirectionalLight(sun); });
    auto material = std::make_shared<Platform::Material>("Sky");
    const Platform::Color trilightSky{0.1f, 0.2f, 0.3f, 1.0f};

    auto lit = Make<SwitchRenderSettingsScene>("Lit", [&](SwitchRenderSettingsScene& s) {
        SwitchRenderSettingsScene::Values v;
        v.ApplyAmbientLight = true;
        v.AmbientMode = AmbientMode::Trilight;
        v.AmbientSkyColor = trilightSky;
        v.ApplySkybox = true;
        v.SkyboxMaterial = material;
        v.AllowGlobalLight = true;
        v.ApplyFog = true;
        v.FogMode = Platform::FogMode::Exponential;
        v.FogEndDistance = 40.0f;
        s.SetSettings(v);
    });
    EXPECT_EQ(Settings().GetAmbientMode(), AmbientMode::Trilight);
    EXPECT_EQ(Settings().AmbientSkyColor(), trilightSky);
    // The settings return a handle and not the shared pointer, so the material is wrapped in one
    // for the comparison.
    EXPECT_TRUE(Settings().Skybox() == Platform::ObjectHandle<Platform::Material>(material));
    EXPECT_TRUE(Settings().Fog());
    EXPECT_FLOAT_EQ(Settings().FogEndDistance(), 40.0f);
    EXPECT_TRUE(global->IsActive());

    // No apply flags at all: fog goes off and the global light with it.
    Make<SwitchRenderSettingsScene>("Plain");
    // Fog and the global light are decided on each apply, so leaving their flags unset turns both
    // off.
    EXPECT_FALSE(Settings().Fog());
    EXPECT_FALSE(global->IsActive());
    EXPECT_EQ(Settings().Changes().back().Member, "fog");
    // The ambient mode is written only when flagged, so the value from "Lit" survives an entry
    // that does not set it.
    EXPECT_EQ(Settings().GetAmbientMode(), AmbientMode::Trilight);
}

TEST_F(SceneToolsTest, AnAmbientModeOutsideTheFourFailsRightAfterTheModeIsWritten) {
    auto bad = Make<SwitchRenderSettingsScene>(
        "Bad",
        [](SwitchRenderSettingsScene& s) {
            SwitchRenderSettingsScene::Values v;
            v.ApplyAmbientLight = true;
            // The cast yields a value that matches none of the named modes, and so reaches the
            // failing branch.
            v.AmbientMode = static_cast<AmbientMode>(9);
            v.ApplySkybox = true;
            v.ApplyFog = true;
            s.SetSettings(v);
        },
        false);
    const auto writes = Settings().Changes().size();
    // The component was left hidden so that Make does not apply it; the exception is raised here,
    // where it is expected.
    EXPECT_THROW(bad->Apply(), Ember::ArgumentOutOfRangeException);
    // Exactly one write shows where the failure falls: the mode is already stored and is not taken
    // back, while the flagged skybox and fog are never reached.
    ASSERT_EQ(Settings().Changes().size(), writes + 1);
    EXPECT_EQ(Settings().Changes().back().Member, "ambientMode");
}

TEST_F(SceneToolsTest, OnlyADirectionalUniqueLightSwitchesTheRecordedLights) {
    auto first = MakeLight("First", LightType::Directional);
    auto second = MakeLight("Second", LightType::Directional);
    auto point = MakeLight("Point", LightType::Point);
    // All three start switched off, so a light found on later was switched on by a settings
    // component.
    first->SetEnabled(false);
    second->SetEnabled(false);
    point->SetEnabled(false);

    MakeSettings("A", 0.1f, first);
    EXPECT_TRUE(first->Enabled());
    // The manager remembers the light it switched on last: B turns the first one off before its
    // own becomes the lit one.
    MakeSettings("B", 0.2f, second);
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(second->Enabled());

    // A light of another type is passed over completely: it is not switched on, and the light
    // recorded before it stays on.
    MakeSettings("C", 0.3f, point);
    EXPECT_TRUE(second->Enabled());
    EXPECT_FALSE(point->Enabled());
}

TEST_F(SceneToolsTest, TheLightOverriderHidesOtherActiveDirectionalLightsWhileEnabled) {
    auto own = MakeLight("Own", LightType::Directional);
    auto one = MakeLight("One", LightType::Directional);
    auto two = MakeLight("Two", LightType::Directional);
    // Already hidden before the overrider starts. It tells a restore of just the lights that were
    // hidden by the overrider from one that shows every directional light.
    auto off = MakeLight("Off", LightType::Directional, false);
    auto point = MakeLight("Point", LightType::Point);

    auto overrider =
        Make<DirectionLightOverrider>("Overrider", [&](DirectionLightOverrider& o) { o.SetLight(own); });
    // The overrider hides whole nodes, so the checks read the nodes' active state and not the
    // lights' enabled flag.
    EXPECT_FALSE(one->Node()->ActiveSelf());
    EXPECT_FALSE(two->Node()->ActiveSelf());
    EXPECT_TRUE(own->Node()->ActiveSelf());
    EXPECT_TRUE(point->Node()->ActiveSelf());
    EXPECT_FALSE(off->Node()->ActiveSelf());

    Show(*overrider, false);
    EXPECT_TRUE(one->Node()->ActiveSelf());
    EXPECT_TRUE(two->Node()->ActiveSelf());
    EXPECT_FALSE(off->Node()->ActiveSelf());
}

TEST_F(SceneToolsTest, TheColourOverriderRestoresColourAndIntensity) {
    const Platform::Color before{0.2f, 0.3f, 0.4f, 1.0f};
    const Platform::Color imposed{1.0f, 0.0f, 0.0f, 1.0f};
    auto sun = Make<Light>("Sun", [&](Light& l) {
        l.SetType(LightType::Directional);
        l.SetColor(before);
        l.SetIntensity(0.5f);
    });
    // The overrider below is given no light. It finds the sun through this component, which must
    // therefore exist before it starts.
    Make<GlobalLight>("Global", [&](GlobalLight& g) { g.SetGlobalDirectionalLight(sun); });
    auto overrider = Make<GlobalLightColorOverrider>("Tint", [&](GlobalLightColorOverrider& o) {
        o.SetColor(imposed);
        o.SetIntensity(2.0f);
    });
    EXPECT_EQ(sun->GetColor(), imposed);
    EXPECT_FLOAT_EQ(sun->Intensity(), 2.0f);
    // Disabling puts back the colour and intensity the sun had when the overrider started, 0.5
    // instead of the imposed 2.
    Show(*overrider, false);
    EXPECT_EQ(sun->GetColor(), before);
    EXPECT_FLOAT_EQ(sun->Intensity(), 0.5f);
}

TEST_F(SceneToolsTest, WithoutAMainLightSetLightAndTheColourOverriderDoNothing) {
    auto global = Make<GlobalLight>("Global");
    // With no directional light assigned the request is dropped, and IsActive stays false even
    // though the light was asked to be on.
    EXPECT_NO_THROW(global->SetLight(true));
    EXPECT_FALSE(global->IsActive());
    // Nor is there anything for the colour overrider to change or restore.
    auto overrider = Make<GlobalLightColorOverrider>("Tint");
    EXPECT_NO_THROW(Show(*overrider, false));
}

TEST_F(SceneToolsTest, ATimelineResumesWhereItWasHidden) {
    auto director = Make<Platform::PlayableDirector>("Director");
    auto resume = Make<PlayableDirectorResumeTime>(
        "Resume", [&](PlayableDirectorResumeTime& r) { r.SetPlayableDirector(director); });
    ASSERT_FALSE(director->Evaluations().empty());
    // Showing the component evaluates the timeline once straight away, at time 0 because no
    // earlier position has been stored.
    EXPECT_DOUBLE_EQ(director->Evaluations().back(), 0.0);

    director->SetTime(2.5);
    Show(*resume, false);
    // Moves the timeline while the component is hidden, so the 2.5 found afterwards must come from
    // the position stored on hiding.
    director->SetTime(0.0);
    Show(*resume, true);
    EXPECT_DOUBLE_EQ(director->Time(), 2.5);
    EXPECT_DOUBLE_EQ(director->Evaluations().back(), 2.5);
}

TEST_F(SceneToolsTest, QualitySwitchesApplyTheExpensiveChanges) {
    auto quality =
        Make<SwitchQualitySettings>("Quality", [](SwitchQualitySettings& q) { q.SetQualityLevels(0, 1); });
    Show(*quality, false);
    const auto& changes = Render().Quality().Changes();
    ASSERT_GE(changes.size(), 2u);
    // Read from the back, so that earlier records do not matter: level 0 comes first and level 1
    // follows on hiding, each with the flag for expensive changes set.
    EXPECT_EQ(changes[changes.size() - 2], (Platform::QualityChange{0, true}));
    EXPECT_EQ(changes.back(), (Platform::QualityChange{1, true}));
}

TEST(DevkeysColorsTest, FromRGBReadsSixHexDigits) {
    // Each pair of digits is one channel out of 255: ff is 255 and gives 1, aa is 170 and gives
    // 170/255, 00 gives 0. Alpha is not in the text and becomes 1.
    const auto color = DevkeysColorConstants::FromRGB("ffaa00");
    EXPECT_EQ(color, (Platform::Color{1.0f, 170.0f / 255.0f, 0.0f, 1.0f}));
}

TEST(DevkeysColorsTest, ButtonColorsMatchTheScheme) {
    using C = DevkeysColorConstants;
    using U = DevkeysUIColor;
    // Each row is button, background, border. Most borders are the lighter shade, but Violet has
    // the light one as its background and Silver a darker border, so the rows cannot be derived
    // from one rule.
    const std::vector<std::tuple<U, Platform::Color, Platform::Color>> expected{
        {U::Green, C::Green, C::GreenLight},
        {U::GreenDark, C::GreenDark, C::Green},
        {U::Blue, C::Blue, C::BlueLight},
        {U::BlueDark, C::BlueDark, C::Blue},
        {U::BlueDeep, C::BlueDeep, C::BlueDeepLight},
        {U::BlueDeepDark, C::BlueDeepDark, C::BlueDeep},
        {U::Gray, C::Gray, C::GrayLight},
        {U::GrayDark, C::GrayDark, C::Gray},
        {U::Orange, C::Orange, C::OrangeLight},
        {U::OrangeDark, C::OrangeDark, C::Orange},
        {U::Red, C::Red, C::RedLight},
        {U::RedDark, C::RedDark, C::Red},
        {U::Violet, C::VioletLight, C::Violet},
        {U::VioletDark, C::VioletDark, C::Violet},
        {U::Silver, C::Silver, C::SilverDark},
        {U::Black, C::Black, C::BlackLight},
    };
    const auto& table = DevkeysColorSwitcher::ButtonColors();
    // Equal sizes together with a lookup of each expected button rule out extra entries in the
    // table.
    ASSERT_EQ(table.size(), expected.size());
    for (const auto& [button, background, border] : expected) {
        SCOPED_TRACE(static_cast<int>(button));
        EXPECT_EQ(table.at(button), (DevkeysButtonColor{background, border}));
    }
    // The rows above compare constants with constants, so one of them is also checked against its
    // hex digits.
    EXPECT_EQ(C::GreenDark, C::FromRGB("3d520e"));
}

TEST_F(SceneToolsTest, SetColorRecoloursTheImagesItHasAndSkipsAMissingOne) {
    auto background = Make<Platform::Image>("Background");
    auto border = Make<Platform::Image>("Border");
    auto switcher = Make<DevkeysColorSwitcher>("Switcher");
    EXPECT_EQ(switcher->CurrentColor(), DevkeysUIColor::Blue);
    switcher->SetImages(background, border);
    switcher->SetColor(DevkeysUIColor::Red);
    EXPECT_EQ(background->GetColor(), DevkeysColorConstants::Red);
    EXPECT_EQ(border->GetColor(), DevkeysColorConstants::RedLight);

    // Only the border is taken away. The switcher must still record the new colour and paint the
    // background, while the detached image keeps the light red from before.
    switcher->SetImages(background, {});
    switcher->SetColor(DevkeysUIColor::Violet);
    EXPECT_EQ(switcher->CurrentColor(), DevkeysUIColor::Violet);
    EXPECT_EQ(background->GetColor(), DevkeysColorConstants::VioletLight);
    EXPECT_EQ(border->GetColor(), DevkeysColorConstants::RedLight);
}

}  // namespace
}  // namespace Client::Tests
