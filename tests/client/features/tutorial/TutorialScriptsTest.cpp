// The lobby steps over the device's meta: their level bounds, the lost-battle flags, the
// wallet gate of the buy-card step and the chest steps' completion by their own currency.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TutorialSchedulerFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/features/tutorial/ITutorialGameView.h"
#include "client/features/tutorial/TutorialScripts.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/config/Globals.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GameTimeController.h"
#include "battle/world/BusEvents.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/modes/library/UIPopupsLibrary.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDump.h"
#include "meta/army/PlayerManager.h"
#include "meta/progression/ContentManager.h"
#include "records/cheats/CheatCommands.h"
#include "services/economy/IPlayerWalletManager.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"

namespace TutorialTesting {

// The library window as the screens open it; only its class matters here.
class LibraryWindowSetup final : public Client::AbstractUISetup {
public:
    std::string_view TypeName() const override { return "UISetupWindowLibrary"; }
};

}  // namespace TutorialTesting

// Stands outside the namespace, which is closed and reopened around it, hence the qualified class
// name.
EMBER_TYPE_NAME(TutorialTesting::LibraryWindowSetup, "Client.UISetupWindowLibrary")

namespace TutorialTesting {

// A window without parts: it accepts any setup and has no serialized members, so its layout needs
// nothing but this component.
class LibraryWindow final : public Client::UIWindowBase<LibraryWindowSetup> {
public:
    bool SetContent(LibraryWindowSetup&) override { return true; }
    static const Platform::SerializedMembers<LibraryWindow>& Serialized() {
        static const Platform::SerializedMembers<LibraryWindow> members{};
        return members;
    }
};

}  // namespace TutorialTesting

EMBER_TYPE_NAME(TutorialTesting::LibraryWindow, "Client.UIWindowLibrary")

namespace TutorialTesting {
namespace {

// Answers the steps' questions about the game from plain fields and records what the steps do to
// it. A test changes a field and the next scheduler update sees the new state, while the
// highlights and locks are made by the real overlay manager.
class FakeGameView final : public Client::ITutorialGameView {
public:
    Client::ScreenIdentifier CurrentScreen() override { return Screen; }
    Client::PageIdentifier CurrentPage() override { return Page; }
    bool IsChestOpeningShowing() override { return false; }
    bool IsBoughtCardShowing() override { return BoughtCardShowing; }
    bool IsWarRunning() override { return WarRunning; }
    bool IsPausePopupVisible() override { return false; }
    Platform::SceneNode* ChestsWidget() override { return Widget; }
    // While an element is set, any popup counts as the chest list. With ElementInEachPopup a new
    // node is made inside the popup on each call, so ChestListElement belongs to the popup last
    // asked about, and it keeps pointing there until a test clears it.
    bool TryTakeChestListTarget(Client::UIOverlayBase& popup, bool rare, ChestListTarget& target) override {
        if (ElementInEachPopup && popup.Node() != nullptr) {
            auto engine = Platform::Engine::Current();
            ChestListElement = &engine->CreateNode("CommonChest");
            engine->SetParent(*ChestListElement, popup.Node(), false);
        }
        if (ChestListElement == nullptr) return false;
        // Changed only when a target is given, so a refused call keeps the earlier value.
        TakenRare = rare;
        // One node serves as both the element and its open button, so a test can compare the
        // highlight with a single pointer.
        target = {ChestListElement, OpenButtonShown ? ChestListElement : nullptr};
        return true;
    }
    // Counted rather than flagged, so a test can tell one release from two.
    void ReleaseChestListTarget() override { ++Releases; }
    Platform::SceneNode* UseHeroButtonInner() override { return HeroButton; }
    bool IsHeroAbilityReady() override { return HeroReady; }
    void SetOtherAbilityButtonsBlocked(bool blocked) override { OthersBlocked = blocked; }

    Client::ScreenIdentifier Screen = Client::ScreenIdentifier::Menu;
    Client::PageIdentifier Page = Client::PageIdentifier::Main;
    bool BoughtCardShowing = false;
    bool WarRunning = false;
    Platform::SceneNode* Widget = nullptr;
    // Any popup stands for the chest list while this is set, or while each popup gets an
    // element of its own.
    Platform::SceneNode* ChestListElement = nullptr;
    bool ElementInEachPopup = false;
    // False: the element's chest still waits and shows no open button.
    bool OpenButtonShown = true;
    bool TakenRare = false;
    int Releases = 0;
    Platform::SceneNode* HeroButton = nullptr;
    bool HeroReady = false;
    bool OthersBlocked = false;
};

// The hint texts of the fixture's game data.
class ConfigTexts final : public Client::ILocalizationSource {
public:
    explicit ConfigTexts(Model::Configs::Testing::FixtureConfigManager* configs) : configs_(configs) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // The empty owner means that copies of this pointer never delete the manager; it stays
        // valid as long as the fixture's config_ does.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), configs_->Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::Testing::FixtureConfigManager* configs_;
};

// Runs the client's own lobby scripts instead of the scripted steps: LoadAtLevel takes the place
// of MakeScheduler and builds a scheduler with its default list, and Script<T>() finds a step by
// type instead of by index. The scripts see the game through view_, their texts through texts_ and
// the balance through the wallet wrapped in SetUp.
class TutorialScriptsTest : public TutorialSchedulerFixture {
protected:
    void SetUp() override {
        TutorialSchedulerFixture::SetUp();
        // The device's globals take the text source over when first read: read them first.
        (void)Client::Globals::Instance();
        // A process-wide pointer to a member of this fixture, which is why TearDown has to clear
        // it.
        Client::Localization::SetProcessSource(&texts_);
        Client::RegisterTutorialTypes();
        // Registered here so that it is in the locator by the time LoadAtLevel initialises the
        // scheduler.
        Locator().Register<Client::ITutorialGameView>(view_);
        // The device's wallet reads the balance at the server clock, outside commands too.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
        // AddCurrency sends a cheat command, so the user gets the cheat panel flag.
        auth_->SetFlags(static_cast<int32_t>(Client::HandshakeFlags::UserFlagCheatPanel));
    }

    // The bundled campaign is short: the level is set past its rules.
    void SetLevel(int32_t level) { Get<Meta::Managers::PlayerManager>().SetCurrentLevel(level, true); }
    void LoadAtLevel(int32_t level) {
        // The level is set before the scheduler loads, because loading already leaves out steps
        // whose level has passed: at 21 the buy steps are not on the update list.
        SetLevel(level);
        scheduler_ = std::make_shared<Client::TutorialServiceClient>();
        scheduler_->Initialize(Locator());
        GameLoaded();
    }
    template <class T>
    T& Script() {
        for (const auto& script : scheduler_->ExistingTutorials()) {
            if (auto* typed = dynamic_cast<T*>(script.get())) return *typed;
        }
        // Throws instead of returning null, so a missing script ends the test with a message
        // rather than a null dereference.
        throw std::logic_error("no such script");
    }
    std::vector<std::string> Joined() const {
        std::vector<std::string> names;
        for (const auto* script : scheduler_->UpdateList()) names.push_back(script->TutorialName());
        return names;
    }
    void AddCurrency(const std::optional<std::string>& key, int32_t value) {
        Send(Meta::CommandProcessor::Commands::Cheats::CheatsAddCurrencyCommand(key, value, {}));
    }
    // Takes the first chest on sale and the soft price of its current step. The result is -1 when
    // nothing is on sale or the chest has no current step, so a test that relies on a real price
    // checks that it is above 0.
    int32_t NextCardPrice() {
        auto& cards = Get<Meta::Managers::CardChestService>();
        const auto chests = cards.GetAvailableCardChestsToBuy();
        if (chests.empty()) return -1;
        const auto* step = cards.GetCurrentChest(*chests.front());
        return step != nullptr ? step->PriceSoft() : -1;
    }
    const Model::Configs::AliasConfig& Alias() { return *Get<Model::Configs::IConfigManager>().Alias(); }
    // The buy-card button under its marker, as the lobby holds it.
    Platform::Button& PlaceBuyButton() {
        auto& panel = Engine().CreateNode("BuyPanel");
        // The marker sits on the parent and the button one level below, and the step has to find
        // the button from the marker.
        Engine().AddComponent(panel, std::make_shared<Client::MarkerBuyTroopCardButtonObject>());
        auto& buttonNode = Engine().CreateNode("BuyButton");
        Engine().SetParent(buttonNode, &panel, false);
        auto button = std::make_shared<Platform::Button>();
        Engine().AddComponent(buttonNode, button);
        // The node holds the component as well, so the reference stays valid after the local
        // pointer ends.
        return *button;
    }

    void TearDown() override {
        // Cleared before the base tear-down, while texts_ and the config it reads still exist.
        Client::Localization::SetProcessSource(nullptr);
        TutorialSchedulerFixture::TearDown();
    }

    std::shared_ptr<FakeGameView> view_ = std::make_shared<FakeGameView>();
    ConfigTexts texts_{&config_};
};

TEST_F(TutorialScriptsTest, TheBuyAndMergeStepsLeaveAfterLevelTwentyAndWaitBelowLevelTwo) {
    // 21 is the first level past twenty. The steps are taken off at load, not just refused on each
    // update, so the update list itself is compared.
    LoadAtLevel(21);
    const auto late = Joined();
    for (const char* name : {"TutorialBuyFirstPack", "TutorialFirstMerge", "TutorialBuyOnLoose", "TutorialUseFlag",
                             "TutorialChestTroops"}) {
        EXPECT_EQ(std::count(late.begin(), late.end(), name), 0) << name;
    }
    // The whole list is compared, so this also fixes the order in which the scheduler keeps the
    // three remaining steps.
    EXPECT_EQ(late, (std::vector<std::string>{"TutorialChestHero", "TutorialUseHeroAbility", "TutorialLibrary"}));
}

TEST_F(TutorialScriptsTest, AtLevelOneNoBuyOrMergeStepActivates) {
    PlaceBuyButton();
    // Written to the save before loading, so the scheduler starts with the first purchase already
    // done.
    MarkCompletedInSave("TutorialBuyFirstPack");
    AddCurrency(Alias().SoftCurrencyId(), 1'000'000);
    view_->Screen = Client::ScreenIdentifier::Game;
    LoadAtLevel(1);
    EXPECT_FALSE(Script<Client::TutorialFirstMerge>().ActivationCondition());
    EXPECT_FALSE(Script<Client::TutorialBuyOnLoose>().ActivationCondition());
    // Only the level changes here, so the merge step turning from false at 1 to true at 2 depends
    // on the level alone.
    SetLevel(2);
    EXPECT_TRUE(Script<Client::TutorialFirstMerge>().ActivationCondition());
    view_->BoughtCardShowing = true;
    EXPECT_FALSE(Script<Client::TutorialFirstMerge>().ActivationCondition()) << "waits for the bought card";
}

TEST_F(TutorialScriptsTest, TheFirstPurchaseStepWaitsForTheNextCardsSoftPriceOnTheGameScreen) {
    // Placed before loading, so the step has a marker to find when the scheduler comes up.
    PlaceBuyButton();
    LoadAtLevel(2);
    auto& step = Script<Client::TutorialBuyFirstPack>();
    ASSERT_NE(step.BuyButton(), nullptr) << "found under its marker";
    const int32_t price = NextCardPrice();
    // NextCardPrice gives -1 when there is no card to buy, and a price of 0 would leave the step
    // nothing to wait for.
    ASSERT_GT(price, 0);
    view_->Screen = Client::ScreenIdentifier::Game;
    EXPECT_FALSE(step.ActivationCondition());
    // Just the price is added, no more. The step then accepts, and changing the screen alone makes
    // it refuse again.
    AddCurrency(Alias().SoftCurrencyId(), price);
    EXPECT_TRUE(step.ActivationCondition());
    view_->Screen = Client::ScreenIdentifier::Menu;
    EXPECT_FALSE(step.ActivationCondition());
}

TEST_F(TutorialScriptsTest, TheLostBattleStepNeedsALossAndThenTheGameScreen) {
    PlaceBuyButton();
    LoadAtLevel(2);
    auto& step = Script<Client::TutorialBuyOnLoose>();
    auto& bus = Client::ServiceBus::Instance();
    // Sends only the event. The step also asks the view for the current screen, so a test that
    // needs the step to activate sets view_->Screen as well.
    const auto switchTo = [&bus](Client::ScreenIdentifier screen) { bus.Publish(Client::EventScreenSwitched(screen)); };

    // The group names the winner: Player is a battle won, Enemy a battle lost.
    bus.Publish(Battle::EventBattleFinished(nullptr, Battle::CharacterGroup::Player));
    switchTo(Client::ScreenIdentifier::Game);
    EXPECT_FALSE(step.IsBattleLost()) << "a won battle sets nothing";
    // Entering the game screen counts only after a loss, so this flag stays false although the
    // switch was published.
    EXPECT_FALSE(step.IsGameScreenEntered());

    bus.Publish(Battle::EventBattleFinished(nullptr, Battle::CharacterGroup::Enemy));
    switchTo(Client::ScreenIdentifier::Game);
    EXPECT_TRUE(step.IsBattleLost());
    EXPECT_TRUE(step.IsGameScreenEntered());
    // The two flags live differently: the loss stays set, while the entered flag follows the
    // screen and falls back on leaving it.
    switchTo(Client::ScreenIdentifier::Menu);
    EXPECT_TRUE(step.IsBattleLost()) << "the loss is never forgotten";
    EXPECT_FALSE(step.IsGameScreenEntered());

    // The loss and the money are there, but both the view and the last switch event still say
    // Menu, so the step has to wait.
    AddCurrency(Alias().SoftCurrencyId(), NextCardPrice());
    EXPECT_FALSE(step.ActivationCondition());
    view_->Screen = Client::ScreenIdentifier::Game;
    switchTo(Client::ScreenIdentifier::Game);
    EXPECT_TRUE(step.ActivationCondition());
}

TEST_F(TutorialScriptsTest, EachChestStepIsAvailableToOneLevelAboveItsBoundAndRanksHeroAboveTroops) {
    LoadAtLevel(7);
    auto& troops = Script<Client::TutorialChestTroops>();
    auto& hero = Script<Client::TutorialChestHero>();
    EXPECT_TRUE(troops.IsAvailable());
    // The higher priority settles which of the two goes first when both could run.
    EXPECT_GT(hero.Priority(), troops.Priority());
    // Changed without loading again: availability is worked out from the present level, not fixed
    // when the scheduler loads. Troops are available at 7 and no longer at 8, while the hero
    // step's bound lies higher.
    SetLevel(8);
    EXPECT_FALSE(troops.IsAvailable());
    EXPECT_TRUE(hero.IsAvailable());
}

TEST_F(TutorialScriptsTest, TheLibraryInfoPopupOpensOnTheFirstVisitOnly) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    // The class is made known twice, to the resources as a component type and to the UI manager as
    // an overlay it can open.
    Platform::ResourceTypes::Register<LibraryWindow>();
    Client::UIManager::RegisterOverlayClass<LibraryWindow>();
    // The stand-in has a layout of its own: the shipped one names the real window's parts.
    auto layout = std::make_shared<Platform::NodeTemplate>();
    layout->Name = "UIWindowLibrary";
    // The layout holds a factory, not an instance, so each of the two visits below gets a window
    // component of its own.
    layout->Components.emplace_back(
        [] { return std::static_pointer_cast<Platform::Component>(std::make_shared<LibraryWindow>()); });
    Engine().AddResource("UI/UIWindowLibrary", layout);
    LoadAtLevel(2);
    auto& windows = *Client::UIManager::Instance();
    // The first frames let the window open, the scheduler update lets the step notice it, and the
    // last frames let the popup open that the step asked for.
    const auto openLibrary = [&] {
        windows.ActivateWindow<LibraryWindow>(std::make_shared<LibraryWindowSetup>());
        RunFrames(3);
        Frame();
        RunFrames(3);
    };
    // An update without the library window must not open the popup.
    Frame();
    EXPECT_EQ(windows.FindPopup<Client::UIPopupLibraryInfo>(), nullptr);

    // Set-up and loading may have journalled commands of their own, so only records from this
    // point on are compared.
    const size_t before = JournalSize();
    openLibrary();
    ASSERT_NE(windows.FindPopup<Client::UIPopupLibraryInfo>(), nullptr);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"SetTutorialCompletedCommand"});
    // FirstCommandData searches from the start of the journal, not from the mark taken above.
    EXPECT_NE(FirstCommandData("SetTutorialCompletedCommand").find("TutorialLibrary"), std::string::npos);
    EXPECT_EQ(ConsoleErrors(), std::vector<std::string>{});
    const auto left = Joined();
    EXPECT_EQ(std::count(left.begin(), left.end(), "TutorialLibrary"), 0) << "retired in the same frame";

    // Everything from the first visit is closed, so a popup found at the end could only come from
    // the second one.
    windows.CloseAllPopups();
    windows.CloseAllActiveWindows();
    RunFrames(2);
    openLibrary();
    EXPECT_EQ(windows.FindPopup<Client::UIPopupLibraryInfo>(), nullptr);
}

TEST_F(TutorialScriptsTest, TheFlagHintStopsGameTimeAndGivesWayToPopupsUntilTheFlagIsPlaced) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    LoadAtLevel(3);
    auto& step = Script<Client::TutorialUseFlag>();
    auto* time = Client::GameTimeController::Instance();
    ASSERT_NE(time, nullptr);
    Frame();
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr) << "no war yet";

    view_->WarRunning = true;
    Frame();
    ASSERT_EQ(scheduler_->ActiveScript(), &step);
    // The modifier is kept per holder, with the step as the key: 0 means this step stops game
    // time, 1 that it no longer holds it.
    EXPECT_FLOAT_EQ(time->GetModifier(&step), 0.0f);
    auto* overlay = Client::TutorialUIManager::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsCreated());

    // Any popup hides the step; the scheduler shows it again the next frame.
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLibraryInfo>(
        std::make_shared<Client::UISetupPopupLibraryInfo>());
    // RunFrames does not update the scheduler, so the popup's opening alone hides the step, and
    // IsRestarted stays true until Frame() shows it again.
    RunFrames(3);
    EXPECT_TRUE(step.IsRestarted());
    EXPECT_FALSE(overlay->IsCreated());
    EXPECT_FLOAT_EQ(time->GetModifier(&step), 1.0f);
    // The popup is still open at this point. This step returns on the next update, whereas the
    // chest and buy-card steps wait for the popup to close.
    Frame();
    EXPECT_FALSE(step.IsRestarted());
    EXPECT_TRUE(overlay->IsCreated());

    // Leaving the battle hides it until the next one.
    view_->WarRunning = false;
    Frame();
    EXPECT_FALSE(overlay->IsCreated());
    EXPECT_FLOAT_EQ(time->GetModifier(&step), 1.0f);
    view_->WarRunning = true;
    Frame();
    EXPECT_TRUE(overlay->IsCreated());

    Client::ServiceBus::Instance().Publish(BusEvents::Abilities::EventAbilityFlagPlaced());
    // The event completes the step, and after this update the scheduler must have dropped it, with
    // the overlay removed and game time given back.
    Frame();
    EXPECT_TRUE(step.IsTutorialCompleted());
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    EXPECT_FALSE(overlay->IsCreated());
    EXPECT_FLOAT_EQ(time->GetModifier(&step), 1.0f);
}

TEST_F(TutorialScriptsTest, AChestStepIsCompletedOnlyBySpendingItsOwnChestsCurrency) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    LoadAtLevel(5);
    auto& troops = Script<Client::TutorialChestTroops>();
    auto& hero = Script<Client::TutorialChestHero>();
    ASSERT_NE(troops.ChestConfig(), nullptr);
    ASSERT_NE(hero.ChestConfig(), nullptr);
    const auto* troopsCurrency = troops.ChestConfig()->CurrencyInWalletIdRef();
    const auto* heroCurrency = hero.ChestConfig()->CurrencyInWalletIdRef();
    ASSERT_NE(troopsCurrency, nullptr);
    ASSERT_NE(heroCurrency, nullptr);
    auto& element = Engine().CreateNode("CommonChest");
    // With an element set, the view takes any popup for the chest list, so the library popup below
    // can play that part.
    view_->ChestListElement = &element;

    // Called directly instead of through the scheduler, so the test sees only the step's own
    // reaction; TearDown is called by hand at the end for the same reason.
    troops.Activate();
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLibraryInfo>(
        std::make_shared<Client::UISetupPopupLibraryInfo>());
    RunFrames(3);
    EXPECT_FALSE(view_->TakenRare) << "the troops step points at the common chest";
    EXPECT_TRUE(Client::TutorialUIManager::Instance()->IsCreated());

    auto& bus = Client::ServiceBus::Instance();
    // Both the currency and the sign count. The hero currency at -1 is the wrong chest, the troops
    // currency at +1 is a gain, and only the troops currency at -1 completes the step.
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(heroCurrency, -1, 0, std::nullopt, false));
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(troopsCurrency, 1, 2, std::nullopt, false));
    EXPECT_FALSE(troops.IsTutorialCompleted()) << "another chest, or a chest gained";
    bus.Publish(Meta::BusEvents::EventCurrencyChanged(troopsCurrency, -1, 0, std::nullopt, false));
    EXPECT_TRUE(troops.IsTutorialCompleted());
    // The hero step's own currency went down too, but this test did not activate that step, and it
    // stays open.
    EXPECT_FALSE(hero.IsTutorialCompleted());

    troops.TearDown();
    EXPECT_FALSE(Client::TutorialUIManager::Instance()->IsCreated());
    // The list was taken once when the popup opened, so it has to be given back once.
    EXPECT_EQ(view_->Releases, 1) << "the chest list closes on an outside touch again";
}

// The player leaves the chest list without opening the chest (the back key, the list closing
// by itself): the step goes back to the widget. A popup that is not the list gives the lock up
// until it closes, and a list whose chest still waits is left to the player.
TEST_F(TutorialScriptsTest, AChestStepFollowsItsListClosingAndWaitsUnderAnyOtherPopup) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    LoadAtLevel(5);
    auto& troops = Script<Client::TutorialChestTroops>();
    ASSERT_NE(troops.ChestConfig(), nullptr);
    // With the chest content unlocked and one unit of its currency in the wallet, the step can
    // become active through the scheduler instead of a direct call.
    Get<Meta::Managers::ContentManager>().Unlock(*Alias().ContentLobbyChestIdRef());
    AddCurrency(troops.ChestConfig()->CurrencyInWalletId(), 1);
    auto& widget = Engine().CreateNode("ChestsWidget");
    view_->Widget = &widget;
    auto* overlay = Client::TutorialUIManager::Instance();
    auto& windows = *Client::UIManager::Instance();
    // The frames let the popup open before the scheduler update in which the step decides what to
    // do about it.
    const auto openPopup = [&] {
        windows.ActivatePopup<Client::UIPopupLibraryInfo>(std::make_shared<Client::UISetupPopupLibraryInfo>());
        RunFrames(3);
        Frame();
    };
    const auto closePopups = [&] {
        windows.CloseAllPopups();
        RunFrames(1);
        Frame();
    };
    Frame();
    ASSERT_EQ(scheduler_->ActiveScript(), &troops);
    EXPECT_EQ(overlay->HighlightedObject(), &widget);

    // From here each popup asked about gets a chest element, which makes the plain library popup
    // stand for the chest list.
    view_->ElementInEachPopup = true;
    openPopup();
    ASSERT_NE(view_->ChestListElement, nullptr);
    EXPECT_EQ(overlay->HighlightedObject(), view_->ChestListElement) << "the list holds what the lock leaves";
    EXPECT_EQ(scheduler_->ActiveScript(), &troops);

    closePopups();
    EXPECT_EQ(scheduler_->ActiveScript(), &troops);
    EXPECT_EQ(overlay->HighlightedObject(), &widget) << "back on the widget once the list has gone";
    // Being highlighted is not enough: the lock window has to be back as well.
    EXPECT_NE(overlay->LockWindow(), nullptr);

    view_->ElementInEachPopup = false;
    // Clearing the flag only stops new elements. The pointer left from the closed popup would
    // still make the next one count as the list, so it is cleared too.
    view_->ChestListElement = nullptr;
    openPopup();
    EXPECT_FALSE(overlay->IsCreated()) << "no lock over a popup that is not the list";
    // Under a foreign popup the step gives up its place as the active script too, while under its
    // own list it kept it.
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    // A second update under the same popup, because the step could otherwise take the lock back as
    // soon as the scheduler looks for one to activate.
    Frame();
    EXPECT_FALSE(overlay->IsCreated()) << "nor while it stays open";
    closePopups();
    EXPECT_EQ(overlay->HighlightedObject(), &widget);

    view_->ElementInEachPopup = true;
    // The list and its element are found but there is no open button, so the step treats this
    // popup like one that is not the list.
    view_->OpenButtonShown = false;
    openPopup();
    EXPECT_FALSE(overlay->IsCreated()) << "nothing to open: the list is the player's";
    Frame();
    EXPECT_FALSE(overlay->IsCreated());
    closePopups();
    EXPECT_EQ(scheduler_->ActiveScript(), &troops);
    EXPECT_EQ(overlay->HighlightedObject(), &widget);
    // Giving way and coming back leaves no restart pending on the step.
    EXPECT_FALSE(troops.IsRestarted());
}

// The buy-card step's button is left with its screen (the back key from the battle settings):
// no lock stays over the home page, and the step comes back with the screen.
TEST_F(TutorialScriptsTest, TheBuyCardStepGivesUpItsLockWithItsScreenAndUnderAPopup) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    PlaceBuyButton();
    LoadAtLevel(2);
    auto& step = Script<Client::TutorialBuyFirstPack>();
    ASSERT_NE(step.BuyButton(), nullptr);
    // The wallet and the screen are both set before the first update, so the step becomes active
    // in that one update.
    AddCurrency(Alias().SoftCurrencyId(), NextCardPrice());
    view_->Screen = Client::ScreenIdentifier::Game;
    Frame();
    ASSERT_EQ(scheduler_->ActiveScript(), &step);
    auto* overlay = Client::TutorialUIManager::Instance();
    EXPECT_EQ(overlay->HighlightedObject(), step.BuyButton());

    Platform::SceneNode* panel = step.BuyButton()->Parent();
    // Leaving the screen is played in two parts, as the step sees both: the button's panel goes
    // inactive and the view reports the menu.
    Engine().SetActive(*panel, false);
    view_->Screen = Client::ScreenIdentifier::Menu;
    Frame();
    EXPECT_FALSE(overlay->IsCreated());
    EXPECT_EQ(overlay->LockWindow(), nullptr);
    EXPECT_EQ(scheduler_->ActiveScript(), nullptr);
    // A frame passes before the search, so the lock window need not vanish at the moment it is
    // given up.
    RunFrames(1);
    // Searches the scene by node name, which would also find a lock window that the overlay no
    // longer points to.
    EXPECT_TRUE(Platform::UiDump::FindByName("TutorialLockWindowWithFader(Clone)").empty());

    Engine().SetActive(*panel, true);
    view_->Screen = Client::ScreenIdentifier::Game;
    // The step was not completed, so the same conditions let the scheduler activate it again.
    Frame();
    EXPECT_EQ(overlay->HighlightedObject(), step.BuyButton()) << "shown again with its screen";

    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLibraryInfo>(
        std::make_shared<Client::UISetupPopupLibraryInfo>());
    RunFrames(3);
    Frame();
    EXPECT_FALSE(overlay->IsCreated()) << "a popup over the screen is not locked under the fader";
    // The step's own conditions still hold here, the screen and the money included, so the open
    // popup is what keeps the lock away.
    Frame();
    EXPECT_FALSE(overlay->IsCreated());
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    Frame();
    EXPECT_EQ(overlay->HighlightedObject(), step.BuyButton());
}

TEST_F(TutorialScriptsTest, TheHeroAbilityStepWaitsForTheCooldownAndFreesTheOtherButtonsASecondAfter) {
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterLibraryTypes();
    LoadAtLevel(5);
    auto& step = Script<Client::TutorialUseHeroAbility>();
    auto* timers = Client::CentralizedTimerService::Instance();
    ASSERT_NE(timers, nullptr);
    auto& button = Engine().CreateNode("UseHeroInner");
    view_->HeroButton = &button;
    view_->WarRunning = true;
    Frame();
    ASSERT_EQ(scheduler_->ActiveScript(), &step);
    auto* overlay = Client::TutorialUIManager::Instance();
    // The step is already active but shows no overlay: being active and holding the lock are
    // separate, and only the lock waits for the ability.
    EXPECT_FALSE(overlay->IsCreated()) << "nothing while the ability cools down";
    EXPECT_FALSE(view_->OthersBlocked);

    view_->HeroReady = true;
    Frame();
    EXPECT_TRUE(overlay->IsCreated());
    // The overlay, the blocked buttons and the stopped time all come with the one update that
    // finds the ability ready.
    EXPECT_TRUE(view_->OthersBlocked);
    EXPECT_FLOAT_EQ(Client::GameTimeController::Instance()->GetModifier(&step), 0.0f);

    // The back key's pause popup: the lock gives way while it is open and comes back after.
    auto& windows = *Client::UIManager::Instance();
    windows.ActivatePopup<Client::UIPopupLibraryInfo>(std::make_shared<Client::UISetupPopupLibraryInfo>());
    RunFrames(3);
    Frame();
    EXPECT_FALSE(overlay->IsCreated()) << "no lock over the popup";
    // Game time is released along with the lock, so the step does not hold it while the popup is
    // open.
    EXPECT_FLOAT_EQ(Client::GameTimeController::Instance()->GetModifier(&step), 1.0f);
    Frame();
    EXPECT_FALSE(overlay->IsCreated()) << "nor while it stays open";
    windows.CloseAllPopups();
    RunFrames(1);
    Frame();
    EXPECT_TRUE(overlay->IsCreated());
    EXPECT_EQ(overlay->HighlightedObject(), &button);
    // Giving up the lock leaves an unblock due a second later, and the step has come back since. A
    // frame is 0.02 s (40 frames are 0.8 s), so 55 frames are 1.1 s and that second has passed.
    RunFrames(55);
    EXPECT_TRUE(view_->OthersBlocked) << "the give-up's late unblock does not free them under the step";

    Client::ServiceBus::Instance().Publish(Client::EventTutorialAbilityUsed());
    // The step ends here, with its lock and its hold on time, but the other buttons stay blocked
    // for another second.
    Frame();
    EXPECT_TRUE(step.IsTutorialCompleted());
    EXPECT_FALSE(overlay->IsCreated());
    EXPECT_FLOAT_EQ(Client::GameTimeController::Instance()->GetModifier(&step), 1.0f);
    RunFrames(40);  // 0.8 s
    EXPECT_TRUE(view_->OthersBlocked);
    // 40 + 15 frames of 0.02 s make 1.1 s, just past the one-second delay that still held at 0.8
    // s.
    RunFrames(15);
    EXPECT_FALSE(view_->OthersBlocked);
}

}  // namespace
}  // namespace TutorialTesting
