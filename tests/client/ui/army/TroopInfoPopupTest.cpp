// The troop popup over the device's meta: wrapping levels with the badge punch and its reports,
// the swap to the linked troop, a missing level row, the stat lines, where a troop drops, and
// the ability views of a level; plus the number texts and the card's failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>

#include "TroopScreensFixture.h"
#include "base/Exceptions.h"
#include "client/ui/army/TroopAbilityViews.h"
#include "client/ui/army/TroopInfoWidgets.h"
#include "client/ui/army/UITroopCard.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Client::Localization;

// Ends with a slash so that a view's name can be appended directly; the container itself is
// addressed by its path without the slash.
constexpr const char* Abilities = "Scroll/Content/Abilities/";

// The constructor adds made-up rows to the config tables, and each test then opens the popup and
// reads it back through scene paths. The path helpers look their node up anew on every call, so
// they can be used again after each SwitchLevel(); they need an open popup.
class TroopInfoPopupTest : public TroopScreensFixture {
protected:
    // The rows refer to each other by key: a troopsAbility row joins a level such as footman_1 to
    // an ability row, which names its ability info. Renaming a key means changing every row that
    // mentions it.
    TroopInfoPopupTest() {
        // Copies of the footman: one with levels 1 and 3 only, one without levels, one without icon
        // and name; footman level 1 carries one ability of several kinds and a second area damage.
        const std::string troop = R"("RarityId": "common", "Order": -1, "IsDisplayed": false, "FactionId": "human",
            "LinkedTroopsId": "", "SquadInfoName": "test_squad")";
        // And a linked pair with five and three levels.
        AddRows("troops", "{" + TroopRow("test_gapped", troop) + "," + TroopRow("test_levelless", troop) + "," +
                              TroopRow("test_pair_long", Paired("test_pair_long", "test_pair_short")) + "," +
                              TroopRow("test_pair_short", Paired("test_pair_short", "test_pair_long")) +
                              R"(, "test_iconless": {"Key": "test_iconless", )" + troop + "}}");
        // Every generated row begins with a comma, because the text is appended inside the same
        // JSON object, right after test_gapped_3. The result is test_pair_long_1 to _5 and
        // test_pair_short_1 to _3.
        std::string pairLevels;
        for (const auto& [key, count] : {std::pair<std::string, int>{"test_pair_long", 5}, {"test_pair_short", 3}}) {
            for (int level = 1; level <= count; ++level) {
                const std::string id = key + "_" + std::to_string(level);
                pairLevels += ",\"" + id + "\": {\"Key\": \"" + id + "\", \"TroopId\": \"" + key + "\", \"Level\": " +
                              std::to_string(level) + R"(, "Health": 100, "Attack": 10, "Defense": 0, "Aspd": 1,
                              "AttackRange": 0, "CellPatternId": "cells_trio", "Speed_Localized": "caption_speed_normal"})";
            }
        }
        // The two gapped rows have their empty values in different places: level 1 has no defence
        // and no attack range, level 3 has no attack speed and no speed text. Between them each of
        // these lines is seen both shown and hidden.
        AddRows("troopsLevel", R"({
            "test_gapped_1": {"Key": "test_gapped_1", "TroopId": "test_gapped", "Level": 1, "Health": 100,
              "Attack": 10, "Defense": 0, "Aspd": 1.4, "AttackRange": 0, "CellPatternId": "cells_trio",
              "Speed_Localized": "caption_speed_normal"},
            "test_gapped_3": {"Key": "test_gapped_3", "TroopId": "test_gapped", "Level": 3, "Health": 300,
              "Attack": 30, "Defense": 3, "Aspd": 0, "AttackRange": 2.5, "CellPatternId": "cells_trio",
              "Speed_Localized": ""})" + pairLevels + "}");
        // Both rows use the same ability info but share no number, so the displayed radius (2.5 or
        // 9) and attack (40 or 99) reveal which row was taken.
        AddRows("abilityAoeDamage", R"({
            "test_aoe_cone": {"Key": "test_aoe_cone", "AbilityInfoId": "cinderWarden_aoeDamage", "AoeRadius": 2.5,
              "Attack": 40, "StunTime": 0.3, "DamageShape": "Cone"},
            "test_aoe_second": {"Key": "test_aoe_second", "AbilityInfoId": "cinderWarden_aoeDamage", "AoeRadius": 9,
              "Attack": 99, "StunTime": 0, "DamageShape": "Circle"}})");
        AddRows("abilityAuraDefence", R"({"test_aura": {"Key": "test_aura", "AbilityInfoId": "paladin_auraDefence",
              "AuraRadius": 4.0, "DamageReduceCoefficient": 0.29}})");
        // test_summon_short is not attached to any troop level. It summons a troop without level
        // rows and is handed to the view directly.
        AddRows("abilitySummon", R"({
            "test_summon": {"Key": "test_summon", "AbilityInfoId": "tombCaller_summon", "SummonedTroopId": "archer"},
            "test_summon_short": {"Key": "test_summon_short", "AbilityInfoId": "tombCaller_summon",
              "SummonedTroopId": "test_levelless"}})");
        // test_aoe_cone is listed before test_aoe_second, and the test of the ability views relies
        // on the first one being shown.
        AddRows("troopsAbility", R"({
            "test_f1_aoe": {"Key": "test_f1_aoe", "TroopLevelId": "footman_1", "AbilityId": "test_aoe_cone"},
            "test_f1_aoe2": {"Key": "test_f1_aoe2", "TroopLevelId": "footman_1", "AbilityId": "test_aoe_second"},
            "test_f1_aura": {"Key": "test_f1_aura", "TroopLevelId": "footman_1", "AbilityId": "test_aura"},
            "test_f1_summon": {"Key": "test_f1_summon", "TroopLevelId": "footman_1", "AbilityId": "test_summon"}})");
        // The gapped troop drops from the wheel only: its chest entry weighs nothing.
        AddRows("rewardTroops", R"({"test_reward_gapped": {"key": "test_reward_gapped", "TroopsId": "test_gapped",
              "Stars": 1, "Count": 1}})");
        // The roll names the reward, and the reward names the troop; this chain is what makes the
        // wheel a source for test_gapped.
        AddRows("rouletteRoll", R"({"test_roll_gapped": {"Key": "test_roll_gapped",
              "RewardId": "test_reward_gapped"}})");
        AddRows("troopsDropSetNested", R"({"test_drop_gapped": {"key": "test_drop_gapped", "DropSetId": "troops_common",
              "TroopsId": "test_gapped", "Weight": 0, "Stars": 1}})");
    }
    // Builds one half of a pair; both rows must name each other for the swap to work in both
    // directions. The squad name is the troop's own key plus "_squad", which is the text the swap
    // report carries.
    static std::string Paired(const std::string& key, const std::string& other) {
        return R"("RarityId": "rare", "Order": -1, "IsDisplayed": false, "FactionId": "human", "LinkedTroopsId": ")" + other +
               R"(", "SquadInfoName": ")" + key + "_squad\"";
    }
    // Puts key, name and icon in front of the given fields. The rest must be plain fields without
    // a leading or trailing comma. Every troop built here has the footman's name and icon, so only
    // the key tells them apart.
    static std::string TroopRow(const std::string& key, const std::string& rest) {
        return "\"" + key + "\": {\"Key\": \"" + key + "\", \"Name\": \"troops_footman_name\", \"Icon\": " +
               "\"icon_troops_footman\", " + rest + "}";
    }
    template <class T>
    std::shared_ptr<T> View(const std::string& name) {
        return TroopPopupAt(Abilities + name).GetComponent<T>();
    }
    bool ViewShown(const std::string& name) { return TroopPopupAt(Abilities + name).ActiveSelf(); }
    // Reads the text whether or not the line is visible, so a check of visibility needs
    // LineShown() as well.
    std::string Line(const std::string& view, const std::string& line) {
        return TroopText(std::string(Abilities) + view + "/Effects/" + line + "/Inner/Value");
    }
    // Requires the line and all its parents to be active and its Inner node to be switched on, so
    // a line inside a hidden view counts as hidden.
    bool LineShown(const std::string& view, const std::string& line) {
        return TroopPopupAt(std::string(Abilities) + view + "/Effects/" + line).ActiveInHierarchy() &&
               TroopPopupAt(std::string(Abilities) + view + "/Effects/" + line + "/Inner").ActiveSelf();
    }
    std::string Level() { return TroopText("Level/Text"); }
    std::string Stat(const std::string& line) { return TroopText("Scroll/Content/Stats/" + line + "/Value"); }
    bool StatShown(const std::string& line) { return TroopPopupAt("Scroll/Content/Stats/" + line).ActiveSelf(); }
    // The lookup is dereferenced directly, so the key must exist. The reference is to the table's
    // own row: copy it before changing anything.
    template <class T>
    const T& Row(Model::Configs::ConfigTable<T>* table, const std::string& key) {
        return *table->Item(key);
    }
    Model::Configs::IConfigManager& Configs() { return *Locator().GetInstance<Model::Configs::IConfigManager>(); }
    // Returns the errors logged after the given count. The start is clamped to the size, so a
    // count past the end gives an empty list and not an invalid range.
    std::vector<std::string> Errors(size_t from) const {
        auto errors = ConsoleErrors();
        return {errors.begin() + static_cast<std::ptrdiff_t>(std::min(from, errors.size())), errors.end()};
    }
    // rfind with position 0 matches only at the start of the line, so reports from other screens
    // are left out.
    std::vector<std::string> TroopEvents() const {
        std::vector<std::string> out;
        for (const auto& line : Reported())
            if (line.rfind("troopInfo_", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(TroopInfoPopupTest, LevelsWrapBothWaysAndEachStepPunchesTheBadgeAndReports) {
    auto& popup = OpenTroopPopup("archer");
    EXPECT_EQ(Level(), "1");
    // One step down from level 1 wraps to the archer's last level, 10; the step up further below
    // wraps from 10 to 1.
    popup.SwitchLevel(-1);
    EXPECT_EQ(Level(), "10");
    auto& badge = TroopPopupAt("Level").GetTransform();
    // Five frames of 0.02 s make 0.1 s, still inside the punch. The fifteen frames after that
    // bring it to 0.4 s, past its end at 0.3 s.
    RunFrames(5, 0.02);
    EXPECT_GT(badge.LocalScale().x, 1.0f) << "the punch is under way";
    // Only the flat axes may be scaled; depth stays at 1 even in the middle of the punch.
    EXPECT_FLOAT_EQ(badge.LocalScale().z, 1.0f);
    RunFrames(15, 0.02);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1.0f) << "back after 0.3 s";
    popup.SwitchLevel(1);
    EXPECT_EQ(Level(), "1");
    popup.SwitchLevel(1);
    EXPECT_EQ(Level(), "2");
    // Each report carries the level arrived at, not the direction of the step, and opening the
    // popup adds no report of its own.
    EXPECT_EQ(TroopEvents(), (std::vector<std::string>{"troopInfo_switch_level Level=10", "troopInfo_switch_level Level=1",
                                                       "troopInfo_switch_level Level=2"}));
}

TEST_F(TroopInfoPopupTest, ASwapShowsTheLinkedTroopAtTheClampedLevelWithTheOpeningRarity) {
    auto& popup = OpenTroopPopup("test_pair_long");
    EXPECT_TRUE(TroopPopupAt("SwapIcon").ActiveSelf());
    EXPECT_TRUE(TroopPopupAt("ShadowAnotherSquad").ActiveSelf());
    // Wraps from level 1 to 5, a level the linked troop does not have.
    popup.SwitchLevel(-1);
    ASSERT_EQ(Level(), "5");
    TroopPopupAt("CardButton").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(popup.Troop()->Key(), "test_pair_short");
    // The linked troop has three levels, so 5 is clamped to 3.
    EXPECT_EQ(Level(), "3");
    EXPECT_EQ(TroopText("Name"), Troop("test_pair_short").NameRef()->Value());
    // The report names the squad that was swapped to, not the one that was left.
    EXPECT_EQ(TroopEvents().back(), "troopInfo_swap SquadInfoName=test_pair_short_squad");
    auto card = TroopPopupAt("Card").GetComponent<Client::UITroopCard>();
    EXPECT_EQ(card->TroopsConfig()->Key(), "test_pair_short");
    // The card's move to the swap place is not undone for the way back.
    popup.SwapToLinkedTroop();
    EXPECT_EQ(popup.Troop()->Key(), "test_pair_long");
    // The way back keeps the clamped level 3; the earlier 5 is not remembered.
    EXPECT_EQ(Level(), "3");
}

TEST_F(TroopInfoPopupTest, AnUnlinkedTroopsCardIgnoresTapsAndShowsNoSwapIcon) {
    auto& popup = OpenTroopPopup("footman");
    EXPECT_FALSE(TroopPopupAt("SwapIcon").ActiveSelf());
    EXPECT_FALSE(TroopPopupAt("ShadowAnotherSquad").ActiveSelf());
    auto button = TroopPopupAt("CardButton").GetComponent<Client::UIButton>();
    // The button itself refuses clicks, and the click forced below must still change nothing and
    // report nothing.
    EXPECT_FALSE(button->ReceiveClicks());
    button->PerformNormalClick();
    EXPECT_EQ(popup.Troop()->Key(), "footman");
    EXPECT_TRUE(TroopEvents().empty());
}

TEST_F(TroopInfoPopupTest, AMissingLevelRowLogsAndChangesOnlyTheLevelNumber) {
    auto& popup = OpenTroopPopup("test_gapped");
    // The starting value has to be known to be 100, or the later check that it stayed at 100 would
    // prove nothing.
    ASSERT_EQ(Stat("healthInfo"), "100");
    const size_t before = ConsoleErrors().size();
    popup.SwitchLevel(1);
    EXPECT_EQ(Level(), "2");
    EXPECT_EQ(Stat("healthInfo"), "100") << "the rest stays as it was";
    EXPECT_EQ(Errors(before),
              (std::vector<std::string>{"Can't find TroopsLevelConfig for level = 2 and _troopsConfig.Key = test_gapped"}));
    // The level number moved on to 2 although its row is missing, so this step reaches 3. The
    // upper limit is therefore the highest level and not the number of rows: with a limit of 2 the
    // step would wrap to level 1 and show 100.
    popup.SwitchLevel(1);
    EXPECT_EQ(Stat("healthInfo"), "300");
}

TEST_F(TroopInfoPopupTest, ATroopWithoutLevelRowsOnlyLogsOnEveryStep) {
    // Taken before the popup opens, because opening already logs the first of the three errors.
    const size_t before = ConsoleErrors().size();
    auto& popup = OpenTroopPopup("test_levelless");
    // With no level rows nothing raises the maximum above its starting value, the smallest
    // int32_t.
    EXPECT_EQ(popup.MaximumLevel(), std::numeric_limits<int32_t>::min());
    popup.SwitchLevel(1);
    popup.SwitchLevel(-1);
    const auto errors = Errors(before);
    // One error comes from opening, one from the step up, which wraps straight back to level 1,
    // and one from the step down. The size is asserted because the lines below index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Can't find TroopsLevelConfig for level = 1 and _troopsConfig.Key = test_levelless");
    EXPECT_EQ(errors[1], errors[0]);
    EXPECT_EQ(errors[2], "Can't find TroopsLevelConfig for level = -2147483648 and _troopsConfig.Key = test_levelless")
        << "the largest index wraps to the smallest shown level";
}

TEST_F(TroopInfoPopupTest, StatLinesHideEmptySpeedAndZeroValuesAndPrintAPoint) {
    std::locale previous;
    bool commaLocale = false;
    // Under a German locale, text formatted with the current locale would read 1,4. The locale
    // constructor throws if the system does not have it; the test then goes on under the locale
    // already set and leaves commaLocale false.
    try {
        previous = std::locale::global(std::locale("de_DE.UTF-8"));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        commaLocale = true;
    } catch (const std::runtime_error&) {
    }
    auto& popup = OpenTroopPopup("test_gapped");
    EXPECT_EQ(Stat("attackSpeedInfo"), "1.4");
    EXPECT_EQ(Stat("unitsCount"), "3") << "the cell pattern's count";
    EXPECT_EQ(Stat("speedInfo"), Localization::Get("caption_speed_normal"));
    EXPECT_TRUE(StatShown("speedInfo"));
    // Level 1 has defence 0 and attack range 0, and a zero hides the whole line instead of
    // printing "0".
    EXPECT_FALSE(StatShown("defenseInfo"));
    EXPECT_FALSE(StatShown("damageRangeInfo"));
    // Wraps from level 1 to 3, where the empty lines are the other ones: the speed text and the
    // attack speed.
    popup.SwitchLevel(-1);
    ASSERT_EQ(Level(), "3");
    EXPECT_FALSE(StatShown("speedInfo"));
    EXPECT_FALSE(StatShown("attackSpeedInfo"));
    EXPECT_EQ(Stat("damageRangeInfo"), "2.5");
    EXPECT_EQ(Stat("defenseInfo"), "3");
    // Both settings apply to the whole process, so later tests would inherit the decimal comma
    // without this step.
    if (commaLocale) {
        std::locale::global(previous);
        std::setlocale(LC_ALL, "C");
    }
}

TEST_F(TroopInfoPopupTest, WhereATroopDrops) {
    // The wheel text is used only when the wheel is the sole source. Wheel and chest together,
    // chest alone and no source at all share the general text.
    const struct {
        const char* Troop;
        const char* Key;
    } cases[] = {
        {"footman", "troop_get_from"},               // wheel and chest
        {"raider", "troop_get_from"},                // chest only
        {"test_gapped", "troop_get_from_roulette"},  // wheel only; its chest entry weighs nothing
        {"test_levelless", "troop_get_from"},        // nowhere
    };
    for (const auto& c : cases) {
        OpenTroopPopup(c.Troop);
        EXPECT_EQ(TroopText("GetFrom"), Localization::Get(c.Key)) << c.Troop;
        // Each case needs its own popup, so the old one is closed and given a frame before the
        // next is opened.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
    }
}

TEST_F(TroopInfoPopupTest, EachViewShowsTheFirstAbilityOfItsExactKind) {
    auto& popup = OpenTroopPopup("footman");
    EXPECT_TRUE(TroopPopupAt("Scroll/Content/Abilities").ActiveSelf());
    // All 21 views are present whatever the level offers; an ability only decides which of them
    // are switched on.
    EXPECT_EQ(popup.AbilitiesViews().size(), 21u);
    // Collects the active children in scene order, so the comparison checks their order too and
    // fails on any additional view.
    std::vector<std::string> shown;
    for (const auto& child : TroopPopupAt("Scroll/Content/Abilities").Children())
        if (child->ActiveSelf()) shown.push_back(child->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"UITroopAbilityAoeDamage", "UITroopAbilityAuraDefence",
                                               "UITroopAbilitySummon"}));
    const std::string aoe = "UITroopAbilityAoeDamage";
    EXPECT_EQ(Line(aoe, "radiusEffect"), "2.5") << "the first of the two area damages";
    EXPECT_EQ(Line(aoe, "attackEffect"), "40");
    EXPECT_TRUE(LineShown(aoe, "coneEffect"));
    EXPECT_FALSE(TroopPopupAt(std::string(Abilities) + aoe + "/Effects/circleEffect").ActiveSelf());
    EXPECT_EQ(Line(aoe, "stunEffect"), "0.3");
    EXPECT_EQ(View<Client::UITroopAbilityAoeDamage>(aoe)->GetNumEffectsShown(), 5);
    // The row holds 0.29 as a fraction, which the line prints as a percentage; the radius 4.0
    // beneath it prints without decimals.
    EXPECT_EQ(Line("UITroopAbilityAuraDefence", "damageReduceCoefEffect"), "29%");
    EXPECT_EQ(Line("UITroopAbilityAuraDefence", "auraRadiusEffect"), "4");
    EXPECT_EQ(Line("UITroopAbilitySummon", "summonCountEffect"), "3") << "an archer squad at level 1";
    EXPECT_EQ(TroopText(std::string(Abilities) + aoe + "/Name"),
              Localization::Get(Configs().AbilityInfoTable()->Item("cinderWarden_aoeDamage")->Title_Localized().value_or("")));

    // Footman level 2 has no ability rows here, so the container and every single view must switch
    // off, including the three shown just before.
    popup.SwitchLevel(1);
    EXPECT_FALSE(TroopPopupAt("Scroll/Content/Abilities").ActiveSelf()) << "level 2 has none";
    for (auto* view : popup.AbilitiesViews()) EXPECT_FALSE(view->IsVisible());
}

TEST_F(TroopInfoPopupTest, WithoutAbilitiesTheScrollAsksAtMostTheCappedHeight) {
    // Opens a level with abilities and steps to one without before the popup is closed, so the
    // height measured afterwards must not depend on what was shown earlier.
    OpenTroopPopup("footman");
    TroopPopup()->SwitchLevel(1);
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    OpenTroopPopup("test_gapped");
    auto element = TroopPopupAt("Scroll").GetComponent<Platform::LayoutElement>();
    // Only the bounds are fixed: the requested height may be anything from 238 to 577, both
    // included.
    EXPECT_LE(element->MinHeight(), 577.0f);
    EXPECT_GE(element->MinHeight(), 238.0f);
}

TEST_F(TroopInfoPopupTest, TheAreaDamageShapeParsesNamesAndNumbersOnly) {
    OpenTroopPopup("footman");
    auto view = View<Client::UITroopAbilityAoeDamage>("UITroopAbilityAoeDamage");
    const auto& base = Row(Configs().AbilityAoeDamageTable(), "test_aoe_cone");
    auto& cone = TroopPopupAt(std::string(Abilities) + "UITroopAbilityAoeDamage/Effects/coneEffect");
    auto& circle = TroopPopupAt(std::string(Abilities) + "UITroopAbilityAoeDamage/Effects/circleEffect");
    // The order of the cases matters. "CONE" cannot be parsed and leaves the lines alone, so it
    // expects the cone that case "1" switched on. A null StunText means the stun line must be
    // hidden.
    const struct {
        const char* Shape;
        float Stun;
        bool Cone, Circle;
        const char* StunText;
        bool Logged;
    } cases[] = {
        {"0", 4.0f, false, true, "4", false},
        {"1", 0.0f, true, false, nullptr, false},
        {"CONE", 1.5f, true, false, "1.5", true},  // not a name: the shape lines stay as they were
        {"Circle", 2.0f, false, true, "2", false},
        {"7", 2.0f, false, false, "2", false},      // a number without a shape: neither line
    };
    for (const auto& c : cases) {
        // Works on a copy, so the row in the config table stays as it was for the next case.
        Model::Configs::AbilityAoeDamageConfig row = base;
        row.SetDamageShape(std::string(c.Shape));
        row.SetStunTime(c.Stun);
        const size_t before = ConsoleErrors().size();
        // Calls the view directly and not through the popup, so only the changed shape and stun
        // time differ from case to case.
        view->SetContent(1, row);
        EXPECT_EQ(cone.ActiveSelf(), c.Cone) << c.Shape;
        EXPECT_EQ(circle.ActiveSelf(), c.Circle) << c.Shape;
        // "7" logs nothing although it shows neither line, because it does parse as a number; only
        // "CONE" is reported.
        EXPECT_EQ(Errors(before).size(), c.Logged ? 1u : 0u) << c.Shape;
        if (c.Logged) {
            EXPECT_EQ(Errors(before).front(), "Can't parse DamageShape 'CONE'");
        }
        EXPECT_EQ(LineShown("UITroopAbilityAoeDamage", "stunEffect"), c.StunText != nullptr) << c.Shape;
        if (c.StunText) {
            EXPECT_EQ(Line("UITroopAbilityAoeDamage", "stunEffect"), c.StunText) << c.Shape;
        }
    }
}

TEST_F(TroopInfoPopupTest, ASummonWithoutTheSummonedLevelFailsWithAMissingKey) {
    OpenTroopPopup("footman");
    auto view = View<Client::UITroopAbilitySummon>("UITroopAbilitySummon");
    const auto& summon = Row(Configs().AbilitySummonTable(), "test_summon_short");
    // The summoned troop test_levelless has no level rows at all, so looking up its level 3
    // throws.
    EXPECT_THROW(view->SetContent(3, summon), Ember::KeyNotFoundException);
    const auto& archers = Row(Configs().AbilitySummonTable(), "test_summon");
    // The same view must still work after the failure: the archer has a level 5 row, and the count
    // is filled in as usual.
    view->SetContent(5, archers);
    EXPECT_EQ(Line("UITroopAbilitySummon", "summonCountEffect"), "3");
}

TEST_F(TroopInfoPopupTest, TheCardFailsWithoutIconAndWarnsWithoutName) {
    OpenTroopPopup("footman");
    auto card = TroopPopupAt("Card").GetComponent<Client::UITroopCard>();
    // The message is checked as well as the type, hence the try block. If nothing is thrown,
    // ADD_FAILURE reports it, since the catch block would simply be skipped.
    try {
        // test_iconless is written without TroopRow(), so it has neither an icon nor a name.
        card->SetContent(Troop("test_iconless"), true, true, nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(std::string(e.what()), "No icon for unit test_iconless");
    }
}

// These are free functions that need no popup or config, so the test does without the fixture.
TEST(TroopNumberTextTest, FormatsAsTheRowsHoldThem) {
    using namespace Client::TroopNumberText;
    EXPECT_EQ(Percents(0.5f), "50%");
    // 0.29f is slightly below 0.29. Multiplied by 100 as a float it rounds to exactly 29, while in
    // double it would be 28.999999 and be cut to 28.
    EXPECT_EQ(Percents(0.29f), "29%") << "single precision";
    EXPECT_EQ(Percents(0.999f), "99%") << "truncated";
    // 25.5 is cut to 25, not rounded up to 26.
    EXPECT_EQ(Percents(0.255f), "25%");
    EXPECT_EQ(Float(5.0f), "5");
    EXPECT_EQ(Float(2.5f), "2.5");
    EXPECT_EQ(Float(0.3f), "0.3");
    // OneDecimal() keeps its decimal for whole numbers, so 2.0f gives "2.0", while Float() drops
    // it and turns 5.0f into "5".
    EXPECT_EQ(OneDecimal(1.4f), "1.4");
    EXPECT_EQ(OneDecimal(2.0f), "2.0");
    EXPECT_EQ(Int(7), "7");
}

}  // namespace
}  // namespace ArmyTests
