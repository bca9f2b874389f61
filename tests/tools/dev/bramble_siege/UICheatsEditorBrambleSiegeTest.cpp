// The developer menu's tower-capture panel over a running battle of the shipped "fork" road:
// the game page's battle end, pause, levels and garrisons, and the progress page's forced stars
// and chapter completion through the developer command.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "../../../modes/bramble_siege/screens/ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/IBsTower.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/UICheatsEditorBrambleSiege.h"

namespace BrambleSiege::Testing {
namespace {

using DevTools::UICheatsEditorBrambleSiege;
using Gameplay::Data::EventBrambleSiegeBattlefieldStateChanged;
using Gameplay::Data::EventBrambleSiegeTowerChanged;
using Gameplay::Data::Faction;
using Gameplay::Data::Tower;
using Side = UICheatsEditorBrambleSiege::Faction;

// Paths in this fixture start at two levels: this one is looked up from the menu's root, while the
// paths given to At, Click and Type are looked up from the node found here, as in "Game/Win".
constexpr const char* Panel = "Content/Panels/BrambleSiege";

// Fixture that instantiates the menu layout on the inherited engine and keeps a log of the battle
// model's events. A test acts through the panel's widgets and then checks both the model and this
// log, so a change without an event fails as much as an event without a change.
class UICheatsEditorBrambleSiegeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Comes before the layout is instantiated, because the panel component is asked for by its
        // type further down.
        DevTools::RegisterDevToolTypes();
        auto flags = std::make_shared<Client::AuthFlagsService>();
        flags->SetFlags(8);
        // The flags are in the locator before the menu exists, so whatever in it looks them up
        // while starting finds this instance.
        Client::ServiceLocator::Instance().Register<Client::AuthFlagsService>(flags);
        ASSERT_NE(Manager().Node(), nullptr);
        // The cast gives null for a missing resource as well as for one of another kind, and the
        // assert then ends the setup before the pointer is dereferenced.
        auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
        ASSERT_TRUE(layout);
        menu_ = &Engine().Instantiate(*layout);
        panelNode_ = Find(*menu_, Panel);
        ASSERT_NE(panelNode_, nullptr);
        Engine().SetActive(*panelNode_, true);
        panel_ = panelNode_->GetComponent<UICheatsEditorBrambleSiege>();
        ASSERT_TRUE(panel_);
        Client::ServiceBus::Instance().Subscribe<EventBrambleSiegeTowerChanged>(this, &UICheatsEditorBrambleSiegeTest::OnChanged);
        Client::ServiceBus::Instance().Subscribe<EventBrambleSiegeBattlefieldStateChanged>(this, &UICheatsEditorBrambleSiegeTest::OnState);
    }
    // Ids are kept in the order of the events, repeats included, so comparing the list also checks
    // the order and that no tower was published twice.
    void OnChanged(const EventBrambleSiegeTowerChanged& e) { changed_.push_back(e.Tower()->Id()); }
    void OnState(const EventBrambleSiegeBattlefieldStateChanged&) { ++stateChanges_; }

    // Starts a battle through the bus and lets one frame pass. The tower log is cleared last, so
    // that events raised by the start itself don't count. stateChanges_ is not reset here, so a
    // test that checks its number relies on the start adding nothing to it.
    void Start(const std::string& key = "bs_chapter_1_level_1") {
        Client::EventBrambleSiegeStartBattleCall call(&World().Location(key));
        Client::ServiceBus::Instance().Publish(call);
        RunFrames(1);
        changed_.clear();
    }
    // Null when either the node or the component is missing. Callers that dereference the result
    // at once need a path that exists in the layout.
    template <class C>
    std::shared_ptr<C> At(const std::string& path) {
        auto* node = Find(*panelNode_, path);
        return node != nullptr ? node->GetComponent<C>() : nullptr;
    }
    // Raises the button's event directly, with no pointer input simulated. The assert leaves just
    // this helper, which has to return void for it, and the test body goes on after a missing
    // button.
    void Click(const std::string& path) {
        auto button = At<Client::UIButton>(path);
        ASSERT_TRUE(button) << path;
        button->OnClick.Raise();
    }
    void Type(const std::string& path, const std::string& text) { At<Platform::InputField>(path)->SetText(text); }
    // Null when no tower of the running battle has the id.
    Tower* TowerById(int32_t id) {
        for (auto* tower : Manager().GetTowers()) {
            if (tower->Id() == id) return tower;
        }
        return nullptr;
    }
    // Keeps the order of GetTowers, which the tests also use as the expected order of events.
    // Inside the fixture this method hides the alias of the same name declared above.
    std::vector<Tower*> Side(Faction faction) {
        std::vector<Tower*> out;
        for (auto* tower : Manager().GetTowers()) {
            if (tower->Faction() == faction) out.push_back(tower);
        }
        return out;
    }
    // Picks the panel's own error lines out of the console. Nothing here clears the console, so
    // the count covers all the failed actions of a test so far.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error && line.Text.find("Bramble Siege editor") != std::string::npos) {
                out.push_back(line.Text);
            }
        }
        return out;
    }
    // Journal lines of the developer command in the order they were sent, with their JSON, so a
    // test can compare whole lines.
    std::vector<std::string> Cheats() {
        std::vector<std::string> out;
        for (const auto& line : Journal()) {
            if (line.find("CheatBrambleSiegeCompleteLocationCommand") != std::string::npos) out.push_back(line);
        }
        return out;
    }
    // Sets the raw float without rounding, which the tests with fractional values depend on.
    void SetSlider(float value) { At<Platform::Slider>("Game/Level")->SetValue(value); }

    // Both node pointers are plain views into the engine's scene: the fixture does not delete
    // them.
    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* panelNode_ = nullptr;
    std::shared_ptr<UICheatsEditorBrambleSiege> panel_;
    std::vector<int32_t> changed_;
    int stateChanges_ = 0;
};

TEST_F(UICheatsEditorBrambleSiegeTest, TheGamePageShowsFirstAndTheTabsSwitchPages) {
    // Nothing has been clicked yet, so these three checks are about the state the panel gives
    // itself when it is switched on.
    EXPECT_TRUE(Find(*panelNode_, "Game")->ActiveSelf());
    EXPECT_FALSE(Find(*panelNode_, "Progress")->ActiveSelf());
    EXPECT_TRUE(At<Client::UIEffectToggle>("TabGame")->IsOn());
    Click("TabProgress");
    EXPECT_FALSE(Find(*panelNode_, "Game")->ActiveSelf());
    EXPECT_TRUE(Find(*panelNode_, "Progress")->ActiveSelf());
    EXPECT_TRUE(At<Client::UIEffectToggle>("TabProgress")->IsOn());
    EXPECT_FALSE(At<Client::UIEffectToggle>("TabGame")->IsOn());
    // Set up: the chapters in table order, the first chosen, the fields at their start values.
    auto chapters = At<Platform::Dropdown>("Progress/Chapter");
    EXPECT_EQ(chapters->Options(), (std::vector<std::string>{"bs_chapter_1", "bs_chapter_2"}));
    EXPECT_EQ(chapters->Value(), 0);
    EXPECT_FLOAT_EQ(At<Platform::Slider>("Game/Level")->Value(), 1.0f);
    EXPECT_EQ(At<Platform::InputField>("Game/LevelId")->Text(), "0");
    EXPECT_EQ(At<Platform::InputField>("Game/Units")->Text(), "0");
}

TEST_F(UICheatsEditorBrambleSiegeTest, WinAndLoseRunTheModelsStateSwitchAndTheBattleEndFollows) {
    Start();
    Click("Game/Win");
    // The exact count shows that one click publishes one state change, not a repeated one.
    EXPECT_EQ(stateChanges_, 1);
    EXPECT_EQ(Manager().Battlefield()->BattleState(), Gameplay::Data::BattlefieldState::Win);
    // The state is already Win before any frame runs, but the popup is looked for after a few
    // frames.
    RunFrames(3);
    EXPECT_TRUE(Client::UIManager::Instance()->FindPopup<Screens::UIPopupBrambleSiegeBattleEnd>());
    bool starsSaved = false;
    // rfind with position 0 is a test for "starts with", and one matching line anywhere in the
    // journal is enough.
    for (const auto& line : Journal()) starsSaved |= line.rfind("command BrambleSiegeCompletedCommand", 0) == 0;
    EXPECT_TRUE(starsSaved);

    // A new battle on top of the won one: Lose has to replace the state without anything left from
    // the earlier Win.
    Start();
    Click("Game/Lose");
    EXPECT_EQ(Manager().Battlefield()->BattleState(), Gameplay::Data::BattlefieldState::Lose);
}

TEST_F(UICheatsEditorBrambleSiegeTest, PauseHoldsTheScaleAtZeroUntilPressedAgainAndLeavesOtherFactorsAlone) {
    auto* time = Client::GameTimeController::Instance();
    // Its address serves as the key of a second modifier and its value is not used. With 0.5 set
    // by this key, the scale must read 0 during the pause and 0.5 after it, not 1.
    int other = 0;
    time->SetModifier(&other, "test", 0.5f);
    auto caption = At<Platform::Label>("Game/Pause/Caption");
    Click("Game/Pause");
    EXPECT_TRUE(panel_->IsPause());
    EXPECT_EQ(caption->Text(), "Unpause");
    // The panel registers its pause under its own address, which keeps it apart from the other
    // keys.
    EXPECT_FLOAT_EQ(time->GetModifier(panel_.get()), 0.0f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    // Hiding the panel keeps the pause.
    Engine().SetActive(*panelNode_, false);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    Engine().SetActive(*panelNode_, true);
    Click("Game/Pause");
    EXPECT_EQ(caption->Text(), "Pause");
    EXPECT_FLOAT_EQ(TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(time->GetModifier(&other), 0.5f);
    // The key is the address of a local variable, so the entry has to go before the function
    // returns.
    time->RemoveModifier(&other);
}

TEST_F(UICheatsEditorBrambleSiegeTest, TheSliderCaptionRoundsHalvesToEvenAndTheLevelIsTruncated) {
    auto caption = At<Platform::Label>("Game/LevelValue");
    // The halves tell the rounding rules apart: 2.5 gives "2" and 3.5 gives "4", whereas rounding
    // halves up would give "3" for the first.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{{2.5f, "2"}, {3.5f, "4"}, {3.7f, "4"}, {1.2f, "1"}}) {
        SetSlider(value);
        EXPECT_EQ(caption->Text(), text) << value;
    }
    Start();
    // 2.7 separates the two readings of the slider: the caption's rounding would make it 3, while
    // the level that reaches the towers is 2.
    SetSlider(2.7f);
    Click("Game/EnemyLevel");
    for (auto* tower : Side(Faction::Enemy)) EXPECT_EQ(tower->Level(), 2) << tower->Id();
    // The allied towers keep their starting level, which shows the button is limited to its side.
    for (auto* tower : Side(Faction::Self)) EXPECT_EQ(tower->Level(), 1);
    std::vector<int32_t> expected;
    for (auto* tower : Side(Faction::Enemy)) expected.push_back(tower->Id());
    // One event per enemy tower in list order, and none for the other sides.
    EXPECT_EQ(changed_, expected);
}

TEST_F(UICheatsEditorBrambleSiegeTest, ALevelReloadsTheRowAndRebuildsTheModelOfAPlacedTowerOnly) {
    Start();
    Tower* own = Side(Faction::Self).front();
    // Kept to compare identity later: a new level has to point the tower at another config row,
    // not just change a number.
    const auto* before = own->Config();
    SetSlider(2.0f);
    Type("Game/LevelId", std::to_string(own->Id()));
    Click("Game/SetLevelId");
    EXPECT_EQ(own->Level(), 2);
    EXPECT_NE(own->Config(), before);
    EXPECT_EQ(own->Config()->Level(), 2);
    EXPECT_EQ(changed_, (std::vector<int32_t>{own->Id()}));

    // A tower whose placement is gone stays as it was and nothing is published.
    changed_.clear();
    Tower* other = Side(Faction::Neutral).front();
    // Only the scene node is switched off. The Tower object is left alone, and the checks below
    // read it through the same pointer.
    for (auto& placement : Platform::FindComponentsOfType<TowerPlacement>(Engine())) {
        if (placement->Tower() == other) Engine().SetActive(*placement->Node(), false);
    }
    Type("Game/LevelId", std::to_string(other->Id()));
    Click("Game/SetLevelId");
    EXPECT_EQ(other->Level(), 1);
    EXPECT_TRUE(changed_.empty());

    // An id no tower has, a field that does not parse, and a level without a row change nothing.
    for (const char* id : {"99", "x1"}) {
        Type("Game/LevelId", id);
        Click("Game/SetLevelId");
    }
    EXPECT_TRUE(changed_.empty());
    // The id is valid this time and the level is what has no row. The tower has to keep level 2
    // from the first step, so the row must be found before anything is changed.
    SetSlider(9.0f);
    Type("Game/LevelId", std::to_string(own->Id()));
    Click("Game/SetLevelId");
    EXPECT_EQ(own->Level(), 2);
    EXPECT_TRUE(changed_.empty());
    // Asks for some error without a number, as the steps above fail in several ways.
    EXPECT_FALSE(Errors().empty());
}

TEST_F(UICheatsEditorBrambleSiegeTest, UnitCountsSetTheGarrisonOfASideOrOneTower) {
    Start();
    Type("Game/Units", "17");
    Click("Game/NeutralUnits");
    std::vector<int32_t> expected;
    for (auto* tower : Side(Faction::Neutral)) {
        EXPECT_FLOAT_EQ(tower->UnitsCount(), 17.0f);
        expected.push_back(tower->Id());
    }
    // The events follow the tower list, one for each neutral tower.
    EXPECT_EQ(changed_, expected);

    changed_.clear();
    Tower* enemy = Side(Faction::Enemy).front();
    Type("Game/UnitsId", std::to_string(enemy->Id()));
    Type("Game/Units", "3");
    Click("Game/SetUnitsId");
    EXPECT_FLOAT_EQ(enemy->UnitsCount(), 3.0f);
    // The tower comes from one field and the count from another, and just that tower may be
    // published.
    EXPECT_EQ(changed_, (std::vector<int32_t>{enemy->Id()}));

    changed_.clear();
    // UnitsId still holds the enemy's valid id, so the refusal of the second click comes from the
    // count alone. Both buttons read the same count field.
    Type("Game/Units", "many");
    Click("Game/AlliedUnits");
    Click("Game/SetUnitsId");
    EXPECT_TRUE(changed_.empty());
}

TEST_F(UICheatsEditorBrambleSiegeTest, WithoutABattleTheBattleButtonsLogAndChangeNothingButPauseWorks) {
    Click("Game/Win");
    Click("Game/Lose");
    Click("Game/AlliedLevel");
    // A valid number, so that the error of the next click comes from the absent battle and not
    // from the field.
    Type("Game/Units", "5");
    Click("Game/EnemyUnits");
    // One line for each of the four clicks above: win, lose, allied level and enemy units.
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_EQ(stateChanges_, 0);
    // Pausing goes through the time controller and needs no battle, so the scale goes from 1 to 0
    // and back.
    Click("Game/Pause");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    Click("Game/Pause");
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(UICheatsEditorBrambleSiegeTest, TheStarFieldIsReadStrictlyAndTheOverrideIsNeverSaved) {
    const auto& chapter = World().Chapter("bs_chapter_2");
    Click("TabProgress");
    auto toggle = At<Platform::Toggle>("Progress/Stars");
    Type("Progress/StarsAmount", "7");
    toggle->SetIsOn(true);
    EXPECT_EQ(Service().GetChapterStarsCount(chapter), 7);
    // The override is not tied to a chapter: the other one reports the same 7.
    EXPECT_EQ(Service().GetChapterStarsCount(World().Chapter("bs_chapter_1")), 7);
    // An empty journal means no command was sent, so the forced count lives in the service alone.
    EXPECT_TRUE(Journal().empty());

    // "7.5" must be refused as a whole and not cut to 7 or read as a new value. Switching the
    // toggle off reads the field too, which is why the one error appears here.
    Type("Progress/StarsAmount", "7.5");
    toggle->SetIsOn(false);
    EXPECT_EQ(Service().GetChapterStarsCount(chapter), 7);
    EXPECT_EQ(Errors().size(), 1u);
    Type("Progress/StarsAmount", "0");
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(Service().GetChapterStarsCount(chapter), 0);
}

TEST_F(UICheatsEditorBrambleSiegeTest, CompletingAChapterSendsOneDeveloperCommandPerUnfinishedLocation) {
    // Level 2 is finished beforehand, so the loop has to pass over it and send commands for 1 and
    // 3, in that order.
    Win("bs_chapter_1_level_2", {0});
    Click("TabProgress");
    Click("Progress/WinChapter");
    EXPECT_EQ(Cheats(), (std::vector<std::string>{
                            R"(command CheatBrambleSiegeCompleteLocationCommand {"LocationConfigKey":"bs_chapter_1_level_1"})",
                            R"(command CheatBrambleSiegeCompleteLocationCommand {"LocationConfigKey":"bs_chapter_1_level_3"})"}));
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(Service().IsCompleted(World().Location("bs_chapter_1_level_" + std::to_string(level)))) << level;
    }
    RunFrames(2);
    EXPECT_EQ(Hints(), (std::vector<std::string>{UICheatsEditorBrambleSiege::CompletedHint}));

    // Again: nothing to send, the hint all the same.
    ClearJournal();
    Click("Progress/WinChapter");
    EXPECT_TRUE(Cheats().empty());
    RunFrames(2);
    EXPECT_FALSE(Hints().empty());
}

TEST_F(UICheatsEditorBrambleSiegeTest, AFailingCommandStopsTheLoopKeepsTheEarlierLocationsAndShowsNoHint) {
    // The hook throws as the command for level 2 comes up, after level 1 has gone through.
    beforeCommand_ = [](const std::string& name, const std::string& json) {
        if (name == "CheatBrambleSiegeCompleteLocationCommand" && json.find("level_2") != std::string::npos) {
            throw Ember::GameLogicMetaException("refused");
        }
    };
    Click("TabProgress");
    At<Platform::Dropdown>("Progress/Chapter")->SetValue(0);
    Click("Progress/WinChapter");
    // The refused command leaves no line in the journal, so the one for level 1 stands alone.
    EXPECT_EQ(Cheats().size(), 1u);
    EXPECT_TRUE(Service().IsCompleted(World().Location("bs_chapter_1_level_1")));
    EXPECT_FALSE(Service().IsCompleted(World().Location("bs_chapter_1_level_2")));
    // Level 3 would have been accepted, so finding it unfinished proves that the loop stops at the
    // failure and does not skip over it.
    EXPECT_FALSE(Service().IsCompleted(World().Location("bs_chapter_1_level_3")));
    RunFrames(2);
    EXPECT_TRUE(Hints().empty());
    // The exception ends in the panel as one logged error and does not come out of the click.
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace BrambleSiege::Testing
