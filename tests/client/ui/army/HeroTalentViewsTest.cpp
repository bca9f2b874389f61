// The hero window's tiles and the talent popup over the device's meta: the talent tile's
// marks and the events it follows, the popup's effect rows and its two price buttons, the
// skin element's states and the spell tile.

#include <gtest/gtest.h>

#include "HeroScreensFixture.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceBus.h"
#include "client/ui/army/HeroElementViews.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "records/progression/ContentManagerSaveData.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using State = Client::UIWindowHeroSkinElementState;

// Hero and talent keys from the bundled configs. The talent belongs to this hero, so the two
// constants have to change together.
constexpr const char* Knight = "ember_knight";
constexpr const char* Talent = "ember_knight_rallyingCry";

// The tests reach tiles and buttons by node path, such as "Info/Talent/New", so renaming a node in
// a template breaks the lookups here even when the behaviour is unchanged.
class HeroTalentViewsTest : public HeroScreensFixture {
protected:
    // Finding ash_mage here gives each test a second found hero; the knight is left out because
    // each test picks its level.
    void SetUp() override {
        HeroScreensFixture::SetUp();
        Find("ash_mage");
    }
    // Builds the expected caption from the same localized word the tile uses, so the checks don't
    // depend on the language: Lvl(3) is that word, a space and 3.
    static std::string Lvl(int32_t level) { return Localization::Get("caption_lvl") + " " + std::to_string(level); }
    // The knight at that level with its talent at that level (0: locked), not new.
    void Knighted(int32_t heroLevel, int32_t talentLevel) {
        // Finding the knight also sets up its talent: at hero level 3 the talent starts at level 1
        // and new. The explicit talent level therefore has to come after Find, and it allows pairs
        // that play would not reach, such as hero level 2 with talent level 2.
        Find(Knight, heroLevel);
        Talents().SetTalentLevel(Talent, talentLevel);
        // Both new marks go, because a new talent hides the upgrade mark, and opening the popup or
        // the window on something new sends a command of its own.
        Talents().SetNew(Talent, false);
        Heroes().SetHeroNewView(Knight);
    }
    Platform::SceneNode& In(Client::UIPopupHeroTalentInfo& popup, const std::string& path) {
        return PopupAt(*popup.Node(), path);
    }
};

// The setters below change the saved data without telling the tile. The tile redraws on bus
// events, and only on those that name its own talent or hero, which is why the data is changed
// first and the foreign event is published before the matching one.
TEST_F(HeroTalentViewsTest, TheTalentTileShowsItsMarksAndFollowsOnlyItsOwnEvents) {
    Find(Knight, 3);
    ASSERT_TRUE(Talents().GetHeroTalentInfo(Talent).IsNew);
    OpenWindow(Knight, Client::UIWindowHeroInfoMode::Default);
    EXPECT_TRUE(Shown(WindowAt("Info/Talent/New")));
    EXPECT_FALSE(Shown(WindowAt("Info/Talent/Upgrade"))) << "the new mark wins";
    EXPECT_FALSE(Shown(WindowAt("Info/Talent/Locked")));
    EXPECT_EQ(Text(WindowAt("Info/Talent/Level/Caption")), Lvl(1));

    // The mark is already cleared in the data here, so if the other talent's event caused a
    // redraw, the "New" node would vanish and the next check would fail.
    Talents().SetNew(Talent, false);
    auto& bus = Client::ServiceBus::Instance();
    bus.Publish(Meta::Managers::EventHeroTalentNewStatusChanged(Knight, "another_talent", false));
    EXPECT_TRUE(Shown(WindowAt("Info/Talent/New"))) << "another talent's event";
    bus.Publish(Meta::Managers::EventHeroTalentNewStatusChanged(Knight, Talent, false));
    EXPECT_FALSE(Shown(WindowAt("Info/Talent/New")));
    EXPECT_TRUE(Shown(WindowAt("Info/Talent/Upgrade")));

    // The event carries only zeros and the hero, so the 2 shown at the end must have been read
    // back from the talent service. Until the knight's own event arrives the caption stays at
    // level 1.
    Talents().SetTalentLevel(Talent, 2);
    bus.Publish(Meta::Managers::EventHeroProgressChanged(0, 0, &Hero("ash_mage")));
    EXPECT_EQ(Text(WindowAt("Info/Talent/Level/Caption")), Lvl(1)) << "another hero's event";
    bus.Publish(Meta::Managers::EventHeroProgressChanged(0, 0, &Hero(Knight)));
    EXPECT_EQ(Text(WindowAt("Info/Talent/Level/Caption")), Lvl(2));
}

// The caption under the lock is the hero level that opens the talent, 3, not the knight's present
// level 1. The ordinary level caption is hidden meanwhile.
TEST_F(HeroTalentViewsTest, ALockedTalentTileShowsTheLevelThatUnlocksIt) {
    Knighted(1, 0);
    OpenWindow(Knight, Client::UIWindowHeroInfoMode::Default);
    EXPECT_TRUE(Shown(WindowAt("Info/Talent/Locked")));
    EXPECT_EQ(Text(WindowAt("Info/Talent/Locked/Caption")), Lvl(3));
    EXPECT_FALSE(Shown(WindowAt("Info/Talent/Level")));
}

TEST_F(HeroTalentViewsTest, OpeningTheTalentPopupClearsTheNewMarkOnce) {
    Find(Knight, 3);
    // Taken after Find, so that only commands sent by opening the popup are counted.
    const size_t before = JournalSize();
    auto& popup = OpenTalentPopup(Talent);
    EXPECT_EQ(Commands(before), std::vector<std::string>{"HeroTalentSetNewCommand"});
    EXPECT_FALSE(Talents().GetHeroTalentInfo(Talent).IsNew);
    // A second refresh finds the mark already cleared and must not send the command again, so the
    // count stays at one.
    popup.Refresh();
    EXPECT_EQ(Commands(before).size(), 1u);
    EXPECT_TRUE(popup.CurrencyVisibilityEntries()->Contains(Client::CurrencyVisibilityEntry::Gems));
    EXPECT_EQ(*popup.CurrencyVisibilityEntries(),
              (Client::CurrencyVisibilitySet{Client::CurrencyVisibilityEntry::Gems, Client::CurrencyVisibilityEntry::Coins,
                                             Client::CurrencyVisibilityEntry::Talents}));
}

// Neither a talent at level 0 nor one at level 3, its last, has an upgrade to sell, so both price
// buttons are off. ActiveSelf reads each button's own flag, so a hidden parent can't make the
// check pass by accident.
TEST_F(HeroTalentViewsTest, ALockedOrMaxedTalentShowsNoButton) {
    struct Case {
        const char* Name;
        int32_t HeroLevel;
        int32_t TalentLevel;
    };
    for (const Case& c : {Case{"locked", 1, 0}, Case{"at its last level", 3, 3}}) {
        SCOPED_TRACE(c.Name);
        Knighted(c.HeroLevel, c.TalentLevel);
        auto& popup = OpenTalentPopup(Talent);
        EXPECT_FALSE(In(popup, "Upgrade").ActiveSelf());
        EXPECT_FALSE(In(popup, "UpgradeUnavailable").ActiveSelf());
        ASSERT_FALSE(popup.Rows().empty());
        // Only the locked case is checked for colour: at level 0 no value in the row is the
        // current one, so no colour tag may appear.
        if (c.TalentLevel == 0) {
            EXPECT_EQ(popup.Rows()[0]->Node()->GetComponent<Client::UISpellDescriptionCharacteristic>(), popup.Rows()[0]);
            const auto values = Text(PopupAt(*popup.Rows()[0]->Node(), "Values"));
            EXPECT_EQ(values.find("<color"), std::string::npos) << "a locked talent highlights nothing: " << values;
        }
        // The popup is closed and two frames run, so that the next case opens a popup of its own
        // rather than meeting this one.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

// The talent stands at level 2 and its level 3 needs hero level 3, while the knight is at 2. The
// gold covers the price of 6 000, so the hero level is the only obstacle and the hint has to name
// it.
TEST_F(HeroTalentViewsTest, TheUnavailableButtonNamesTheHeroLevelTheNextTalentLevelNeeds) {
    Knighted(2, 2);
    GiveGold(100000);
    auto& popup = OpenTalentPopup(Talent);
    auto& unavailable = In(popup, "UpgradeUnavailable");
    EXPECT_TRUE(unavailable.ActiveSelf());
    EXPECT_FALSE(In(popup, "Upgrade").ActiveSelf());
    EXPECT_EQ(Text(In(popup, "UpgradeUnavailable/Reward/Amount")), "6 000") << "the price of level 3";
    Platform::PointerEventData tap;
    unavailable.GetComponent<Client::UIButtonCurrencyPrice>()->OnPointerClick(tap);
    EXPECT_EQ(HintText(), Ember::Format(Localization::Get("description_hero_level_required"), 3));
}

// Same levels as the test above, but with no gold: the tap now leads towards the library instead
// of naming the hero level. The missing currency is thus looked at before the missing level.
TEST_F(HeroTalentViewsTest, WithoutTheCurrencyEitherButtonLeadsToTheLibraryOrItsLockHint) {
    Knighted(2, 2);
    GiveGold(0);
    auto& popup = OpenTalentPopup(Talent);
    Platform::PointerEventData tap;
    const size_t before = JournalSize();
    In(popup, "UpgradeUnavailable").GetComponent<Client::UIButtonCurrencyPrice>()->OnPointerClick(tap);
    EXPECT_EQ(HintText(), Localization::Get("lock_library")) << "the library is not open yet";
    EXPECT_EQ(JournalSize(), before);
}

TEST_F(HeroTalentViewsTest, WithTheLibraryOpenTheLockedTapClosesEverythingAndOpensTheLibrary) {
    auto configs = Locator().GetInstance<Model::Configs::IConfigManager>();
    ASSERT_NE(configs->Alias()->ContentLibraryIdRef(), nullptr);
    // The library is unlocked straight in the save data, under the key the alias config gives.
    // Without this the tap would end in the lock hint, as in the previous test.
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked(configs->Alias()->ContentLibraryIdRef()->Key());
    Knighted(2, 2);
    GiveGold(0);
    // The hero window is opened beneath the popup so the test can show that the tap closes both,
    // not just the popup.
    OpenWindow(Knight, Client::UIWindowHeroInfoMode::Default);
    auto& popup = OpenTalentPopup(Talent);
    Platform::PointerEventData tap;
    In(popup, "UpgradeUnavailable").GetComponent<Client::UIButtonCurrencyPrice>()->OnPointerClick(tap);
    RunFrames(2);
    EXPECT_EQ(TalentPopup(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    std::vector<std::string> opened;
    // Comparing the whole list, not just looking for the library, proves that no other window
    // stays open.
    for (const auto& window : Client::UIManager::Instance()->OpenedWindows()) opened.push_back(window->ClassName());
    EXPECT_EQ(opened, std::vector<std::string>{"UIWindowLibrary"});
}

// At hero level 3 the step from talent level 1 to 2 is allowed and costs 3 000. After the tap the
// same open popup must show level 2 and the next price, 6 000, without being reopened.
TEST_F(HeroTalentViewsTest, AnUpgradeTapSendsTheCommandAndRefreshes) {
    Knighted(3, 1);
    GiveGold(100000);
    auto& popup = OpenTalentPopup(Talent);
    auto& upgrade = In(popup, "Upgrade");
    ASSERT_TRUE(upgrade.ActiveSelf());
    EXPECT_EQ(Text(In(popup, "Upgrade/Reward/Amount")), "3 000");
    const size_t before = JournalSize();
    Platform::PointerEventData tap;
    upgrade.GetComponent<Client::UIButtonCurrencyPrice>()->OnPointerClick(tap);
    EXPECT_EQ(Commands(before), std::vector<std::string>{"HeroTalentUpgradeCommand"});
    EXPECT_EQ(Talents().GetHeroTalentInfo(Talent).Level, 2);
    EXPECT_EQ(Text(In(popup, "Upgrade/Reward/Amount")), "6 000") << "refreshed to the next level";
    EXPECT_EQ(Text(In(popup, "Talent/Level/Caption")), Lvl(2));
}

TEST_F(HeroTalentViewsTest, TheInfoButtonShowsTheThreeTalentLines) {
    Knighted(3, 1);
    auto& popup = OpenTalentPopup(Talent);
    EXPECT_FALSE(In(popup, "InfoPopup").ActiveSelf());
    popup.OnInfoClicked();
    auto lines = In(popup, "InfoPopup").GetComponent<Client::UISimplePopupMultistring>()->ShownLabels();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->Text(), Localization::Get("description_hero_talent_01"));
    EXPECT_EQ(lines[2]->Text(), Localization::Get("description_hero_talent_03"));
}

// One element goes through all four states in turn, so each SetContent must also switch off the
// mark left by the state before: "New" has to be gone once the element is locked.
TEST_F(HeroTalentViewsTest, ASkinElementShowsExactlyItsStatesMarkAndTheRaritysColours) {
    auto element = Make<Client::UIWindowHeroSkinElement>("UI/Heroes/HeroSkinElement");
    const auto& hero = Hero("ash_mage");
    const auto* skin = hero.PrimarySkinIdRef();
    ASSERT_NE(skin, nullptr);
    const struct {
        State Which;
        bool Selected, New, Locked;
    } cases[] = {{State::Default, false, false, false},
                 {State::Selected, true, false, false},
                 {State::New, false, true, false},
                 {State::Locked, false, false, true}};
    // SetContent runs four times with a callback, yet the single tap at the end counts one. Each
    // call therefore replaces the earlier callback instead of adding to it, and the element still
    // answers taps in its last state, locked.
    int taps = 0;
    for (const auto& c : cases) {
        element->SetContent(*skin, hero.RarityIdRef(), c.Which, [&](const Model::Configs::HeroSkinConfig&) { ++taps; });
        EXPECT_EQ(PopupAt(*element->Node(), "Selected").ActiveSelf(), c.Selected);
        EXPECT_EQ(PopupAt(*element->Node(), "New").ActiveSelf(), c.New);
        EXPECT_EQ(PopupAt(*element->Node(), "Locked").ActiveSelf(), c.Locked);
    }
    const auto* rarity = Client::RarityInfo::Instance()->GetRarity(hero.RarityIdRef());
    ASSERT_NE(rarity, nullptr);
    auto shadow = PopupAt(*element->Node(), "Shadow").GetComponent<Client::SimpleGradient>();
    // The gradient runs from the rarity's shadow colour at zero alpha to the same colour at its
    // own alpha, so only the opacity changes along it.
    auto clear = rarity->ShadowColor;
    clear.a = 0.0f;
    EXPECT_EQ(shadow->StartColor(), clear);
    EXPECT_EQ(shadow->EndColor(), rarity->ShadowColor);
    Platform::PointerEventData tap;
    PopupAt(*element->Node(), "Button").GetComponent<Client::UIButton>()->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
}

TEST_F(HeroTalentViewsTest, TheSpellTileCaptionsItsLevelAndATapWithoutACallbackDoesNothing) {
    OpenWindow("ash_mage", Client::UIWindowHeroInfoMode::Default);
    auto spell = WindowAt("Info/Spell").GetComponent<Client::UIPopupHeroesElementSpell>();
    // A default ability is enough, since the test looks only at the level, the lock and the tap.
    Model::Configs::AbilityFakeConfig ability;
    int taps = 0;
    spell->SetContent(ability, 4, true, [&] { ++taps; });
    EXPECT_EQ(Text(WindowAt("Info/Spell/Level")), Lvl(4));
    EXPECT_TRUE(WindowAt("Info/Spell/Locked").ActiveSelf());
    Platform::PointerEventData tap;
    spell->Button()->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
    // Passing no callback must also drop the earlier one: the second tap neither fails nor raises
    // the count above 1.
    spell->SetContent(ability, 1, false, nullptr);
    EXPECT_FALSE(WindowAt("Info/Spell/Locked").ActiveSelf());
    spell->Button()->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ArmyTests
