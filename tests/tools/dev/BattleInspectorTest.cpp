// The battle inspector over a test battle: the value histories and their routing, the filter,
// picking by tap, the card's content, the modifier rows and the card's life.

#include "tools/dev/BattleInspector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleToolsFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "math/F64.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Selectable.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using FixMath::F64;
using Meta::Army::Modifier;
using Meta::Army::ModifierType;
namespace HealthEvents = BusEvents::Units::HealthAbilities;

// Puts units into a test battle and inspects the cards that the panel keeps for them. Damage and
// healing are published straight to the service bus, and modifiers go through the battle's own
// service, so the cards are fed by the same events as in a battle. Tests look at both the panel's
// map of cards and the active nodes on screen, because a card can leave one without leaving the
// other.
class BattleInspectorTest : public BattleToolsFixture {
protected:
    UICheatsBattleInfo& Panel() {
        // Only the first call sets up the armies and shows the panel. Later calls just fetch it,
        // so Card(), which goes through here, does not reopen a panel that a test has hidden.
        if (!shown_) {
            service_->SetupArmies(false);
            Show("BattleInfo");
            shown_ = true;
        }
        return *At("BattleInfo").GetComponent<UICheatsBattleInfo>();
    }
    UICheatsBattleInfoUnitStats* Card(const Battle::Unit* unit) {
        auto found = Panel().Stats().find(unit);
        // Null means that the unit has no card. The pointer does not own the card, so a test that
        // needs it after removal takes the shared pointer from Stats() instead.
        return found == Panel().Stats().end() ? nullptr : found->second.get();
    }
    // Cards shown under the panel's card parent.
    size_t ShownCards() {
        // One frame lets pending changes to the cards take effect before the nodes are counted.
        RunFrames(1);
        size_t count = 0;
        // Only active children count, since a card given back may stay under the parent as an
        // inactive node.
        for (const auto& child : At("BattleInfo/Cards").Children()) count += child->ActiveSelf() ? 1 : 0;
        return count;
    }
    void Choose(const std::string& list, const std::string& option) {
        auto dropdown = At("BattleInfo/" + list).GetComponent<Platform::Dropdown>();
        const auto& options = dropdown->Options();
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i] == option) {
                // When the wanted option is already selected, the value is first moved elsewhere,
                // so that the second SetValue is a real change and not a repeat of the current
                // value.
                if (dropdown->Value() == static_cast<int32_t>(i)) dropdown->SetValue(i == 0 ? 1 : 0);
                dropdown->SetValue(static_cast<int32_t>(i));
                return;
            }
        }
        // Reached only when no option matches; it names the missing option and lets the test go
        // on.
        ADD_FAILURE() << option;
    }
    static F64 Amount(double value) { return F64::FromDouble(value); }
    static void Damage(Battle::Unit* source, Battle::Unit* target, double amount) {
        Battle::Damage damage(source, target, Amount(amount), std::string("Melee"), true, nullptr, Amount(amount), false);
        // Announces the damage without applying it, so the unit's health stays as it was. The
        // event points at a local object, so listeners have to read it during Publish and must not
        // keep it.
        Client::ServiceBus::Instance().Publish(HealthEvents::EventUnitDamaged(&damage));
    }
    static void Heal(Battle::Unit* source, Battle::Unit* target, double amount) {
        Battle::Heal heal(source, target, Amount(amount));
        // Like Damage, this only publishes. The amount is passed as a positive number; the minus
        // sign on the card is added by the inspector.
        Client::ServiceBus::Instance().Publish(HealthEvents::EventUnitHealed(&heal));
    }
    Battle::ModifierService& Modifiers() {
        return *Client::ServiceLocator::Instance().GetInstance<Battle::ModifierService>();
    }
    static std::vector<std::string> Rows(const UICheatsBattleInfoUnitStats& card) {
        std::vector<std::string> rows;
        // Row texts in the order the card holds them, so tests can check the order as well as the
        // content.
        for (const auto& row : card.Modifiers()) rows.push_back(row->Text());
        return rows;
    }

    bool shown_ = false;
};

TEST_F(BattleInspectorTest, HistoriesKeepFourTruncatedValuesAndDamagesGoToTheAttackersCardFirst) {
    auto& panel = Panel();
    Battle::Unit* knight = Place("footman", CharacterGroup::Player, 0.0f);
    Battle::Unit* raider = Place("raider", CharacterGroup::Enemy, 0.0f);
    Battle::Unit* healer = Place("footman", CharacterGroup::Player, 3.0f);
    panel.CreateStats(*knight);
    panel.CreateStats(*raider);
    ASSERT_NE(Card(knight), nullptr);
    ASSERT_NE(Card(raider), nullptr);

    // Six hits against a history of four: 10 and 20 fall out at the front and 30|40|50|60 remains,
    // oldest first.
    for (double amount : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0}) Damage(knight, raider, amount);
    EXPECT_EQ(Card(knight)->AttackText(), "30|40|50|60");
    EXPECT_EQ(Card(raider)->DamageText(), "") << "both carded: only the attacker's card hears it";

    Damage(knight, raider, 12.6);
    // 12.6 is cut to 12, where rounding would give 13, and it pushes out the 30.
    EXPECT_EQ(Card(knight)->AttackText(), "40|50|60|12");
    Heal(knight, raider, 3.2);
    // -3.2 becomes -3; rounding down would give -4. Heals share the four places with damage, so
    // the 40 drops out.
    EXPECT_EQ(Card(knight)->AttackText(), "50|60|12|-3") << "heals negated, then truncated toward zero";

    // An uncarded source: the target's card takes it.
    Heal(healer, knight, 7.9);
    // The healer has no card, so the heal lands in the target's damage list instead, as -7 for
    // 7.9.
    EXPECT_EQ(Card(knight)->DamageText(), "-7");
    Damage(healer, raider, 7.9);
    EXPECT_EQ(Card(raider)->DamageText(), "7");
    // With neither source nor target there is no card to choose. Nothing is compared here; the
    // line passes if the event is handled without failing.
    Damage(nullptr, nullptr, 5.0);
}

TEST_F(BattleInspectorTest, TheFilterChoosesBySideAndUnitSetAndTheListsReadAsLaidOut) {
    auto& panel = Panel();
    Battle::Unit* footman = Place("footman", CharacterGroup::Player, 0.0f);
    Battle::Unit* raider = Place("raider", CharacterGroup::Enemy, 0.0f);
    Battle::Unit* enemyFootman = Place("footman", CharacterGroup::Enemy, 3.0f);

    // "-" in both lists stands for no restriction, so leaving one at "-" filters by the other
    // alone.
    EXPECT_EQ(At("BattleInfo/Groups").GetComponent<Platform::Dropdown>()->Options(),
              (std::vector<std::string>{"-", "Player", "Enemy"}));
    EXPECT_EQ(At("BattleInfo/UnitSets").GetComponent<Platform::Dropdown>()->Options(),
              (std::vector<std::string>{"-", "allTroops", "heroes", "ranged", "undead"}));
    EXPECT_TRUE(panel.Stats().empty()) << "no card until the filter button or a tap";

    Choose("Groups", "Enemy");
    Choose("UnitSets", "-");
    EXPECT_TRUE(panel.Stats().empty()) << "choosing does not rebuild";
    Click("BattleInfo/Filter");
    // Both enemies, the raider and the enemy footman; the player's footman is left out.
    EXPECT_EQ(panel.Stats().size(), 2u);
    EXPECT_NE(Card(raider), nullptr);
    EXPECT_NE(Card(enemyFootman), nullptr);
    EXPECT_EQ(ShownCards(), 2u);

    Choose("Groups", "-");
    // The side is opened up again so that only the unit set decides. Of the three units, only the
    // raider belongs to this set.
    Choose("UnitSets", "undead");
    Click("BattleInfo/Filter");
    EXPECT_EQ(panel.Stats().size(), 1u);
    EXPECT_NE(Card(raider), nullptr) << "only the set's units";
    EXPECT_EQ(ShownCards(), 1u) << "the rebuild gave the earlier cards back";

    Choose("UnitSets", "-");
    // Still the one card from the last rebuild. The lists are read when Filter is clicked, and
    // only then do all three units get cards.
    EXPECT_EQ(panel.Stats().size(), 1u);
    Click("BattleInfo/Filter");
    EXPECT_EQ(panel.Stats().size(), 3u);
    EXPECT_NE(Card(footman), nullptr);
}

TEST_F(BattleInspectorTest, ATapPicksTheFirstUnitWithinReachOnceAndTheFilterStillApplies) {
    auto& panel = Panel();
    Battle::Unit* footman = Place("footman", CharacterGroup::Player, 0.0f);
    Battle::Unit* raider = Place("raider", CharacterGroup::Enemy, 0.0f);
    // Battle positions are fixed-point, while a tap arrives in engine coordinates, so the unit's
    // place is converted first.
    const Platform::Vector3 at = Client::F64Convert::ToEngine(footman->Position);

    // The area that catches taps is active only while picking is switched on.
    EXPECT_FALSE(At("BattleInfo/BattlefieldClick").ActiveSelf());
    At("BattleInfo/PickToggle").GetComponent<Client::UIToggle>()->SetIsOn(true);
    EXPECT_TRUE(At("BattleInfo/BattlefieldClick").ActiveSelf());

    // 1.01 squared is 1.0201, just past the limit of 1.0. The next tap is off by 0.6 on two axes:
    // 0.36 + 0.36 = 0.72, which is within reach although the two offsets add up to more than 1.
    panel.PickAt(at + Platform::Vector3{1.01f, 0.0f, 0.0f});
    EXPECT_TRUE(panel.Stats().empty()) << "farther than squared distance 1.0";
    panel.PickAt(at + Platform::Vector3{0.6f, 0.0f, 0.6f});
    ASSERT_NE(Card(footman), nullptr);
    // Kept to compare identity: a second tap that built a new card would give another pointer even
    // if the content were the same.
    auto* first = Card(footman);
    panel.PickAt(at);
    EXPECT_EQ(Card(footman), first) << "a unit tapped again keeps its card";
    EXPECT_EQ(ShownCards(), 1u) << "and no second card stays on screen untracked";

    Choose("Groups", "Player");
    // No click on Filter is needed for this. A tap checks the chosen side at once, whereas the
    // cards already shown stay until the next rebuild.
    panel.PickAt(Client::F64Convert::ToEngine(raider->Position));
    EXPECT_EQ(Card(raider), nullptr) << "a filtered-out unit gets none";
}

TEST_F(BattleInspectorTest, ACardShowsTheKeyLevelSideAndHealthOfItsUnit) {
    auto& panel = Panel();
    // The last argument is the level, which shows up as "4lvl" in the caption; the raider, placed
    // without it, is at level 1.
    Battle::Unit* footman = Place("footman", CharacterGroup::Player, 0.0f, 4);
    Battle::Unit* raider = Place("raider", CharacterGroup::Enemy, 0.0f);
    panel.CreateStats(*footman);
    panel.CreateStats(*raider);
    RunFrames(1);

    EXPECT_EQ(Card(footman)->Caption(), "footman|4lvl");
    // Half-transparent blue marks the player's side and half-transparent red the enemy's.
    EXPECT_EQ(Card(footman)->Background(), (Platform::Color{0.0f, 0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(Card(raider)->Background(), (Platform::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(Card(raider)->Caption(), "raider|1lvl");

    // Health is written directly with no event published, so the card can only notice it in its
    // frame update. A quarter of the maximum gives a bar value of 0.25.
    raider->Health = raider->MaxHealth / 4;
    RunFrames(1);
    EXPECT_EQ(Card(raider)->HpText(), raider->Health.ToString() + "/" + raider->MaxHealth.ToString());
    EXPECT_FLOAT_EQ(Card(raider)->HpValue(), 0.25f);
}

TEST_F(BattleInspectorTest, ModifierRowsFollowTheFixedTypeOrderAndEveryChangeOfTheUnit) {
    auto& panel = Panel();
    Battle::Unit* footman = Place("footman", CharacterGroup::Player, 0.0f);
    Battle::Unit* other = Place("footman", CharacterGroup::Player, 3.0f);
    // Added before the attack speed modifier but listed after it, which shows that the rows follow
    // the type and not the order of adding. Both exist before the card does, so the card also has
    // to read what is already there.
    Modifiers().AddModifier(*footman, "miss", Modifier(ModifierType::MissSum, 0.5f));
    Modifiers().AddModifier(*footman, "aspd", Modifier(ModifierType::AspdMultiplier, 2.0f));
    panel.CreateStats(*footman);
    panel.CreateStats(*other);
    // Types with display settings show a label and "x" before the value; the other one shows the
    // bare number 0.5.
    EXPECT_EQ(Rows(*Card(footman)), (std::vector<std::string>{"ASPD x2", "0.5"})) << "a type without settings: the default";

    Modifiers().AddModifier(*footman, "speed", Modifier(ModifierType::SpeedMultiplier, 1.5f));
    Modifiers().AddModifier(*footman, "attack", Modifier(ModifierType::AttackMultiplier, 3.0f));
    Modifiers().AddModifier(*footman, "speed2", Modifier(ModifierType::SpeedMultiplier, 1.25f));
    // Attack moves to the front although it was added later. The two speed modifiers share a type
    // and keep their order of adding, 1.5 before 1.25. No frame has run, so the rows are rebuilt
    // within the change itself.
    EXPECT_EQ(Rows(*Card(footman)), (std::vector<std::string>{"ATK x3", "SPD x1.5", "SPD x1.25", "ASPD x2", "0.5"}));
    EXPECT_TRUE(Rows(*Card(other)).empty()) << "a modifier event rebuilds only its unit's card";

    // Removal goes by type and key together: only "speed" goes, and "speed2" of the same type
    // keeps its row.
    Modifiers().RemoveModifier(*footman, ModifierType::SpeedMultiplier, "speed");
    EXPECT_EQ(Rows(*Card(footman)), (std::vector<std::string>{"ATK x3", "SPD x1.25", "ASPD x2", "0.5"}));
}

TEST_F(BattleInspectorTest, CardsGoWithTheirUnitTheirCloseButtonAndTheHiddenPanel) {
    auto& panel = Panel();
    Battle::Unit* footman = Place("footman", CharacterGroup::Player, 0.0f);
    Battle::Unit* raider = Place("raider", CharacterGroup::Enemy, 0.0f);
    panel.CreateAllStats();
    ASSERT_EQ(panel.Stats().size(), 2u);

    // Closed by its own button: its unit's later changes reach no card.
    auto closed = panel.Stats().at(footman);
    Engine().SetActive(*closed->Node(), true);
    RunFrames(1);
    bool clicked = false;
    for (const auto& child : closed->Node()->Children()) {
        if (child->Name() == "Close") {
            child->GetComponent<Client::UIButton>()->PerformNormalClick();
            clicked = true;
        }
    }
    // Without this check a card that has no child named "Close" would go unnoticed in the loop,
    // and the later failures would not point to the cause.
    ASSERT_TRUE(clicked);
    EXPECT_EQ(Card(footman), nullptr);
    Modifiers().AddModifier(*footman, "attack", Modifier(ModifierType::AttackMultiplier, 3.0f));
    // The unit is alive and its modifiers did change, so an empty list means that the closed card
    // no longer listens. If it did, a card reused for another unit could show this unit's rows.
    EXPECT_TRUE(closed->Modifiers().empty()) << "the returned card's change action was dropped";
    EXPECT_EQ(closed->Unit(), nullptr);

    // Disposed: its card goes.
    service_->Erase(Client::F64Convert::ToEngine(raider->Position));
    // From here on the raider pointer is only a key for the lookup and must not be dereferenced,
    // since its unit has been disposed of.
    EXPECT_EQ(Card(raider), nullptr);
    EXPECT_EQ(ShownCards(), 0u);

    // Hidden: no card, nothing routed; shown again: still none.
    Battle::Unit* again = Place("footman", CharacterGroup::Enemy, 0.0f);
    panel.CreateStats(*again);
    // Taken before hiding, because hiding empties the map and Card() would then return null.
    auto card = panel.Stats().at(again);
    Show("BattleInfo", false);
    EXPECT_TRUE(panel.Stats().empty());
    // While carded, this unit would get the 10 in its attack list as the source. The empty text
    // shows that hiding the panel also ends the routing.
    Damage(again, nullptr, 10.0);
    EXPECT_EQ(card->AttackText(), "");
    Show("BattleInfo", true);
    // Showing the panel does not bring the earlier cards back, though the unit is still in the
    // battle; they have to be asked for again by filter or tap.
    EXPECT_TRUE(panel.Stats().empty());
    EXPECT_EQ(ShownCards(), 0u);
}

}  // namespace
}  // namespace DevTools::Tests
