// The mode's two tutorials run by the scheduler over a battle of the shipped "fork" road: what
// each phase shows, what moves it on, and how leaving the battle or a popup affects it.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "../screens/ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/util/Localization.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/IBsTower.h"
#include "meta/army/TutorialManager.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegePause.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeScripts.h"
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeUIManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::Faction;
using Gameplay::Data::Tower;
using Tutorial::TutorialBrambleSiegeHint01;
using Tutorial::TutorialBrambleSiegeHint02;
using Tutorial::TutorialBrambleSiegeUIManager;

// Same idea as the helper behind the screens fixture, which is local to its own source file. The
// tutorial manager is registered only by this test, so it needs the wrapper here.
template <class T>
struct SettledService final : T {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Adds the tutorial scheduler to the screens fixture. Tests drive it by bus events, injected
// pointer input and direct captures, and then read the phase, the time scale and the hint nodes.
// The scheduler is not updated by the engine's frames, so tests advance time with Frames and not
// with RunFrames.
class TutorialBrambleSiegeTest : public ScreensFixture {
protected:
    // The two tutorial locations play the shipped fork road.
    std::string TableText(const std::string& table, std::string shipped) override {
        // The base SetUp calls this once per table, and all the others pass through unchanged.
        if (table != "bsLocation") return shipped;
        auto rows = boost::json::parse(shipped).as_object();
        for (const char* key : {TutorialBrambleSiegeHint01::Location, TutorialBrambleSiegeHint02::Location}) {
            auto row = rows.at("bs_chapter_1_level_1").as_object();
            // The copied row still carries the key of the level it came from, so Key is changed to
            // agree with the name the row is stored under.
            row["Key"] = key;
            rows[key] = row;
        }
        return boost::json::serialize(rows);
    }

    void SetUp() override {
        // The base comes first: the world, the client's locator and the engine used below are all
        // made there.
        ScreensFixture::SetUp();
        Tutorial::RegisterBrambleSiegeTutorial();
        ASSERT_NE(Manager().Node(), nullptr);
        auto tutorials = std::make_shared<SettledService<Meta::Managers::TutorialManager>>();
        // Called by its qualified name to run the real setup over the world's locator; the
        // override in SettledService does nothing.
        tutorials->Meta::Managers::TutorialManager::Initialize(World().locator);
        tutorials_ = tutorials;
        auto& locator = Client::ServiceLocator::Instance();
        // The fixture's command processor looks the manager up in this locator, so a completion
        // sent as a command ends up in the same object that Completed asks.
        locator.Register<Meta::Managers::TutorialManager>(std::static_pointer_cast<Meta::Managers::TutorialManager>(tutorials));
        Client::TutorialServiceClient::ScriptList scripts;
        // The order is part of the contract with Hint01 and Hint02, which pick the scripts by
        // index 0 and 1.
        scripts.push_back(std::make_unique<TutorialBrambleSiegeHint01>());
        scripts.push_back(std::make_unique<TutorialBrambleSiegeHint02>());
        scheduler_ = std::make_unique<Client::TutorialServiceClient>(std::move(scripts));
        scheduler_->Initialize(locator);
        Client::EventGameLoaded loaded;
        // The event is handed to the scheduler directly and not over the bus, so only the
        // scheduler hears that the game has loaded.
        scheduler_->FindTutorials(loaded);
    }
    void TearDown() override {
        // The scheduler goes before the base tears down the bus, the engine and the services that
        // its scripts work with.
        scheduler_.reset();
        ScreensFixture::TearDown();
    }

    // The cast is unchecked and relies on the scheduler keeping the order in which SetUp listed
    // the scripts.
    TutorialBrambleSiegeHint01& Hint01() { return static_cast<TutorialBrambleSiegeHint01&>(*scheduler_->ExistingTutorials()[0]); }
    TutorialBrambleSiegeHint02& Hint02() { return static_cast<TutorialBrambleSiegeHint02&>(*scheduler_->ExistingTutorials()[1]); }

    void Start(const std::string& key) {
        // Takes the location from the world's own table, where the two tutorial rows were added by
        // TableText.
        Client::EventBrambleSiegeStartBattleCall call(&World().Location(key));
        Client::ServiceBus::Instance().Publish(call);
        // One frame with an update lets the scheduler pick the script, so a test can look at its
        // first phase right after Start.
        Frames(1);
    }
    // Frames with the scheduler's update after each, as the lobby root runs it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            scheduler_->UpdateService();
        }
    }
    // One full press takes two frames, down and then up at the same position. Each is followed by
    // a scheduler update, so a phase moves at most as far as one press takes it.
    void Press() {
        Platform::InputEvent down;
        down.EventKind = Platform::InputEvent::Kind::PointerDown;
        down.Position = {2.0f, 2.0f};
        Platform::Input::Current()->Inject(down);
        Frames(1);
        Platform::InputEvent up = down;
        up.EventKind = Platform::InputEvent::Kind::PointerUp;
        Platform::Input::Current()->Inject(up);
        Frames(1);
    }
    // The portrait hint's text when it is shown.
    std::string HintText() {
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            if (Platform::UiDump::PathOf(*node).find("HintTextPortrait") == std::string::npos) continue;
            auto label = node->GetComponent<Platform::Label>();
            // The first label with text wins. An empty result therefore covers both a hidden hint
            // and a blank one.
            if (label && !label->Text().empty()) return label->Text();
        }
        return {};
    }
    // Uses the same text source as the screens, so comparisons hold for whatever the shipped
    // wording is.
    static std::string Text(const char* key) { return Client::Localization::Get(key); }
    float Scale() const { return TimeScale(); }
    TutorialBrambleSiegeUIManager& Hints() { return *TutorialBrambleSiegeUIManager::Instance(); }
    static bool Shown(Platform::SceneNode* node) { return node != nullptr && node->ActiveInHierarchy(); }
    // Takes the first match in the manager's order; an empty type accepts any. Returns null when
    // no tower fits, and callers that dereference the result count on the fork road having such a
    // tower.
    Tower* FirstTower(Faction faction, const std::string& type = {}) {
        for (auto* tower : Manager().GetTowers()) {
            if (tower->Faction() == faction && (type.empty() || tower->Type() == type)) return tower;
        }
        return nullptr;
    }
    // The tower changes hands to the side at once.
    void Capture(Tower& tower, Faction by) {
        // With the garrison at zero, the single unit added below is enough to turn the tower over
        // to its side.
        tower.SetUnitsCount(0.0f);
        Gameplay::Data::BrambleSiegeUnit unit(tower.Config()->UnitIdRef(), by,
                                              std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1}),
                                              Gameplay::Data::UnitPositionOffset::Middle, tower.Position(), tower.Id(),
                                              Manager().Battlefield().get());
        tower.AddUnits(unit, 1);
        // The frame lets the capture reach the active script before the test looks at its phase.
        Frames(1);
    }
    // The battle screen's pause popup, the one popup a running battle offers.
    std::shared_ptr<Screens::UIPopupBrambleSiegePause> OpenPopup() {
        // Pause is called on the screen itself because the button takes no clicks while a hint
        // locks it.
        Find(*Manager().Node(), "Screen")->GetComponent<Screens::UIScreenBrambleSiege>()->Pause();
        Frames(2);
        // Null when the popup did not open, which the tests assert before using it.
        return Client::UIManager::Instance()->FindPopup<Screens::UIPopupBrambleSiegePause>();
    }
    void ClosePopup(Client::UIOverlayBase& popup) {
        // The two frames afterwards give the script time to see the popup gone and to restore what
        // it had hidden.
        Client::UIManager::Instance()->Deactivate(popup, true);
        Frames(2);
    }
    // The battle screen's pause and info buttons take clicks.
    bool ButtonsTakeClicks() {
        auto* screen = Find(*Manager().Node(), "Screen");
        auto pause = Find(*screen, "Safe/Pause")->GetComponent<Client::UIButton>();
        auto info = Find(*screen, "Safe/Info")->GetComponent<Client::UIButton>();
        // The two buttons are meant to be locked together, so a difference fails the test here,
        // and the answer of one can stand for both.
        EXPECT_EQ(pause->ReceiveClicks(), info->ReceiveClicks());
        return pause->ReceiveClicks();
    }
    bool Completed(const std::string& name) { return tutorials_->IsTutorialCompletedByName(name); }

    std::shared_ptr<Meta::Managers::TutorialManager> tutorials_;
    std::unique_ptr<Client::TutorialServiceClient> scheduler_;
};

TEST_F(TutorialBrambleSiegeTest, TheFirstScriptWalksThroughItsPhasesAndCompletesOnce) {
    Start(TutorialBrambleSiegeHint01::Location);
    ASSERT_EQ(scheduler_->ActiveScript(), &Hint01());
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase1);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // Spelled out where the other checks use Text, so a key that resolved to the same wrong text
    // on both sides would still be noticed.
    EXPECT_EQ(HintText(), "Blue towers are yours, red ones belong to the enemy and grey ones to nobody yet.");
    EXPECT_EQ(Hints().ShownTowerHints(), 3u);

    Press();
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase2);
    EXPECT_EQ(Hints().ShownTowerHints(), 0u);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_01_hint_02"));
    ASSERT_TRUE(Shown(Hints().Hand()));
    ASSERT_TRUE(Shown(Hints().Arrow()));
    // Angles that differ by whole turns are equal, so the value is brought into 0 to 360 first:
    // -205 becomes 515 after adding 720, and 515 modulo 360 is 155.
    EXPECT_NEAR(std::fmod(Hints().Arrow()->GetTransform().LocalEulerAngles().z + 720.0f, 360.0f), 155.0f, 0.01f);
    EXPECT_EQ(Hints().Hand()->SiblingIndex() > Hints().Arrow()->SiblingIndex(), true);
    // The hand moves while the game is paused.
    const auto before = Hints().Hand()->GetTransform().LocalPosition();
    // Game time stands still at scale 0, so any movement over these frames has to come from
    // unscaled time.
    Frames(10);
    EXPECT_NE(Hints().Hand()->GetTransform().LocalPosition(), before);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);

    Press();
    // The third phase has no text and no hand: play resumes and the script waits for a capture
    // instead of a press.
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(HintText(), "");
    EXPECT_FALSE(Shown(Hints().Hand()));

    // Captures by others do nothing; one of the player's own with two towers held ends it.
    Capture(*FirstTower(Faction::Neutral), Faction::Enemy);
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase3);
    // The tower is looked up again because the previous one now belongs to the enemy, so this
    // needs a second neutral tower on the road.
    Capture(*FirstTower(Faction::Neutral), Faction::Self);
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase4);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_01_hint_03"));

    Press();
    EXPECT_TRUE(Completed(TutorialBrambleSiegeHint01::Name));
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(HintText(), "");
    bool journaled = false;
    // Both names must stand in the same journal line. Completed shows only the resulting state,
    // while this shows that it was reached by a command.
    for (const auto& line : Journal()) journaled |= line.find("SetTutorialCompletedCommand") != std::string::npos &&
                                                    line.find(TutorialBrambleSiegeHint01::Name) != std::string::npos;
    EXPECT_TRUE(journaled);

    // A completed script does not come back on its location.
    Manager().Exit();
    // Leaving needs a few updates before the next Start, so that the scheduler has dealt with the
    // end of the old battle.
    Frames(2);
    Start(TutorialBrambleSiegeHint01::Location);
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
}

TEST_F(TutorialBrambleSiegeTest, APressWhileAPopupIsOpenCountsForNothingInTheFirstScript) {
    Start(TutorialBrambleSiegeHint01::Location);
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    Press();
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase1);
    ClosePopup(*popup);
    // The same press now counts, which shows that the open popup was what held the first one back.
    Press();
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase2);
}

TEST_F(TutorialBrambleSiegeTest, LeavingTheBattleMidwayClearsAllAndTheNextBattleStartsAgain) {
    Start(TutorialBrambleSiegeHint01::Location);
    Press();
    ASSERT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase2);
    Manager().Exit();
    Frames(2);
    // The script is only marked as restarted, not completed. It drops its hold on game time and
    // its hints at once, and the mark is cleared when its location starts again.
    EXPECT_TRUE(Hint01().IsRestarted());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(HintText(), "");
    EXPECT_FALSE(Shown(Hints().Hand()));
    EXPECT_FALSE(Completed(TutorialBrambleSiegeHint01::Name));

    Start(TutorialBrambleSiegeHint01::Location);
    // The same script object is used again, so its phase has to be back at the first one and must
    // not continue from the second.
    EXPECT_EQ(scheduler_->ActiveScript(), &Hint01());
    EXPECT_FALSE(Hint01().IsRestarted());
    EXPECT_EQ(Hint01().CurrentPhase(), TutorialBrambleSiegeHint01::Phase::Phase1);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(TutorialBrambleSiegeTest, WithoutANeutralTowerTheSecondHintShowsNoHand) {
    Start(TutorialBrambleSiegeHint01::Location);
    while (auto* neutral = FirstTower(Faction::Neutral)) Capture(*neutral, Faction::Enemy);
    Press();
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_01_hint_02"));
    // The hand has no tower to point to, yet the text and the phase still appear as usual.
    EXPECT_FALSE(Shown(Hints().Hand()));
}

TEST_F(TutorialBrambleSiegeTest, APopupHidesHandAndArrowAndItsCloseBringsThemBack) {
    Start(TutorialBrambleSiegeHint01::Location);
    Press();
    ASSERT_TRUE(Shown(Hints().Hand()));
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(Hints().Hand()));
    EXPECT_FALSE(Shown(Hints().Arrow()));
    ClosePopup(*popup);
    // This phase shows hand and arrow together, and both return. The second script shows a hand
    // alone, which stays hidden after a popup, as a later test checks.
    EXPECT_TRUE(Shown(Hints().Hand()));
    EXPECT_TRUE(Shown(Hints().Arrow()));
}

TEST_F(TutorialBrambleSiegeTest, TheSecondScriptJumpsOnUpgradesAndArcherCapturesWhateverThePhase) {
    Start(TutorialBrambleSiegeHint02::Location);
    ASSERT_EQ(scheduler_->ActiveScript(), &Hint02());
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase1);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_02_hint_01"));

    Press();
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_02_hint_02"));
    ASSERT_TRUE(Shown(Hints().Hand()));
    EXPECT_FALSE(Shown(Hints().Arrow()));

    // The enemy's upgrade does nothing, the player's jumps to the third phase.
    Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted enemyUpgrade(FirstTower(Faction::Enemy));
    Client::ServiceBus::Instance().Publish(enemyUpgrade);
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase2);
    Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted ownUpgrade(FirstTower(Faction::Self));
    Client::ServiceBus::Instance().Publish(ownUpgrade);
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase3);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_02_hint_03"));
    EXPECT_FALSE(Shown(Hints().Hand()));
    Press();
    // A press does nothing in this phase; only a capture of an archer tower leads on.
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase3);

    // A plain tower taken is nothing; the archer tower ends on the last hint.
    Capture(*FirstTower(Faction::Neutral, "Infantry"), Faction::Self);
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase3);
    // The type decides here, not the number of towers held as in the first script.
    Capture(*FirstTower(Faction::Neutral, "ArcherTower"), Faction::Self);
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase4);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(HintText(), Text("caption_bramble_siege_tutorial_02_hint_04"));

    // A late upgrade moves it back.
    Client::ServiceBus::Instance().Publish(ownUpgrade);
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase3);
    // The neutral archer tower already belongs to the player by now, so the enemy's one is taken
    // to reach the last phase again.
    Capture(*FirstTower(Faction::Enemy, "ArcherTower"), Faction::Self);
    ASSERT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase4);
    Press();
    EXPECT_TRUE(Completed(TutorialBrambleSiegeHint02::Name));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TutorialBrambleSiegeTest, TheSecondScriptTakesPressesUnderAPopupAndKeepsAHandAloneHidden) {
    Start(TutorialBrambleSiegeHint02::Location);
    // Presses count under a popup here.
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    // Unlike in the first script, the open popup does not hold the press back.
    Press();
    EXPECT_EQ(Hint02().CurrentPhase(), TutorialBrambleSiegeHint02::Phase::Phase2);
    ClosePopup(*popup);
    ASSERT_TRUE(Shown(Hints().Hand()));

    popup = OpenPopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(Hints().Hand()));
    ClosePopup(*popup);
    // Closing the popup does not bring the hand back in this script, though the phase has not
    // changed.
    EXPECT_FALSE(Shown(Hints().Hand()));
}

TEST_F(TutorialBrambleSiegeTest, TheScreenButtonsAreLockedWhileAHintTextIsUp) {
    Start(TutorialBrambleSiegeHint01::Location);
    EXPECT_FALSE(ButtonsTakeClicks());
    Press();
    EXPECT_FALSE(ButtonsTakeClicks());
    Press();
    // The third phase shows no text, so the buttons are free while the player has to capture a
    // tower.
    EXPECT_TRUE(ButtonsTakeClicks());
    Capture(*FirstTower(Faction::Neutral), Faction::Self);
    EXPECT_FALSE(ButtonsTakeClicks());
    Press();
    // This press completes the first script, which also clears the way for the second one below.
    EXPECT_TRUE(ButtonsTakeClicks());

    // The second script keeps them locked from start to end.
    Manager().Exit();
    Frames(2);
    Start(TutorialBrambleSiegeHint02::Location);
    ASSERT_EQ(scheduler_->ActiveScript(), &Hint02());
    EXPECT_FALSE(ButtonsTakeClicks());
    Press();
    // Play is running again at this point, yet the lock stays. Here it follows the whole script
    // and not the time scale.
    EXPECT_FALSE(ButtonsTakeClicks());
    Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted upgrade(FirstTower(Faction::Self));
    Client::ServiceBus::Instance().Publish(upgrade);
    EXPECT_FALSE(ButtonsTakeClicks());
    // Left midway, the script stays until its location comes again; another level has the buttons.
    Manager().Exit();
    Frames(2);
    // This level belongs to neither script, so its buttons must work even though the second script
    // was left unfinished.
    Start("bs_chapter_1_level_1");
    EXPECT_TRUE(ButtonsTakeClicks());
}

TEST_F(TutorialBrambleSiegeTest, ABattleScreenWithoutItsPauseButtonCannotBeLocked) {
    Start("bs_chapter_1_level_1");
    // Destroyed at once and not at the end of a frame, so the lookup that follows already finds
    // the button missing.
    Engine().DestroyImmediate(*Find(*Find(*Manager().Node(), "Screen"), "Safe/Pause"));
    try {
        // Called directly because no script is active on this level and nothing else would try to
        // lock the buttons.
        Hint01().SetScreenButtons(false);
        ADD_FAILURE() << "no error";
    } catch (const Ember::Exception& error) {
        // Catching by hand allows the exact message to be compared, which a check for the
        // exception type alone would not.
        EXPECT_STREQ(error.what(), "TutorialBrambleSiegeHint can't be activated due to changes in ui structure");
    }
}

TEST_F(TutorialBrambleSiegeTest, OtherLocationsStartNoScript) {
    // The two tutorial rows are copies of this very level, so the road is the same and only the
    // key differs. A script must therefore go by the location's key.
    Start("bs_chapter_1_level_1");
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace BrambleSiege::Testing
