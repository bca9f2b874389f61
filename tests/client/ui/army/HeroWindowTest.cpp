// The hero window over the device's meta and its template: an unfound hero's look, the "new"
// mark, levelling up, the price, stepping through the found heroes, the modes and Back, and
// the skin list.

#include <gtest/gtest.h>

#include <algorithm>

#include "HeroScreensFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnitStats.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/tween/Tween.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using Mode = Client::UIWindowHeroInfoMode;

// Expected texts come from the configs through Stat, while prices and skin keys are written out,
// so changing those in the bundled data means changing them here.
class HeroWindowTest : public HeroScreensFixture {
protected:
    // A, B and C found in the table's order (ash_mage, tide_caller, marsh_toad); D
    // (ember_knight, the one with a talent) is not.
    static constexpr const char* A = "ash_mage";
    // Has three skins with only the default one unlocked, whereas A has a single skin; the skin
    // tests rely on that difference.
    static constexpr const char* B = "tide_caller";
    static constexpr const char* C = "marsh_toad";
    // Tests that need this hero found call Find themselves, which also makes it new again.
    static constexpr const char* D = "ember_knight";

    // The new marks of the three heroes are cleared so that opening the window on one of them
    // doesn't send the command that clears a mark.
    void SetUp() override {
        HeroScreensFixture::SetUp();
        Find(A);
        Find(B);
        Find(C);
        for (const char* key : {A, B, C}) Heroes().SetHeroNewView(key);
    }
    // Expected stat text, where which is 0 for health, 1 for defense and anything else for attack.
    // The level must exist in the hero's table, because the looked-up stats are used without a
    // null check.
    std::string Stat(const std::string& key, int32_t level, int which) {
        Model::Configs::IUnitStats* stats = nullptr;
        Hero(key).LevelStats().TryGetValue(level, stats);
        const int32_t value = which == 0 ? stats->Health() : which == 1 ? stats->Defense() : stats->Attack();
        return Client::NumFormatExtensions::ToStringLeadingSpaces(value);
    }
    // True only when both arrows are visible, so a false result means at least one is hidden.
    bool Arrows() { return Shown(WindowAt("PrevHero")) && Shown(WindowAt("NextHero")); }
    // Needs an open window; after a close Window() gives null.
    std::string Selected() { return Window()->SelectedHero()->Key(); }
    // Counts one command and ignores the rest of the journal, for tests where other commands may
    // be recorded as well.
    size_t Count(const std::string& command, size_t from = 0) {
        const auto names = Commands(from);
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
};

// An unfound hero has no saved level, so the window falls back to level 1 for the stats and the
// level caption.
TEST_F(HeroWindowTest, AnUnfoundHeroShowsLevelOneStatsThePriceOfUnfoundHeroesAndItsLockedTalent) {
    auto& window = OpenWindow(D, Mode::JustInfo);
    EXPECT_EQ(window.CurrentMode(), Mode::JustInfo);
    EXPECT_EQ(Text(WindowAt("Header/LevelBg/Level")), "1");
    EXPECT_EQ(Text(WindowAt("Info/Health")), Stat(D, 1, 0));
    EXPECT_EQ(Text(WindowAt("Info/Defense")), Stat(D, 1, 1));
    EXPECT_EQ(Text(WindowAt("Info/Damage")), Stat(D, 1, 2));
    // The price node is on while the button around it is hidden, so ActiveSelf is used here and
    // Shown, which also looks at the parents, just below.
    EXPECT_TRUE(WindowAt("Info/Upgrade/Price").ActiveSelf());
    EXPECT_FALSE(WindowAt("Info/Upgrade/Free").ActiveSelf());
    EXPECT_FALSE(Shown(WindowAt("Info/Upgrade"))) << "an unfound hero can't be upgraded";
    EXPECT_EQ(Text(WindowAt("Info/Upgrade/Price/Amount")), "2 000");
    EXPECT_FALSE(Shown(WindowAt("Info/Select")));
    // Three heroes are found, yet the arrows are hidden: the window was opened just to show this
    // hero, not to step through the list.
    EXPECT_FALSE(Arrows());
    ASSERT_NE(window.ShownTalent(), nullptr);
    EXPECT_EQ(window.ShownTalent()->Key(), "ember_knight_rallyingCry");
    EXPECT_TRUE(Shown(WindowAt("Info/Talent")));
    EXPECT_TRUE(Shown(WindowAt("Info/Talent/Locked")));
    EXPECT_EQ(Text(WindowAt("Info/Talent/Locked/Caption")), Localization::Get("caption_lvl") + " 3");
    EXPECT_TRUE(Shown(WindowAt("Info/Separator")));
}

// The journal position is taken before Find and kept for both openings. The count is 1 after the
// first and still 1 after the second, so reopening a hero that is no longer new sends nothing.
TEST_F(HeroWindowTest, OpeningANewHeroClearsItsMarkOnce) {
    const size_t before = JournalSize();
    Find(D);
    ASSERT_TRUE(Heroes().IsNew(D));
    OpenWindow(D, Mode::Default);
    EXPECT_EQ(Count("HeroesSetIsNewCommand", before), 1u);
    EXPECT_FALSE(Heroes().IsNew(D));
    Window()->Close();
    RunFrames(2);
    OpenWindow(D, Mode::Default);
    EXPECT_EQ(Count("HeroesSetIsNewCommand", before), 1u);
}

// The free label reads in the player's language, not as its key.
TEST_F(HeroWindowTest, AFoundHeroAtAFreeLevelShowsTheFreeLabelInThePlayersLanguage) {
    OpenWindow(A, Mode::Default);
    EXPECT_FALSE(Shown(WindowAt("Info/Upgrade/Price")));
    EXPECT_TRUE(Shown(WindowAt("Info/Upgrade/Free")));
    EXPECT_EQ(Text(WindowAt("Info/Upgrade/Free")), "Free");
    // The select button needn't be visible when the hero is already the active one, so either
    // state passes, whichever hero is active after set-up.
    EXPECT_TRUE(Shown(WindowAt("Info/Select")) || Heroes().ActiveHeroKey() == std::optional<std::string>(A));
}

TEST_F(HeroWindowTest, TheUpgradeButtonShowsOnlyWhenTheHeroCanRiseAndIsGoldOnlyWhenAffordable) {
    struct Case {
        const char* Name;
        int32_t Level;
        int32_t Shards;
        int32_t Gold;
        bool Shown;
        Client::UIButtonStyle Style;
    };
    // The first row has plenty of gold but too few shards, and expects a hidden, gray button: gold
    // alone must not turn it gold. The other two have enough shards and differ only in gold, which
    // changes the style but not the visibility.
    const Case cases[] = {
        {"too few shards", 2, 5, 100000, false, Client::UIButtonStyle::Gray},
        {"shards but no gold", 2, 30, 0, true, Client::UIButtonStyle::Gray},
        {"shards and gold", 2, 30, 100000, true, Client::UIButtonStyle::Gold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All rows share one save, so level, shards and gold are each written anew; otherwise a
        // row would inherit the values of the one before.
        Heroes().SetLevel(B, c.Level, false);
        Heroes().Data().SetLevelProgress(B, c.Shards);
        GiveGold(c.Gold);
        OpenWindow(B, Mode::Default);
        EXPECT_EQ(Shown(WindowAt("Info/Upgrade")), c.Shown);
        EXPECT_EQ(WindowAt("Info/Upgrade").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle(), c.Style);
        EXPECT_EQ(Text(WindowAt("Info/Upgrade/Price/Amount")), "500") << "the price of the current level";
        // Closing the window makes the next row open it afresh on the new values.
        Window()->Close();
        RunFrames(2);
    }
}

// Three clicks on the same hero: without enough gold, with enough, and at the last level.
TEST_F(HeroWindowTest, UpgradingOnlyRefreshesWhenUnaffordableLevelsUpOtherwiseAndDoesNothingAtMaxLevel) {
    Heroes().SetLevel(B, 2, false);
    Heroes().Data().SetLevelProgress(B, 30);
    GiveGold(10);
    OpenWindow(B, Mode::Default);
    auto& health = *WindowAt("Info/Health").GetComponent<Platform::Label>();
    // A text no refresh would produce is put in the label. If the click refreshes the window, the
    // real health replaces it; if not, "stale" remains. With 10 gold against a price of 500, the
    // click must refresh and send nothing.
    health.SetText("stale");
    size_t before = JournalSize();
    Window()->ButtonUpgradeHeroClicked();
    EXPECT_EQ(health.Text(), Stat(B, 2, 0)) << "refreshed";
    EXPECT_EQ(JournalSize(), before);

    GiveGold(100000);
    auto* shown = WindowAt("Follower").GetComponent<Client::ResourceObjectCameraFollower>()->GetSceneNode();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Parent(), nullptr);
    // Counted before the click, because the level-up effect is added beside the model, under the
    // same parent, and shows up as one more child.
    const size_t childrenBefore = shown->Parent()->Children().size();
    Window()->ButtonUpgradeHeroClicked();
    // The journal position still dates from before the unaffordable click, so exactly one command
    // here covers both clicks.
    EXPECT_EQ(Commands(before), std::vector<std::string>{"HeroesUpgradeLevelCommand"});
    EXPECT_EQ(Heroes().GetLevel(B), 3);
    EXPECT_EQ(Text(WindowAt("Header/LevelBg/Level")), "3");
    EXPECT_EQ(Text(WindowAt("Info/Health")), Stat(B, 3, 0));
    EXPECT_EQ(shown->Parent()->Children().size(), childrenBefore + 1) << "the effect under the model's parent";
    // The run has to outlast the effect's 3 seconds; a longer effect needs more frames here.
    RunFrames(160);
    EXPECT_EQ(shown->Parent()->Children().size(), childrenBefore) << "the effect lives 3 s";

    Heroes().SetLevel(B, Hero(B).MaxLevel(), false);
    // The same trick with the opposite result: at the last level the click returns without a
    // refresh, so the false text stays.
    health.SetText("stale");
    before = JournalSize();
    Window()->ButtonUpgradeHeroClicked();
    EXPECT_EQ(health.Text(), "stale") << "no refresh at max level";
    EXPECT_EQ(JournalSize(), before);
}

// The order is A, B, C. Starting from B, next gives C, next again wraps to A, and previous wraps
// back to C.
TEST_F(HeroWindowTest, TheArrowsStepThroughTheFoundHeroesAndWrap) {
    OpenWindow(B, Mode::Default);
    EXPECT_TRUE(Arrows());
    Window()->ButtonNextHeroClicked();
    EXPECT_EQ(Selected(), C);
    Window()->ButtonNextHeroClicked();
    EXPECT_EQ(Selected(), A);
    Window()->ButtonPrevHeroClicked();
    EXPECT_EQ(Selected(), C);
    EXPECT_EQ(Window()->CurrentMode(), Mode::Default);
    // Stepping opens another hero in the same mode and records no mode to go back to, so Back
    // closes the window instead of returning to the hero shown before.
    EXPECT_EQ(Window()->PreviousMode(), Mode::Initial);
    Window()->Back();
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr) << "Back after stepping closes";
}

using OneHeroWindowTest = HeroScreensFixture;

// Built on the plain fixture, because the set-up of HeroWindowTest would find three heroes. With
// one there is nowhere to step, and each arrow is checked by itself.
TEST_F(OneHeroWindowTest, OneFoundHeroGivesNoArrows) {
    Find("ash_mage");
    OpenWindow("ash_mage", Mode::Default);
    EXPECT_EQ(Window()->Heroes().size(), 1u);
    EXPECT_FALSE(Shown(WindowAt("PrevHero")));
    EXPECT_FALSE(Shown(WindowAt("NextHero")));
}

TEST_F(HeroWindowTest, ModesSwitchTheirGroupsAndBackReturnsOnlyToDefaultOrJustInfo) {
    auto& window = OpenWindow(A, Mode::Default);
    EXPECT_TRUE(Shown(WindowAt("Info")));
    EXPECT_FALSE(Shown(WindowAt("SkinList")));
    window.ButtonModeSkinsClicked();
    EXPECT_FALSE(Shown(WindowAt("Info")));
    EXPECT_TRUE(Shown(WindowAt("SkinList")));
    // The skins were entered from the default mode, so the first Back returns there and only the
    // second closes the window.
    window.Back();
    EXPECT_EQ(window.CurrentMode(), Mode::Default);
    EXPECT_TRUE(Shown(WindowAt("Info")));
    window.Back();
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr);

    // Opened straight on the skins, the window has no mode to return to, so a single Back closes
    // it.
    auto& skins = OpenWindow(A, Mode::JustSkin);
    skins.Back();
    RunFrames(2);
    EXPECT_EQ(Window(), nullptr);

    auto& again = OpenWindow(A, Mode::Default);
    try {
        // A number outside the enum must be refused with an error that names the parameter. FAIL
        // returns from the test if SetMode accepts it.
        again.SetMode(static_cast<Mode>(9));
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "infoMode");
    }
}

// The skin list has to be rebuilt for the new hero while the mode stays: A brings one skin, B
// three, and there must be one element for each skin.
TEST_F(HeroWindowTest, FromSkinModeTheNextHeroKeepsSkinModeWithItsSkins) {
    auto& window = OpenWindow(A, Mode::Default);
    window.ButtonModeSkinsClicked();
    ASSERT_EQ(window.CurrentSkins().size(), 1u);
    window.ButtonNextHeroClicked();
    EXPECT_EQ(Selected(), B);
    EXPECT_EQ(window.CurrentMode(), Mode::Skin);
    EXPECT_EQ(window.CurrentSkins().size(), 3u);
    EXPECT_EQ(window.SkinElements().size(), 3u);
}

TEST_F(HeroWindowTest, EachSwitchTweensTheCameraToTheHerosPlacement) {
    auto& window = OpenWindow(A, Mode::Default);
    // Lets the tweens started by opening the window finish, so that those counted after the switch
    // come from the switch.
    RunFrames(30);
    auto camera = WindowAt("Stage/HeroCamera").GetComponent<Platform::Camera>();
    auto settings = Platform::Engine::Current()->LoadResource("Configuration/CameraHeroInfoSettings");
    // settings stays in scope to the end of the test, which keeps the object behind placement
    // alive while its values are compared.
    const auto& placement = std::dynamic_pointer_cast<const Client::CameraHeroInfoSettings>(settings)->Get(B);
    window.ButtonNextHeroClicked();
    EXPECT_GE(Platform::Tween::PlayingCount(), 3);
    RunFrames(30);
    // The camera must have arrived by now; the small tolerance allows for float rounding at the
    // end of the tween.
    EXPECT_NEAR(camera->Node()->GetTransform().LocalPosition().z, placement.Position.z, 1e-3f);
    EXPECT_NEAR(camera->FieldOfView(), placement.Fov, 1e-3f);
}

// A has one skin, so the list needs neither arrows nor scrolling, and the scroll component itself
// is switched off.
TEST_F(HeroWindowTest, FewerThanThreeSkinsDoNotScroll) {
    auto& window = OpenWindow(A, Mode::Default);
    window.ButtonModeSkinsClicked();
    EXPECT_FALSE(Shown(WindowAt("SkinList/SkinPrev")));
    EXPECT_FALSE(Shown(WindowAt("SkinList/SkinNext")));
    EXPECT_FALSE(WindowAt("SkinList/Scroll").GetComponent<Client::CustomScrollRect>()->Enabled());
}

TEST_F(HeroWindowTest, ThreeSkinsScrollAndTheArrowsStepByOrderAndWrapRefusingLockedOnes) {
    auto& skins = Get<Meta::Managers::HeroSkinManager>();
    auto& window = OpenWindow(B, Mode::Default);
    window.ButtonModeSkinsClicked();
    EXPECT_TRUE(Shown(WindowAt("SkinList/SkinPrev")));
    EXPECT_TRUE(WindowAt("SkinList/Scroll").GetComponent<Client::CustomScrollRect>()->Enabled());
    ASSERT_EQ(window.CurrentSkinKey(), "tide_caller_default");
    // The elements follow the skins' order: default, coral, storm. The default one is selected,
    // and coral, the first target of the next arrow, is locked.
    const auto elements = window.SkinElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_TRUE(Shown(PopupAt(*elements[0]->Node(), "Selected")));
    EXPECT_TRUE(Shown(PopupAt(*elements[1]->Node(), "Locked")));

    // Locked: the hint, no command, the shown skin stays.
    size_t before = JournalSize();
    // The step is refused, not skipped: the window doesn't look for a later unlocked skin.
    window.ButtonSkinNextClicked();
    EXPECT_EQ(HintText(), Localization::Get("skin_is_locked"));
    EXPECT_EQ(JournalSize(), before);
    EXPECT_EQ(window.CurrentSkinKey(), "tide_caller_default");

    auto configs = Locator().GetInstance<Model::Configs::IConfigManager>();
    // Both skins are unlocked while the window is open, so the steps below also show that the lock
    // is looked up at the click and not remembered from opening.
    for (const char* key : {"tide_caller_coral", "tide_caller_storm"}) {
        Model::Configs::HeroSkinConfig* skin = nullptr;
        configs->HeroSkinTable()->TryGetValue(key, skin);
        skins.MarkSkinUnlocked(*skin);
    }
    window.ButtonSkinNextClicked();
    EXPECT_EQ(window.CurrentSkinKey(), "tide_caller_coral");
    window.ButtonSkinNextClicked();
    EXPECT_EQ(window.CurrentSkinKey(), "tide_caller_storm");
    window.ButtonSkinNextClicked();
    EXPECT_EQ(window.CurrentSkinKey(), "tide_caller_default") << "wraps past the end";
    window.ButtonSkinPrevClicked();
    EXPECT_EQ(window.CurrentSkinKey(), "tide_caller_storm") << "wraps below the start";
    // Four successful steps make four commands. The refused step lies after the same journal
    // position, so this total also shows that it added none.
    EXPECT_EQ(Count("HeroesSkinsSelectCommand", before), 4u);
    // Four steps visit three different skins, and returning to default and storm reuses the models
    // already loaded, so the cache holds 3 and not 5. The skins share one background.
    EXPECT_EQ(window.CachedModels(), 3u) << "one model per skin, loaded once";
    EXPECT_EQ(window.CachedBackgrounds(), 1u);
}

}  // namespace
}  // namespace ArmyTests

namespace ArmyTests {
namespace {

using HeroWindowTapTest = HeroScreensFixture;

// Other tests call the button's handler directly; this one sends real touches, so it also covers
// hit testing and the button's wiring in the template.
TEST_F(HeroWindowTapTest, TappingTheUpgradeButtonLevelsTheHeroUp) {
    Find("ash_mage", 2, 30);
    GiveGold(100000);
    OpenWindow("ash_mage", Client::UIWindowHeroInfoMode::Default);
    ASSERT_TRUE(Shown(WindowAt("Info/Upgrade")));
    const size_t before = JournalSize();
    // The point has to lie on the upgrade button, so moving the button in the layout means
    // changing these coordinates. Down and up use the same point so that they count as a tap, not
    // a drag.
    TestSupport::HeadlessEngineFixture::Send(Platform::InputEvent::Kind::TouchDown, {540, 560});
    TestSupport::HeadlessEngineFixture::Send(Platform::InputEvent::Kind::TouchUp, {540, 560});
    EXPECT_EQ(Commands(before), std::vector<std::string>{"HeroesUpgradeLevelCommand"});
}

}  // namespace
}  // namespace ArmyTests

namespace ArmyTests {
namespace {

using HeroWindowStatsTest = HeroScreensFixture;

// The popup lists the stats for all levels in one text, so a colour tag is what sets the hero's
// current level apart from the rest.
TEST_F(HeroWindowStatsTest, TheStatsButtonShowsEveryLevelsStatsAndReportsTheClick) {
    Find("ash_mage", 2);
    OpenWindow("ash_mage", Client::UIWindowHeroInfoMode::Default);
    EXPECT_FALSE(Shown(WindowAt("StatsPopup")));
    EXPECT_FALSE(Shown(WindowAt("SpellPopup"))) << "the spell popup starts hidden";
    Window()->ButtonStatsInfoClicked();
    EXPECT_TRUE(Shown(WindowAt("StatsPopup")));
    const std::string health = Text(WindowAt("StatsPopup/Health"));
    EXPECT_NE(health.find("<color"), std::string::npos) << "the current level stands out: " << health;
    // Two frames run between the click and reading the reports. The click's event then only has to
    // be among them, since opening the window may report others.
    RunFrames(2);
    const auto reported = Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(), "hero_ability_info_click"), reported.end());
}

}  // namespace
}  // namespace ArmyTests

namespace ArmyTests {
namespace {

using HeroHeaderTest = HeroScreensFixture;

// The rarity text and the level number take two different colours from the same rarity, so each is
// compared with its own value. These are exact values from the settings and change with them.
TEST_F(HeroHeaderTest, TheHeaderTakesItsRaritysColoursAndItsFactionsIcon) {
    Find("ash_mage");
    OpenWindow("ash_mage", Client::UIWindowHeroInfoMode::Default);
    // ash_mage is legendary and a mage.
    EXPECT_EQ(WindowAt("Header/Rarity").GetComponent<Platform::Label>()->GetColor(), (Platform::Color{1, 0.75f, 0.2f, 1}));
    EXPECT_EQ(WindowAt("Header/LevelBg/Level").GetComponent<Platform::Label>()->GetColor(),
              (Platform::Color{1, 0.95f, 0.7f, 1}));
    // Only the presence of an icon is checked, so replacing the picture doesn't break the test.
    EXPECT_NE(WindowAt("Header/Faction").GetComponent<Platform::Image>()->GetSprite(), nullptr);
}

}  // namespace
}  // namespace ArmyTests
