// The battle header over the device's meta, with a stand-in battle source: which controller
// shows for which mode, the counts and the events they follow, the bonuses, the arena's
// opponent modifiers, the captions, the auto-battle hints and the regression panel.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HudMetaFixture.h"
#include "base/Format.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/config/Globals.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "platform/resources/ResourceTypes.h"
#include "client/ui/screens/UIArmy.h"
#include "client/ui/screens/UIArmyInfoControllerAutoTest.h"
#include "client/features/player/AvatarCollection.h"
#include "client/util/ILocalizationSource.h"
#include "config/battle/FixtureConfigManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/StatAliasConfig.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LevelService.h"
#include "platform/DevicePreferences.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/army/HeroCollectionBonusStruct.h"
#include "records/modes/LibrarySaveData.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ScreenTests {
// The battle report popup as the panel knows it: by its declared name.
class PopupStandIn : public Client::UIOverlayWindowBase {
public:
    void HandleBack() override {}
};
class StandInBattleReport final : public PopupStandIn {};
// Any other popup.
class OtherPopup final : public PopupStandIn {};
}  // namespace ScreenTests

EMBER_TYPE_NAME(ScreenTests::StandInBattleReport, "Client.UIPopupBattleReport")
EMBER_TYPE_NAME(ScreenTests::OtherPopup, "Tests.OtherPopup")

namespace ScreenTests {
namespace {

using Meta::Modes::BattleMode;

// The battle as the header sees it. The getters read the fields at each call and changing a field
// announces nothing, so a test sets the value first and then publishes the event that should make
// the header read it.
class StandInBattle final : public Client::IUIArmyInfoController {
public:
    BattleMode CurrentBattleMode() const override { return Mode; }
    bool IsWarRunning() const override { return Running; }
    int32_t PlayerUnitsCount() const override { return Player; }
    int32_t EnemyUnitsCount() const override { return Enemy; }
    Battle::AbstractWarModeController* CurrentController() const override { return nullptr; }

    BattleMode Mode = BattleMode::None;
    bool Running = false;
    int32_t Player = 0;
    int32_t Enemy = 0;
};

// The bundled tables and English texts for the captions and hints.
struct Texts final : Client::ILocalizationSource {
    // Reads the English file from the source tree and hands it to the config fixture as if it were
    // one of its own. The member config is already built when this body runs. A file that cannot
    // be opened gives an empty text here, not an exception.
    Texts() {
        std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json");
        std::stringstream text;
        text << in.rdbuf();
        config.SetFile("/localization/en.json", text.str());
    }
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Shares the manager without owning it: the pointer has an empty owner and is valid only
        // while this Texts lives.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

// The boss manager of no battle: no boss unit, so no damage.
struct IdleBossManager final : Battle::BattleBossManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDown() override {}
};

// One side's view: its count caption and bonus container with both texts.
struct Side {
    std::shared_ptr<Client::UIArmyInfoView> view;
    std::shared_ptr<Platform::Label> count, damage, health;
    std::shared_ptr<Client::UIArmyInfoComponentCollectionBonus> bonus;
};

class BattleHudHeaderTest : public HudMetaFixture {
protected:
    void SetUp() override {
        HudMetaFixture::SetUp();
        // Registered after the base SetUp, which prepares the locator and the meta that the header
        // reads.
        Client::ServiceLocator::Instance().Register<Battle::BattleBossManager>(std::make_shared<IdleBossManager>());
        Client::ServiceLocator::Instance().Register<Client::AvatarCollection>();
        Client::ServiceLocator::Instance().RegisterInterface<Client::IAvatarCollection, Client::AvatarCollection>();
        static_cast<void>(Client::Globals::Instance());
        // The source is held as a plain pointer to a member of this fixture, so TearDown has to
        // replace it before the fixture is destroyed.
        Client::Localization::SetProcessSource(&texts_);
        // Install returns the source that was there before; the three results are kept so that
        // TearDown can restore them.
        previousArena_ = Client::IArenaHudSource::Install(arena_);
        previousAuto_ = Client::IAutoBattleSwitch::Install(autoBattle_);
        previousRunner_ = Client::IAutoTestRunnerControl::Install(runner_);
    }
    void TearDown() override {
        // The sources are put back in the reverse order, and the base fixture goes last.
        Client::IAutoTestRunnerControl::Install(previousRunner_);
        Client::IAutoBattleSwitch::Install(previousAuto_);
        Client::IArenaHudSource::Install(previousArena_);
        Client::Localization::SetProcessSource(&Client::Globals::Instance());
        HudMetaFixture::TearDown();
    }

    // Builds Count and Bonus under a new node, with Damage and Health inside Bonus, so hiding the
    // bonus node hides both texts. V picks the view class: the arena needs portrait views, the
    // others take the plain one.
    template <class V = Client::UIArmyInfoView>
    Side MakeSide(const std::string& name, Platform::SceneNode& parent) {
        Side side;
        auto& node = Node(name, &parent);
        side.count = Add<Platform::Label>(Node("Count", &node));
        auto& bonus = Node("Bonus", &node);
        side.damage = Add<Platform::Label>(Node("Damage", &bonus));
        side.health = Add<Platform::Label>(Node("Health", &bonus));
        side.bonus = Add<Client::UIArmyInfoComponentCollectionBonus>(bonus);
        side.bonus->SetParts(side.damage, side.health);
        auto view = Add<V>(node);
        view->SetParts(side.count, side.bonus);
        side.view = view;
        return side;
    }

    // The header with every controller, built inactive and shown at once.
    struct Header {
        std::shared_ptr<Client::UIArmy> army;
        Platform::SceneNode* content = nullptr;
        std::vector<Platform::SceneNode*> contents;  // in controller order
        Side player, enemy, missionsPlayer, bossPlayer;
        Side arenaPlayer, arenaEnemy;
        Platform::SceneNode* vs = nullptr;
        Platform::SceneNode* showInBattle = nullptr;
        std::shared_ptr<Client::UIArmyInfoControllerAutoTest> autoTest;
        std::shared_ptr<Platform::Label> testName;
    };
    // Builds the whole tree under an inactive root, so every controller has its parts before it
    // first becomes active. Activation comes at the end, so a test sets battle_, arena_ and
    // runner_ before calling this if the first display should show them.
    Header MakeHeader() {
        Header header;
        auto& root = Node("Header");
        Engine().SetActive(root, false);
        header.content = &Node("Content", &root);
        // Gives each controller a node of its own with a Content child, whose visibility the tests
        // inspect. It appends that child to contents, so back() means the controller just started;
        // finish one controller before starting the next.
        const auto controller = [&](const std::string& name) -> Platform::SceneNode& {
            auto& node = Node(name, header.content);
            header.contents.push_back(&Node("Content", &node));
            return node;
        };
        auto& def = controller("Default");
        header.player = MakeSide("Player", *header.contents.back());
        header.enemy = MakeSide("Enemy", *header.contents.back());
        header.vs = &Node("Vs", header.contents.back());
        header.showInBattle = &Node("InBattle", header.contents.back());
        auto defaultController = Add<Client::UIArmyInfoController>(def);
        defaultController->SetBaseParts(header.contents.back(), nullptr);
        defaultController->SetParts(header.player.view, header.enemy.view, header.vs, header.showInBattle);

        auto& missions = controller("Missions");
        header.missionsPlayer = MakeSide("Player", *header.contents.back());
        auto missionsController = Add<Client::UIArmyInfoController>(missions);
        missionsController->SetBaseParts(header.contents.back(), nullptr);
        // Only the player's side is built here; the other parts are passed as null.
        missionsController->SetParts(header.missionsPlayer.view, nullptr, nullptr, nullptr);

        auto& library = controller("Library");
        auto libraryController = Add<Client::UIArmyInfoController>(library);
        // The library controller gets a content node but no views, which is enough to check when
        // it shows.
        libraryController->SetBaseParts(header.contents.back(), nullptr);

        auto& arena = controller("Arena");
        header.arenaPlayer = MakeSide<Client::UIArmyInfoViewPortrait>("Player", *header.contents.back());
        header.arenaEnemy = MakeSide<Client::UIArmyInfoViewPortrait>("Enemy", *header.contents.back());
        auto arenaController = Add<Client::UIArmyInfoControllerArena>(arena);
        arenaController->SetBaseParts(header.contents.back(), nullptr);
        // The casts are sound because MakeSide was called with the portrait class for both sides;
        // Side itself stores the base type.
        arenaController->SetParts(std::static_pointer_cast<Client::UIArmyInfoViewPortrait>(header.arenaPlayer.view),
                                  std::static_pointer_cast<Client::UIArmyInfoViewPortrait>(header.arenaEnemy.view),
                                  nullptr);

        auto& boss = controller("Boss");
        header.bossPlayer = MakeSide("Player", *header.contents.back());
        auto bossController = Add<Client::UIArmyInfoControllerBoss>(boss);
        bossController->SetBaseParts(header.contents.back(), nullptr);
        bossController->SetParts(header.bossPlayer.view, nullptr, {}, 0.0f, 100.0f, 0.25f);

        auto& autoTest = controller("AutoTest");
        header.testName = Add<Platform::Label>(Node("TestName", header.contents.back()));
        header.autoTest = Add<Client::UIArmyInfoControllerAutoTest>(autoTest);
        header.autoTest->SetBaseParts(header.contents.back(), nullptr);
        Client::UIArmyInfoControllerAutoTest::Parts parts;
        // The test name is the only part set, so this panel has no toggles and no ability button.
        parts.currentTestName = header.testName;
        header.autoTest->SetParts(parts);

        header.army = Add<Client::UIArmy>(root);
        header.army->SetProvider(battle_);
        // The order must match the order in which contents was filled, since the tests compare the
        // two by position.
        header.army->SetParts(header.content, {defaultController, missionsController, libraryController,
                                               arenaController, bossController, header.autoTest});
        Engine().SetActive(root, true);
        return header;
    }
    // Reads each content node's own flag, so the result does not depend on whether the header
    // around them is visible.
    std::vector<bool> Shown(const Header& header) const {
        std::vector<bool> shown;
        for (const auto* node : header.contents) shown.push_back(node->ActiveSelf());
        return shown;
    }
    template <class E>
    void Publish(E event) {
        Client::ServiceBus::Instance().Publish(event);
    }
    // Formats the expected number with the same function as the records, so the tests do not fix
    // its rounding or decimals.
    std::string Bonus(float value) const { return Meta::Army::HeroCollectionBonusStruct::Format(value) + "%"; }

    // Shared between the test, which writes the fields, and the header and panel, which read them
    // as their provider.
    std::shared_ptr<StandInBattle> battle_ = std::make_shared<StandInBattle>();
    std::shared_ptr<Client::SettableArenaHudSource> arena_ = std::make_shared<Client::SettableArenaHudSource>();
    std::shared_ptr<Client::SettableAutoBattleSwitch> autoBattle_ = std::make_shared<Client::SettableAutoBattleSwitch>();
    std::shared_ptr<Client::RecordingAutoTestRunnerControl> runner_ =
        std::make_shared<Client::RecordingAutoTestRunnerControl>();
    Texts texts_;

private:
    std::shared_ptr<Client::IArenaHudSource> previousArena_;
    std::shared_ptr<Client::IAutoBattleSwitch> previousAuto_;
    std::shared_ptr<Client::IAutoTestRunnerControl> previousRunner_;
};

// Runs one header through all the modes in turn, which also shows that the controller of the
// previous mode is hidden again.
TEST_F(BattleHudHeaderTest, EachModeShowsExactlyItsController) {
    struct Case {
        BattleMode mode;
        std::vector<bool> shown;  // default, missions, library, arena, boss, auto test
    };
    auto header = MakeHeader();
    // Six controllers are needed for the six flags in each case to line up.
    ASSERT_EQ(header.army->ControllerList().size(), 6u);
    // None shows nothing, the two missions modes share a controller, and so do the two auto test
    // modes.
    for (const auto& c : {Case{BattleMode::None, {false, false, false, false, false, false}},
                          Case{BattleMode::Campaign, {true, false, false, false, false, false}},
                          Case{BattleMode::Missions, {false, true, false, false, false, false}},
                          Case{BattleMode::MissionsHard, {false, true, false, false, false, false}},
                          Case{BattleMode::Library, {false, false, true, false, false, false}},
                          Case{BattleMode::Arena, {false, false, false, true, false, false}},
                          Case{BattleMode::HonorHunt, {false, false, false, false, true, false}},
                          Case{BattleMode::AutoTest, {false, false, false, false, false, true}},
                          Case{BattleMode::AutoTestBoss, {false, false, false, false, false, true}}}) {
        battle_->Mode = c.mode;
        // Changing Mode raises no event, so the header is hidden and shown again to make it choose
        // its controller anew.
        header.army->SetVisibility(false);
        header.army->SetVisibility(true);
        EXPECT_EQ(Shown(header), c.shown) << static_cast<int>(c.mode);
    }
}

TEST_F(BattleHudHeaderTest, CountsFollowUnitAndIgnoreStatEventsEvenWhileHidden) {
    battle_->Mode = BattleMode::Campaign;
    battle_->Player = 4;
    battle_->Enemy = 6;
    auto header = MakeHeader();
    EXPECT_EQ(header.player.count->Text(), "4");
    EXPECT_EQ(header.enemy.count->Text(), "6");

    battle_->Player = 3;
    Publish(Battle::EventUnitDisposed(nullptr));
    EXPECT_EQ(header.player.count->Text(), "3");
    // The missions controller is hidden here, yet it follows too.
    EXPECT_EQ(header.missionsPlayer.count->Text(), "3");

    const auto configs = Client::ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // The stat's name comes from the config tables, so the test follows the data instead of a
    // fixed string.
    const auto ignore = configs->StatAlias()->IgnoreArmyCount();
    ASSERT_TRUE(ignore.has_value());
    battle_->Enemy = 5;
    // Enemy is already 5 at this point. The label staying at 6 shows that the event was filtered
    // by its stat name, and not that there was nothing new to read.
    Publish(Battle::EventStatChanged(nullptr, nullptr, *ignore + "_other", 0, 1));
    EXPECT_EQ(header.enemy.count->Text(), "6") << "another stat changes nothing";
    Publish(Battle::EventStatChanged(nullptr, nullptr, *ignore, 0, 1));
    EXPECT_EQ(header.enemy.count->Text(), "5");
    // Five digits are enough for a thousands separator to appear if the formatting added one.
    battle_->Enemy = 12345;
    Publish(Battle::EventUnitCreated(nullptr));
    EXPECT_EQ(header.enemy.count->Text(), "12345") << "plain digits, no separators";
}

TEST_F(BattleHudHeaderTest, WarEventsSwitchTheVersusSign) {
    battle_->Mode = BattleMode::Campaign;
    auto header = MakeHeader();
    EXPECT_TRUE(header.vs->ActiveSelf());
    EXPECT_FALSE(header.showInBattle->ActiveSelf());
    Publish(Battle::EventWarManagerWarStarted());
    EXPECT_FALSE(header.vs->ActiveSelf());
    EXPECT_TRUE(header.showInBattle->ActiveSelf());
    Publish(Battle::EventWarManagerWarEnded());
    EXPECT_TRUE(header.vs->ActiveSelf());
}

TEST_F(BattleHudHeaderTest, BonusesShowOnlyForThePlayerAndOnlyWithTheFeatureOpen) {
    battle_->Mode = BattleMode::Campaign;
    auto header = MakeHeader();
    auto& collections = Get<Meta::Managers::HeroCollectionService>();
    const auto bonus = collections.GetBonusAll();
    // Compared with the service's own answer, so the test holds whether or not the feature is open
    // in this set-up; the texts are checked only when it is.
    EXPECT_EQ(header.player.bonus->IsVisible(), collections.IsAvailable());
    EXPECT_FALSE(header.enemy.bonus->IsVisible());
    if (collections.IsAvailable()) {
        EXPECT_EQ(header.player.damage->Text(), Bonus(bonus.DamageBonus));
        EXPECT_EQ(header.player.health->Text(), Bonus(bonus.HealthBonus));
    }
}

TEST_F(BattleHudHeaderTest, TheArenaEnemyBonusComesFromTheFirstModifierOfEachType) {
    // Opens the collection feature before the header is built; without it no bonus would be
    // visible in the arena.
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("hero_collection");
    battle_->Mode = BattleMode::Arena;
    using Meta::Army::Modifier;
    using Meta::Army::ModifierType;
    arena_->opponentNickname = "Rival";
    arena_->playerName = "Me";
    // The list is arranged to catch wrong picks. The speed entry comes first and must be passed
    // over, 1.25 is the first attack entry and gives (1.25 - 1) * 100 = 25, and the later 2.0
    // would give 100 if the last one won.
    arena_->modifiers = {Modifier(ModifierType::SpeedMultiplier, 3.0f), Modifier(ModifierType::AttackMultiplier, 1.25f),
                         Modifier(ModifierType::AttackMultiplier, 2.0f)};
    auto header = MakeHeader();
    ASSERT_TRUE(header.arenaEnemy.bonus->IsVisible());
    EXPECT_EQ(header.arenaEnemy.damage->Text(), Bonus(25.0f));
    // No health modifier is in the list, so the health bonus reads zero instead of being hidden.
    EXPECT_EQ(header.arenaEnemy.health->Text(), Bonus(0.0f));
    EXPECT_TRUE(header.arenaPlayer.bonus->IsVisible());

    // The war event makes the view read the modifiers again; with an empty list the earlier 25
    // must not linger.
    arena_->modifiers.clear();
    Publish(Battle::EventWarManagerWarStarted());
    EXPECT_EQ(header.arenaEnemy.damage->Text(), Bonus(0.0f)) << "an opponent without modifiers";
    EXPECT_EQ(header.arenaEnemy.health->Text(), Bonus(0.0f));
}

TEST_F(BattleHudHeaderTest, ALockedCollectionFeatureShowsNoBonusAnywhere) {
    // A precondition: the feature has to be locked at the start, or the checks below would prove
    // nothing.
    ASSERT_FALSE(Get<Meta::Managers::HeroCollectionService>().IsAvailable());
    battle_->Mode = BattleMode::Arena;
    // The opponent does have an attack modifier here, so a hidden bonus comes from the lock and
    // not from an empty list.
    arena_->modifiers = {Meta::Army::Modifier(Meta::Army::ModifierType::AttackMultiplier, 1.25f)};
    auto header = MakeHeader();
    EXPECT_FALSE(header.arenaPlayer.bonus->IsVisible());
    EXPECT_FALSE(header.arenaEnemy.bonus->IsVisible());
}

TEST_F(BattleHudHeaderTest, TheBossControllerCountsThePlayerOnly) {
    battle_->Mode = BattleMode::HonorHunt;
    battle_->Player = 7;
    // The enemy count is deliberately different from the player's, so a label showing the wrong
    // side would fail.
    battle_->Enemy = 1;
    auto header = MakeHeader();
    EXPECT_EQ(header.bossPlayer.count->Text(), "7");
    battle_->Player = 6;
    Publish(Battle::EventUnitDisposed(nullptr));
    EXPECT_EQ(header.bossPlayer.count->Text(), "6");
}

TEST_F(BattleHudHeaderTest, AutoBattleChangesShowTheirHintAndTheInventoryHidesTheHeader) {
    battle_->Mode = BattleMode::Campaign;
    auto header = MakeHeader();
    // Showing the header attached exactly one handler; the last line of the test checks that
    // hiding it removes that handler.
    ASSERT_EQ(autoBattle_->HandlerCount(), 1u);
    // The hint's resource type is registered before the switch is flipped, since that is when the
    // first hint is wanted.
    Platform::ResourceTypes::Register<Client::UIHintGradient>();
    autoBattle_->Set(true);
    // The hint is looked for after a few frames, not straight after the call that asks for it.
    RunFrames(3);
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    ASSERT_EQ(hints.size(), 1u);
    // Reads the label afresh at every call, because the test looks at the same hint before and
    // after its text changes.
    const auto text = [&] {
        for (const auto& child : hints[0]->Node()->Children()) {
            if (child->Name() == "Text") return child->GetComponent<Platform::Label>()->Text();
        }
        return std::string();
    };
    EXPECT_EQ(text(), Client::Localization::Get("AutoBattle_IsEnabled"));
    // No frames run here and hints[0] is still in use: the hint already on screen takes the new
    // text at once.
    autoBattle_->Set(false);
    EXPECT_EQ(text(), Client::Localization::Get("AutoBattle_IsDisabled"));
    // Opening the inventory hides the content node and closing it brings the node back, without a
    // call to SetVisibility.
    Publish(Client::EventInventoryVisibility(true));
    EXPECT_FALSE(header.content->ActiveSelf());
    Publish(Client::EventInventoryVisibility(false));
    EXPECT_TRUE(header.content->ActiveSelf());
    header.army->SetVisibility(false);
    EXPECT_EQ(autoBattle_->HandlerCount(), 0u) << "the switch is followed only while shown";
}

TEST_F(BattleHudHeaderTest, TheLevelCaptionSubscribesOnceHoweverOftenItShows) {
    auto& node = Node("Level");
    auto caption = Add<Platform::Label>(node);
    // Made inactive before the component is added, so the caption label is in place when it is
    // first activated.
    Engine().SetActive(node, false);
    auto level = Add<Client::UICurrentLevel>(node);
    level->SetCaption(caption);
    // Three rounds of showing and hiding come first, so subscriptions left over from earlier
    // rounds would have built up by the time of the checks.
    for (int i = 0; i < 3; ++i) {
        Engine().SetActive(node, true);
        Engine().SetActive(node, false);
    }
    Engine().SetActive(node, true);
    const auto expected = Ember::Format("{0} {1}", Client::Localization::Get("level"),
                                        Get<Meta::Managers::LevelService>().CurrentLevel());
    EXPECT_EQ(caption->Text(), expected);
    // Clearing the text makes the refresh visible: the level itself does not change, so only a
    // rewrite can bring the expected caption back.
    caption->SetText("");
    Publish(Meta::Managers::EventLevelCompleted(1));
    EXPECT_EQ(caption->Text(), expected) << "one refresh per event";
    // The same steps with the node hidden: the text stays empty, so hiding did end the
    // subscription.
    Engine().SetActive(node, false);
    caption->SetText("");
    Publish(Meta::Managers::EventLevelCompleted(1));
    EXPECT_EQ(caption->Text(), "") << "no subscription while hidden";
}

TEST_F(BattleHudHeaderTest, TheFloorCaptionCountsFromOne) {
    // The saved floor counts from zero, so 4 is shown as 5.
    Section<Meta::Managers::SaveData::LibrarySaveData>().CurrentFloor = 4;
    auto& node = Node("Floor");
    auto caption = Add<Platform::Label>(node);
    Engine().SetActive(node, false);
    auto floor = Add<Client::UICurrentFloor>(node);
    floor->SetCaption(caption);
    Engine().SetActive(node, true);
    EXPECT_EQ(caption->Text(), Ember::Format("{0} {1}", Client::Localization::Get("caption_floor"), 5));
}

TEST_F(BattleHudHeaderTest, TheRegressionPanelShowsTheTestAndKeepsItsSwitches) {
    battle_->Mode = BattleMode::AutoTest;
    // Set before MakeHeader, because the panel's name label is read right after the header is
    // built.
    runner_->TestName = "duel";
    // The preferences store is the process's: each test sets what it reads.
    Platform::Preferences::Current()->SetString(Client::UIArmyInfoControllerAutoTest::HpBarsKey, "1");
    // One switch is stored as "1" and the other has no entry at all, so a stored value and the
    // default are both covered.
    Platform::Preferences::Current()->DeleteKey(Client::UIArmyInfoControllerAutoTest::CooldownBarsKey);
    auto header = MakeHeader();
    EXPECT_EQ(header.testName->Text(), "duel");
    EXPECT_TRUE(header.autoTest->IsHpBarsEnabled());
    EXPECT_FALSE(header.autoTest->IsCooldownBarsEnabled()) << "an unset switch reads 0";
    header.army->SetVisibility(false);
    // After the header is hidden and the panel's node switched off, both switches are in the
    // store: the one that had no entry is written as "0", and the other keeps its "1".
    Engine().SetActive(*header.autoTest->Node(), false);
    EXPECT_EQ(Platform::Preferences::Current()->GetString(Client::UIArmyInfoControllerAutoTest::CooldownBarsKey), "0");
    EXPECT_EQ(Platform::Preferences::Current()->GetString(Client::UIArmyInfoControllerAutoTest::HpBarsKey), "1");
}

TEST_F(BattleHudHeaderTest, ThePanelsSwitchesFlipItsBarsAndTheReportHoldsGameTime) {
    battle_->Mode = BattleMode::AutoTestBoss;
    // Both entries are removed so that the toggles start off, whatever an earlier test in the
    // process stored.
    Platform::Preferences::Current()->DeleteKey(Client::UIArmyInfoControllerAutoTest::HpBarsKey);
    Platform::Preferences::Current()->DeleteKey(Client::UIArmyInfoControllerAutoTest::CooldownBarsKey);
    // The panel alone, given its parts before it is created.
    auto& panel = Node("Panel");
    Engine().SetActive(panel, false);
    auto hpToggle = Add<Client::UIToggle>(Node("HpToggle", &panel));
    auto cooldownToggle = Add<Client::UIToggle>(Node("CooldownToggle", &panel));
    auto& ability = Node("BossAbility", &panel);
    auto controller = Add<Client::UIArmyInfoControllerAutoTest>(panel);
    Client::UIArmyInfoControllerAutoTest::Parts parts;
    parts.buttonToggleHpBars = hpToggle;
    parts.buttonToggleCooldownBars = cooldownToggle;
    parts.playerAbilityBoss = ability.Handle();
    controller->SetParts(parts);
    // There is no UIArmy around this panel, so the test itself passes the mode filter and the
    // battle source. The filter has to accept the boss auto test as well as the plain one.
    controller->SetContent([](BattleMode mode) { return Meta::Modes::BattleModeExtensions::IsAutoTest(mode); }, battle_);
    Engine().SetActive(panel, true);
    EXPECT_FALSE(hpToggle->IsOn()) << "set from the preferences without a change event";

    // Flipping the toggle must reach the controller through the toggle's change event; the test
    // does not touch the controller itself.
    hpToggle->SetIsOn(true);
    EXPECT_TRUE(controller->IsHpBarsEnabled());
    cooldownToggle->SetIsOn(true);
    EXPECT_TRUE(controller->IsCooldownBarsEnabled());

    // The mode is read when the event arrives. The same event shows the ability button in
    // AutoTestBoss and hides it once Mode is AutoTest.
    Publish(Client::EventAutoTestStart());
    EXPECT_TRUE(ability.ActiveSelf()) << "the boss ability button shows in the boss auto test";
    battle_->Mode = BattleMode::AutoTest;
    Publish(Client::EventAutoTestStart());
    EXPECT_FALSE(ability.ActiveSelf());

    Client::UIManager::RegisterOverlayClass<StandInBattleReport>();
    auto& timeNode = Node("GameTime");
    // The time controller has to exist before the popup events, since it keeps the modifier that
    // the panel sets.
    auto time = Add<Client::GameTimeController>(timeNode);
    auto& reportNode = Node("Report");
    auto report = Add<StandInBattleReport>(reportNode);
    auto& otherNode = Node("Other");
    auto other = Add<OtherPopup>(otherNode);
    auto manager = Client::UIManager::Instance();
    // The manager's events are raised by hand, so no popup is really opened; the panel sees only
    // the notification and the popup's type.
    manager->OnPopupActivated.Raise(*other, nullptr);
    // Modifiers are looked up by who set them, here the panel. 1 leaves time running and 0 stops
    // it, so the report takes the panel's value from 1 to 0, and closing the report returns it to
    // 1.
    EXPECT_FLOAT_EQ(time->GetModifier(controller.get()), 1.0f) << "another popup holds nothing";
    manager->OnPopupActivated.Raise(*report, nullptr);
    EXPECT_FLOAT_EQ(time->GetModifier(controller.get()), 0.0f);
    manager->OnPopupDeactivated.Raise(*report);
    EXPECT_FLOAT_EQ(time->GetModifier(controller.get()), 1.0f);

    // Hiding the panel stores its switches. Both were deleted at the start and turned on through
    // the toggles, so a "1" in each can only come from this run.
    Engine().SetActive(panel, false);
    EXPECT_EQ(Platform::Preferences::Current()->GetString(Client::UIArmyInfoControllerAutoTest::HpBarsKey), "1");
    EXPECT_EQ(Platform::Preferences::Current()->GetString(Client::UIArmyInfoControllerAutoTest::CooldownBarsKey), "1");
}

}  // namespace
}  // namespace ScreenTests
