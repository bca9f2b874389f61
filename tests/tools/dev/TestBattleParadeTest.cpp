// The unit parade over a test battle: the rows of troops, the columns of heroes, the run and
// idle buttons, the heroes' hidden health bars, and a parade unit without its level.

#include "tools/dev/TestBattleParade.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestBattlePanelFixture.h"
#include "battle/setup/CellManager.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/IUnit.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"
#include "DevMenuFixture.h"

namespace DevTools::Tests {
namespace {

using Battle::CharacterGroup;
using Client::ServiceLocator;
using Model::Configs::CharacterAnimationType;
using Platform::Vector3;

// Counts the forced plays the parade asks for.
class RecordingAnimations final : public Battle::AnimationService {
    // Headless: no registry to read lengths from.
public:
    // Remembers the latest flag so that SetAnimation below can tell a forced play from an ordinary
    // one; a unit is listed once for each time its flag is raised.
    void ForceSetAnimationFlag(Battle::Unit& unit, bool flag) override {
        if (flag) Forced.push_back(&unit);
        ForceOn = flag;
    }
    // A play counts as forced when it arrives between raising and clearing the flag. The battle's
    // own animation calls therefore do not disturb the counts in Played, while Durations takes
    // every call.
    void SetAnimation(Battle::Unit& unit, CharacterAnimationType type, FixMath::F64 duration) override {
        if (ForceOn) Played.emplace_back(&unit, type);
        Durations.push_back(duration);
    }
    // A fixed length for any unit and type, so the parade needs no animation data.
    FixMath::F64 GetAnimationDuration(Battle::Unit&, CharacterAnimationType) override { return FixMath::F64::One; }
    std::vector<FixMath::F64> Durations;
    std::vector<Battle::Unit*> Forced;
    std::vector<std::pair<Battle::Unit*, CharacterAnimationType>> Played;
    bool ForceOn = false;
};

// Shows each new hero's bar at once, as a unit view with a bar pivot would; headless test
// battles make no views, so without this every bar starts hidden anyway.
class ViewedBars {
public:
    // Must be created before the parade is shown, or it misses the events for the units placed
    // first.
    explicit ViewedBars(std::shared_ptr<Client::HealthBarManager> bars) : bars_(std::move(bars)) {
        Client::ServiceBus::Instance().Subscribe<Battle::EventUnitCreated>(this, &ViewedBars::OnCreated);
    }
    // The bus holds a pointer to this object, so it is taken off again here; for the same reason
    // copying is deleted, as a copy would never have been subscribed.
    ~ViewedBars() { Client::ServiceBus::Instance().Unsubscribe<Battle::EventUnitCreated>(this, &ViewedBars::OnCreated); }
    ViewedBars(const ViewedBars&) = delete;
    ViewedBars& operator=(const ViewedBars&) = delete;
    int32_t Shown = 0;

private:
    // Units without a bar, or with a bar that has no node, are passed over. Shown thus counts the
    // bars that were really switched on.
    void OnCreated(const Battle::EventUnitCreated& e) {
        auto bar = e.Unit != nullptr ? bars_->GetBar(*e.Unit) : nullptr;
        if (!bar || bar->Node() == nullptr) return;
        Platform::Engine::Current()->SetActive(*bar->Node(), true);
        ++Shown;
    }
    std::shared_ptr<Client::HealthBarManager> bars_;
};

// The order matters: the placed squads are compared with this list index by index, and the case
// without a level relies on "wolf" being third.
const char* const Displayed[] = {"footman",     "raider",      "wolf",        "sun_acolyte",  "bog_witch",
                                 "dawn_cleric", "rain_archer", "twin_archer", "blood_reaver", "flame_slinger"};

class TestBattleParadeTest : public TestBattlePanelFixture {
protected:
    // Ten displayed troops (archer hidden between them); the shipped rows give each unit its
    // level 10, which one case takes away again.
    void PrepareTables() override {
        auto troops = BundledRows("troops");
        for (auto& [key, row] : troops) {
            bool shown = false;
            for (const char* name : Displayed) shown = shown || key == name;
            // Each row is set explicitly, to true or to false, so the shipped value of the column
            // has no influence on the tests.
            row.as_object()["IsDisplayed"] = shown;
        }
        config_.SetTable("troops", boost::json::serialize(troops));
        // Level rows are keyed by unit and level, so "wolf" removes "wolf_10" and leaves the unit
        // itself in the troops table.
        if (!withoutLevel_.empty()) {
            auto levels = BundledRows("troopsLevel");
            levels.erase(withoutLevel_ + "_10");
            config_.SetTable("troopsLevel", boost::json::serialize(levels));
        }
    }
    void SetUp() override {
        TestBattlePanelFixture::SetUp();
        animations_ = std::make_shared<RecordingAnimations>();
    }

    // Builds the panel on an inactive node, hands over both sets of parts, attaches it and then
    // activates it, which lays out the parade. An exception from the placing comes out of this
    // call, with the node already in node_ so that tear-down still removes it.
    UICheatsTestAllUnitsBattle& Show() {
        NewPanelNode("Parade");
        UICheatsTestBattle::Parts parts;
        // Without a loaded player formation, the spawned units are those of the parade alone.
        parts.isLoadPlayerFormation = false;
        UICheatsTestAllUnitsBattle::ParadeParts parade;
        // Four to a row puts the ten displayed troops in rows of four, four and two.
        parade.numUnitsInRow = 4;
        // The height of 9, here and for the heroes below, must have no effect: the expected
        // positions add nothing to the height of the starting cell.
        parade.unitsOffset = {2.0f, 9.0f, 3.0f};
        // "5" stands before "1" on purpose: the columns follow the order of the entries and not
        // that of their keys. Of the first column "nobody" is in no table and "marsh_toad" is not
        // displayed.
        parade.heroesByRows = {{"5", {"ember_knight", "nobody", "marsh_toad", "ash_mage"}}, {"1", {"tide_caller"}}};
        parade.heroesOffset = {4.0f, 9.0f, 1.5f};
        parade.buttonsParent = buttons_->Handle();
        parade.animationService = animations_;
        parade.buttonTemplate = ButtonTemplate();
        panel_ = std::make_shared<UICheatsTestAllUnitsBattle>();
        panel_->SetParts(parts);
        panel_->SetParadeParts(parade);
        Engine().AddComponent(*node_, panel_);
        Engine().SetActive(*node_, true);
        return *panel_;
    }
    // The units of each placed squad, in placing order.
    std::vector<std::vector<Battle::Unit*>> Squads(CharacterGroup group) const {
        std::vector<std::vector<Battle::Unit*>> squads;
        for (Battle::Unit* unit : service_->Spawned().Item(group)) {
            // A new squad begins where the config changes from one unit to the next. This works
            // because each troop is placed once; two squads of one kind in a row would run
            // together.
            if (squads.empty() || squads.back().front()->Config != unit->Config) squads.emplace_back();
            squads.back().push_back(unit);
        }
        return squads;
    }
    // The mean position of the units, in engine coordinates. The list must not be empty, because
    // the sum is divided by its size.
    static Vector3 Centre(const std::vector<Battle::Unit*>& units) {
        Vector3 sum;
        for (const Battle::Unit* unit : units) sum = sum + Client::F64Convert::ToEngine(unit->Position);
        return sum * (1.0f / static_cast<float>(units.size()));
    }
    // Key of the troop that loses its level 10 row; empty for none. It is read when the tables are
    // prepared, so setting it in the test body would be too late.
    std::string withoutLevel_;
    std::shared_ptr<RecordingAnimations> animations_;
    std::shared_ptr<UICheatsTestAllUnitsBattle> panel_;
};

TEST_F(TestBattleParadeTest, TroopsStandInRowsOnThePlayersSideAndHeroesInColumnsOnTheEnemys) {
    Show();
    const auto squads = Squads(CharacterGroup::Player);
    ASSERT_EQ(squads.size(), 10u);
    const Vector3 origin = Cell(CharacterGroup::Player, 0);
    for (size_t i = 0; i < squads.size(); ++i) {
        EXPECT_EQ(squads[i].front()->Config->Key(), Displayed[i]) << "hidden troops leave no gap";
        EXPECT_EQ(squads[i].front()->Stats->Level(), 10);
        // The remainder gives the place in the row and the quotient the row, with rows running
        // towards lower z. Squad 5 is expected 2 to the right and 3 down, squad 9 at 2 and 6.
        const Vector3 expected = origin + Vector3{2.0f * static_cast<float>(i % 4), 0.0f, -3.0f * static_cast<float>(i / 4)};
        const Vector3 centre = Centre(squads[i]);
        // The centre of a squad need not lie exactly on its place, so a distance of 1 is allowed.
        // Neighbours are at least 2 apart, so a squad in the wrong place still fails.
        EXPECT_NEAR(centre.x, expected.x, 1.0f) << i;
        EXPECT_NEAR(centre.z, expected.z, 1.0f) << i;
    }
    // Heroes: the missing key and the hidden one take no place; a column per entry.
    const auto& heroes = service_->Spawned().Item(CharacterGroup::Enemy);
    ASSERT_EQ(heroes.size(), 3u);
    const Vector3 heroOrigin = Cell(CharacterGroup::Enemy, 6);
    // With the two skipped heroes, "ash_mage" moves up to the second place of its column, at z
    // 1.5; counting the gaps would put it at 4.5. "tide_caller" starts the next column, 4 to the
    // side.
    const struct {
        const char* key;
        Vector3 offset;
    } expected[] = {{"ember_knight", {0.0f, 0.0f, 0.0f}}, {"ash_mage", {0.0f, 0.0f, 1.5f}}, {"tide_caller", {4.0f, 0.0f, 0.0f}}};
    for (size_t i = 0; i < heroes.size(); ++i) {
        EXPECT_EQ(heroes[i]->Config->Key(), expected[i].key);
        EXPECT_EQ(heroes[i]->Stats->Level(), 10);
        // The distance is squared, so 1e-4 allows a hundredth of a unit; unlike the check on the
        // troops, this one includes the height.
        EXPECT_LT((Client::F64Convert::ToEngine(heroes[i]->Position) - (heroOrigin + expected[i].offset)).SqrMagnitude(), 1e-4f)
            << expected[i].key;
    }
    for (auto&& [group, units] : service_->Spawned()) {
        for (const Battle::Unit* unit : units) {
            // The agent must exist but be switched off, so that navigation does not move the units
            // from their places.
            ASSERT_TRUE(unit->NavigationAgent);
            EXPECT_FALSE(unit->NavigationAgent->enabled()) << unit->Config->Key();
        }
    }
    EXPECT_EQ(Captions(), (std::vector<std::string>{"All units run", "All units idle"}));
}

TEST_F(TestBattleParadeTest, TheHeroesHealthBarsAreHiddenOnceTheyStand) {
    auto settings = std::make_shared<Client::HealthBarSettings>();
    for (const auto group : {CharacterGroup::Player, CharacterGroup::Enemy}) {
        auto bar = std::make_shared<Platform::NodeTemplate>();
        bar->Name = group == CharacterGroup::Player ? "PlayerBar" : "EnemyBar";
        // A factory and not a finished component, so each bar made from the template gets its own.
        bar->Components.emplace_back([] { return std::make_shared<Client::UIHeroHealthBar>(); });
        settings->healthBarTemplates_.Set(group, bar);
    }
    // The manager has to be registered before the parade is shown, as the heroes' bars are made
    // when they are placed.
    ServiceLocator::Instance().Register<Client::HealthBarManager>(std::make_shared<Client::HealthBarManager>(settings));
    auto bars = ServiceLocator::Instance().GetInstance<Client::HealthBarManager>();
    ViewedBars viewed(bars);
    Show();
    const auto& heroes = service_->Spawned().Item(CharacterGroup::Enemy);
    ASSERT_EQ(heroes.size(), 3u);
    // Without this check the test could pass on bars that were never visible at all.
    EXPECT_EQ(viewed.Shown, 3) << "each hero's bar was up before the parade finished";
    for (Battle::Unit* hero : heroes) {
        const auto bar = bars->GetBar(*hero);
        ASSERT_NE(bar, nullptr) << hero->Config->Key();
        EXPECT_FALSE(bar->Node()->ActiveSelf()) << hero->Config->Key();
    }
}

TEST_F(TestBattleParadeTest, TheButtonsForceTheAnimationOnEveryPlacedUnit) {
    auto& panel = Show();
    size_t placed = 0;
    // Single units are counted here, over both sides and not by squad, since the animation is set
    // unit by unit.
    for (auto&& [group, units] : service_->Spawned()) placed += units.size();
    auto buttons = panel.Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    std::shared_ptr<Client::UIButtonText> run;
    for (const auto& button : buttons) {
        if (button->GetContent() == "All units run") run = button;
    }
    ASSERT_TRUE(run);
    run->PerformNormalClick();
    // The second click finds every unit already running. The play must be asked for again all the
    // same, which makes two plays for each unit.
    run->PerformNormalClick();
    ASSERT_EQ(animations_->Played.size(), 2 * placed) << "also for units that already run";
    for (const auto& [unit, type] : animations_->Played) EXPECT_EQ(type, CharacterAnimationType::Run);
    EXPECT_FALSE(animations_->ForceOn) << "the flag is cleared after each play";
    // Emptied so that the idle plays are counted from zero.
    animations_->Played.clear();
    panel.AllUnitsIdle();
    ASSERT_EQ(animations_->Played.size(), placed);
    EXPECT_EQ(animations_->Played.front().second, CharacterAnimationType::Idle);
    // Hidden: the buttons go.
    Engine().SetActive(*node_, false);
    // Captions() runs a frame first, which lets the destroyed buttons leave the scene before they
    // are looked for.
    EXPECT_TRUE(Captions().empty());
    EXPECT_TRUE(panel.Buttons().empty());
}

TEST_F(TestBattleParadeTest, TheDeveloperMenusParadeShowsItsButtonsInOrderOverThePlacedUnits) {
    auth_->SetFlags(8);
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
    // Storing the whole menu in node_ lets tear-down destroy it, as it does with a panel built in
    // code.
    node_ = &Engine().Instantiate(*layout);
    Platform::SceneNode* panel = nullptr;
    // A std::function, because the lambda calls itself to walk down the tree.
    std::function<void(Platform::SceneNode&)> find = [&](Platform::SceneNode& node) {
        if (node.Name() == "AllUnitsBattle") panel = &node;
        for (const auto& child : node.Children()) find(*child);
    };
    find(*node_);
    ASSERT_NE(panel, nullptr);
    Engine().SetActive(*panel, true);
    // Captions() reads from buttons_, so it is pointed at the button parent that the menu's own
    // layout brings.
    for (const auto& child : panel->Children()) {
        if (child->Name() == "Buttons") buttons_ = child.get();
    }
    ASSERT_NE(buttons_, nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"All units run", "All units idle"}));
    EXPECT_EQ(Squads(CharacterGroup::Player).size(), 10u);
    std::vector<std::string> heroes;
    for (const Battle::Unit* hero : service_->Spawned().Item(CharacterGroup::Enemy)) heroes.push_back(hero->Config->Key());
    // These come from the columns written in the menu layout, not from the parts that Show() sets.
    EXPECT_EQ(heroes, (std::vector<std::string>{"ember_knight", "ash_mage", "tide_caller", "cinder_warden", "gust_dervish"}))
        << "the displayed heroes of the two columns";
    // The battlefield holds the parade's troops and heroes and nobody else.
    EXPECT_EQ(Battlefield()->Units.size(), service_->Spawned().Item(CharacterGroup::Player).size() + heroes.size());
}

class TestBattleParadeWithoutALevelTest : public TestBattleParadeTest {
protected:
    // Set in the constructor, so that the name is there when the tables are prepared.
    TestBattleParadeWithoutALevelTest() { withoutLevel_ = "wolf"; }
};

TEST_F(TestBattleParadeWithoutALevelTest, AUnitWithoutItsLevelStopsTheShowingThere) {
    // The troops are placed in order, so the missing level of "wolf" is met after "footman" and
    // "raider" are standing; they are not taken back.
    EXPECT_THROW(Show(), Ember::KeyNotFoundException);
    const auto squads = Squads(CharacterGroup::Player);
    ASSERT_EQ(squads.size(), 2u) << "the units before stay";
    EXPECT_EQ(squads[1].front()->Config->Key(), "raider");
    // Heroes come after the troops and the buttons after both, so the exception leaves neither.
    EXPECT_TRUE(service_->Spawned().Item(CharacterGroup::Enemy).empty());
    EXPECT_TRUE(Captions().empty());
}

}  // namespace
}  // namespace DevTools::Tests
