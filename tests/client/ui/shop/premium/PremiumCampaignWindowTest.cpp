// The premium campaign window over the bundled first task set (targets 2, 4, 6, 8 and 10):
// the bars and markers by campaign level, claims before and after the purchase, the captions
// and lower buttons, the offer choice among the active placements, and its openings from the
// bank panel and from the lobby placement's click.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/ui/framework/UIManager.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/Dependencies.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/shop/premium/BankPremiumCampaignPanels.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/ShopOffers.h"
#include "services/economy/IOfferService.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "platform/SceneNode.h"
#include "platform/ui/RectTransform.h"
#include "records/progression/ProgressionCommands.h"
#include "services/ServiceLocatorCore.h"
#include "platform/ui/UiDump.h"

namespace ShopTests {
namespace {

using Client::UIManager;
using Element = Client::UIWindowPremiumCampaignElement;

// The placements a test makes active.
class TestPlacements final : public Client::IActiveOfferPlacements {
public:
    // Hands out a reference to the live set, so placements added after registration are seen at
    // the next read.
    const PlacementSet& ActivePlacements() const override { return Active; }
    PlacementSet Active;
};

// Counts the trips to the campaign; every other go is refused.
class CampaignTripHelper final : public Meta::Managers::ICriteriaUIHelper {
public:
    // ADD_FAILURE marks the test as failed but lets it run on, so a wrong trip is reported
    // together with the count of the right one.
    void Go(Meta::Managers::GoCriteriaType) override { ADD_FAILURE() << "Go"; }
    bool IsGoAvailable(Meta::Managers::GoCriteriaType) override { return true; }
    std::string GetTranslation(const std::string& key) override { return key; }
    void GoUseHero() override { ADD_FAILURE(); }
    void GoAcquireHero() override { ADD_FAILURE(); }
    void GoAcquireTroops() override { ADD_FAILURE(); }
    void GoCollectIdleChest() override { ADD_FAILURE(); }
    void GoInappPurchase() override { ADD_FAILURE(); }
    void GoKillUnits() override { ++KillUnits; }
    void GoLvlUpTroops() override { ADD_FAILURE(); }
    void GoOpenChest() override { ADD_FAILURE(); }
    void GoPlayArena() override { ADD_FAILURE(); }
    void GoWatchAds() override { ADD_FAILURE(); }
    void GoHeadhunt() override { ADD_FAILURE(); }
    void GoPlayHonorHunt() override { ADD_FAILURE(); }
    void GoCompleteQuests() override { ADD_FAILURE(); }
    void GoTempleFuse() override { ADD_FAILURE(); }
    void GoUseRoulette() override { ADD_FAILURE(); }
    void GoExpeditions() override { ADD_FAILURE(); }
    int KillUnits = 0;
};

class PremiumCampaignWindowTest : public SubscriptionFixture {
protected:
    // The types and the placements are registered before any window opens. The task set is
    // activated under the command clock, and the bus is flushed so that the activation's events
    // are delivered before a test starts.
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterPremiumCampaignTypes();
        Client::RegisterReminderTypes();
        Client::ServiceLocator::Instance().Register<Client::IActiveOfferPlacements>(placements_);
        Run([this] { Campaign().ActivateNewTaskSet("premium_campaign_1"); });
        meta_->FlushBus();
    }
    // Makes a change directly on the meta services as though a command were running: the clock is
    // stamped with the shop's start time and marked as executing only while the change runs. The
    // change is called at once, so lambdas may capture locals by reference.
    template <class F>
    void Run(F&& change) {
        auto clock = meta_->Locator().GetInstance<Client::ClientCommandTimeManager>();
        clock->SetCurrentTimestamp(ShopMeta::Start);
        clock->SetExecuting(true);
        change();
        clock->SetExecuting(false);
    }
    Meta::Managers::PremiumCampaignService& Campaign() {
        return *meta_->Locator().GetInstance<Meta::Managers::PremiumCampaignService>();
    }
    void AtLevel(int32_t level) {
        meta_->Locator().GetInstance<Meta::Managers::PlayerManager>()->SetCurrentLevel(level, true);
    }
    // Returns the table's own row, which lets the tests compare placements by address.
    const Model::Configs::PlacementOfferPremiumCampaignConfig* Placement() {
        return meta_->Configs().PlacementOfferPremiumCampaignTable()->Item("premium_campaign_widget");
    }
    // With no offer to show, allowRedirect picks the lower button: true shows GoToCampaign, false
    // shows CloseLower.
    std::shared_ptr<Client::UIWindowPremiumCampaign> Open(bool allowRedirect) {
        UIManager::Instance()->ActivatePopup<Client::UIWindowPremiumCampaign>(
            std::make_shared<Client::UISetupWindowPremiumCampaign>(Placement(), allowRedirect));
        RunFrames(1);
        return UIManager::Instance()->FindPopup<Client::UIWindowPremiumCampaign>();
    }
    // The window hands out weak pointers, so the result is null if the element is already gone,
    // and the index must be within the set.
    std::shared_ptr<Element> ElementAt(Client::UIWindowPremiumCampaign& window, size_t index) {
        return window.CurrentElements()[index].lock();
    }
    std::shared_ptr<TestPlacements> placements_ = std::make_shared<TestPlacements>();
};

// Bar i fills from target i to target i + 1, counted in completed levels. Standing on 4 means 3
// are completed: target 2 is reached, so current is 0, and 3 lies halfway from 2 to 4, which gives
// 0.5. Standing on 5 completes 4 and fills the first bar. Standing on 6 counts as 6 completed, so
// targets 2, 4 and 6 are reached and two bars are full. The marker sits on the first target not
// reached yet.
TEST_F(PremiumCampaignWindowTest, BarsAndMarkersFollowTheCampaignLevel) {
    struct Case {
        int32_t level;  // the player stands on it: the levels below are completed
        int32_t current;
        std::vector<float> bars;
        int32_t nextMarker;  // -1: on none
    };
    // The bundled campaign ends at level 6: standing there counts as having completed it.
    for (const auto& c : {Case{2, -1, {0, 0, 0, 0, 0}, 0}, Case{4, 0, {0.5f, 0, 0, 0, 0}, 1},
                          Case{5, 1, {1, 0, 0, 0, 0}, 2}, Case{6, 2, {1, 1, 0, 0, 0}, 3}}) {
        SCOPED_TRACE(c.level);
        AtLevel(c.level);
        auto window = Open(false);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GenerateData(0).CurrentLevel, c.current);
        std::vector<float> bars;
        int32_t marker = -1;
        for (size_t i = 0; i < 5; ++i) {
            auto element = ElementAt(*window, i);
            bars.push_back(element->Slider());
            if (At(*element->Node(), "NextMarker").ActiveSelf()) marker = static_cast<int32_t>(i);
            // The handle belongs only to a partly filled bar and is hidden at exactly 0 and
            // exactly 1.
            EXPECT_EQ(At(*element->Node(), "Slider/Handle").ActiveSelf(), bars.back() > 0 && bars.back() < 1);
        }
        EXPECT_EQ(bars, c.bars);
        EXPECT_EQ(marker, c.nextMarker);
        // Each case needs a fresh window, and the frame lets the closed one go before the next
        // opens.
        window->Close();
        RunFrames(1);
    }
}

// Index 4 is the last of five tasks. Both experience bounds are 10, so the step has no length and
// no fraction can be taken from it; a reached task then counts as full. With CurrentLevel at -1 no
// task is reached, and the first bar is empty.
TEST_F(PremiumCampaignWindowTest, TheLastTaskOfASetWithNoStepLeftIsFull) {
    Element::UIWindowPremiumCampaignElementData data;
    data.CurrentLevel = 4;
    data.CurrentExperience = 0;
    data.ContentExperience = 10;
    data.NextLevelExperience = 10;
    EXPECT_EQ(Element::SliderValue(4, data), 1.0f);
    data.CurrentLevel = -1;
    EXPECT_EQ(Element::SliderValue(0, data), 0.0f);
}

TEST_F(PremiumCampaignWindowTest, AClaimBeforeThePurchaseOnlyHintsAndAfterItGathersTheGems) {
    // Standing on 4 completes the first task's target of 2, so the missing purchase is the only
    // thing that stops the claim.
    AtLevel(4);
    auto window = Open(true);
    auto first = ElementAt(*window, 0);
    const size_t journal = meta_->Journal().size();
    first->ButtonClaimClicked();
    RunFrames(1);
    EXPECT_EQ(meta_->Journal().size(), journal);
    // The hint is looked for by its localized text across the UI, as it need not be part of the
    // window.
    EXPECT_FALSE(Platform::UiDump::FindByText(Client::Localization::Get("description_campaign_premium_unavailable")).empty());

    // The set is bought directly on the service while the window stays open. The same element must
    // then accept the click, so the purchase has to be checked at the click and not remembered
    // from the opening.
    Run([this] { Campaign().BuyCurrentTaskSet(); });
    first->ButtonClaimClicked();
    RunFrames(1);
    const auto lines = meta_->Journal();
    // Guards the read of the last line below and shows that the claim added to the journal.
    ASSERT_GT(lines.size(), journal);
    // TargetLevel carries the task's index in the set, not a campaign level: the first task has
    // target 2 but is sent as 0.
    EXPECT_EQ(lines.back(), R"(PremiumCampaignGatherRewardCommand {"TargetLevel":0})");
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Campaign().RewardPlacement());
    EXPECT_TRUE(At(*first->Node(), "Claimed").ActiveSelf());
    EXPECT_FALSE(At(*first->Node(), "Claim").ActiveSelf());
    // The other elements keep their snapshot.
    EXPECT_FALSE(At(*ElementAt(*window, 1)->Node(), "Claimed").ActiveSelf());
}

TEST_F(PremiumCampaignWindowTest, CaptionsAndTheLowerButtonFollowTheOfferAndTheRedirectFlag) {
    // No active placement offers the set: the lower buttons show.
    auto window = Open(false);
    auto& root = *window->Node();
    EXPECT_EQ(Text(root, "Header/Total"), "500");
    EXPECT_EQ(Text(root, "Header/Percent"), std::to_string(Placement()->BenefitAmount()) + "%");
    EXPECT_FALSE(At(root, "Purchase").ActiveSelf());
    EXPECT_TRUE(At(root, "CloseLower").ActiveSelf());
    EXPECT_FALSE(At(root, "GoToCampaign").ActiveSelf());
    // The redirect flag comes in with the setup at opening, so checking the other value takes a
    // new window.
    window->Close();
    RunFrames(1);
    window = Open(true);
    EXPECT_FALSE(At(*window->Node(), "CloseLower").ActiveSelf());
    EXPECT_TRUE(At(*window->Node(), "GoToCampaign").ActiveSelf());
}

TEST_F(PremiumCampaignWindowTest, ANewTaskSetSlidesInFromBelowAndBecomesCurrent) {
    AtLevel(4);
    auto window = Open(false);
    // The window has two roots that trade places. This one is kept to tell whether the trade has
    // happened.
    auto* before = window->CurrentRoot();
    const std::string firstTask = Text(*ElementAt(*window, 0)->Node(), "Task");
    Run([this] { Campaign().ActivateNewTaskSet("premium_campaign_2"); });
    // The window learns of the new set from the bus, so without the flush the slide would not be
    // under way in the frames below.
    meta_->FlushBus();
    // Ten frames stop partway through the slide, which is why the positions below are checked as
    // open ranges and not as exact values.
    RunFrames(10);
    // Under way: both sets show, the old one rising, the new one coming up from below.
    auto* next = window->NextElements()[0].lock()->Node()->Parent();
    // The anchored position is measured from the resting place: 0 is in view, and 1500 and -1500
    // are the ends of the travel above and below.
    const auto y = [](Platform::SceneNode& root) { return Platform::RectTransform::Of(root)->AnchoredPosition().y; };
    EXPECT_EQ(window->CurrentRoot(), before);
    EXPECT_TRUE(window->NextElements()[0].lock()->Node()->ActiveSelf());
    EXPECT_GT(y(*before), 0.0f);
    EXPECT_LT(y(*before), 1500.0f);
    EXPECT_GT(y(*next), -1500.0f);
    EXPECT_LT(y(*next), 0.0f);
    RunFrames(120);
    // The roots have changed roles: the new one rests at 0, and the old one is hidden and parked
    // at -1500, where a next set would start. CurrentElements follows the trade, so index 0 now
    // reads the new set's first task.
    EXPECT_NE(window->CurrentRoot(), before);
    EXPECT_EQ(y(*window->CurrentRoot()), 0.0f);
    EXPECT_EQ(y(*before), -1500.0f);
    const std::string newTask = Text(*ElementAt(*window, 0)->Node(), "Task");
    EXPECT_NE(newTask, firstTask);
    EXPECT_NE(newTask.find("12"), std::string::npos) << newTask;
    EXPECT_FALSE(window->NextElements()[0].lock()->Node()->ActiveSelf());
}

TEST_F(PremiumCampaignWindowTest, AnUnboughtOfferShowsItsPurchaseInPlaceOfTheLowerButtons) {
    // The offer and the active placement that leads to it are both set up before the opening,
    // because the window picks its offer while it is being filled.
    meta_->AddOffer("premium_campaign_first_set");
    placements_->Active.Add(Placement());
    auto window = Open(true);
    auto& root = *window->Node();
    ASSERT_NE(window->ShownOffer(), nullptr);
    EXPECT_EQ(window->ShownOffer()->OfferConfig()->Key(), "premium_campaign_first_set");
    EXPECT_TRUE(At(root, "Purchase").ActiveSelf());
    EXPECT_EQ(At(root, "Purchase").Children().size(), 1u);
    EXPECT_FALSE(At(root, "CloseLower").ActiveSelf());
    EXPECT_FALSE(At(root, "GoToCampaign").ActiveSelf());
    // Filled again, the window keeps one purchase button.
    window->SetOffer();
    RunFrames(1);
    size_t live = 0;
    // A replaced button may still be listed among the children after it is destroyed, so only the
    // live ones are counted.
    for (const auto& child : At(root, "Purchase").Children()) live += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, 1u);
}

TEST_F(PremiumCampaignWindowTest, OnlyItsOwnEndedTransactionFillsTheWindowAgain) {
    meta_->AddOffer("premium_campaign_first_set");
    placements_->Active.Add(Placement());
    auto window = Open(true);
    auto& root = *window->Node();
    ASSERT_TRUE(At(root, "Purchase").ActiveSelf());
    window->RunTransaction();
    // From here on the service names this window as the source of the running transaction, which
    // is how its own end is told from another's.
    ASSERT_TRUE(service_->IsMyTransactionSource(*window));
    // The set is bought meanwhile; the window learns it only from its own transaction's end.
    auto offers = meta_->Locator().GetInstance<Meta::Managers::IOfferService>();
    // The cast reaches SetIsBought, which the interface's offer is not used for here; a null
    // result would mean an offer of another kind.
    auto* offer = dynamic_cast<Meta::Managers::BankOfferCore*>(offers->GetOffer("premium_campaign_first_set").get());
    ASSERT_NE(offer, nullptr);
    offer->SetIsBought(true);
    std::vector<std::string> log;
    // A queue that the service never runs. Its end is published by hand to stand for some other
    // purchase.
    auto other = std::make_shared<Client::Shop::TransactionQueue>(
        std::vector<Client::Shop::TransactionQueue::StepPtr>{std::make_shared<ScriptedStep>("other", StepScript{}, log)},
        Client::Shop::TransactionSettings::Default());
    Client::ServiceBus::Instance().Publish(Client::EventTransactionEnded(other));
    // The offer is already marked as bought, so a refill would have hidden the purchase. That it
    // still shows proves that the foreign event was ignored.
    EXPECT_TRUE(At(root, "Purchase").ActiveSelf());
    EXPECT_FALSE(At(root, "GoToCampaign").ActiveSelf());

    // Ended (here refused, as no store answers), the window's own purchase fills it again.
    for (int i = 0; i < 50 && service_->IsMyTransactionSource(*window); ++i) service_->UpdateService();
    // The loop gives up after 50 updates, so this tells a finished transaction from one that is
    // merely still running.
    ASSERT_FALSE(service_->IsMyTransactionSource(*window));
    // The transaction itself was refused, yet the purchase disappears: the refill reads the
    // offer's bought state, set above, and not the outcome of the transaction.
    EXPECT_FALSE(At(root, "Purchase").ActiveSelf());
    EXPECT_TRUE(At(root, "GoToCampaign").ActiveSelf());
}

TEST_F(PremiumCampaignWindowTest, GoToCampaignSendsThePlayerToKillUnits) {
    auto helper = std::make_shared<CampaignTripHelper>();
    Client::ServiceLocator::Instance().Register<Meta::Managers::ICriteriaUIHelper>(helper);
    auto window = Open(true);
    ASSERT_TRUE(At(*window->Node(), "GoToCampaign").ActiveSelf());
    At(*window->Node(), "GoToCampaign").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(helper->KillUnits, 1);
}

TEST_F(PremiumCampaignWindowTest, AmongUnboughtPlacementsTheLowerHighestTargetWins) {
    meta_->AddOffer("premium_campaign_second_set");
    meta_->AddOffer("premium_campaign_first_set");
    // A local copy of the row that points at the other set. The choice is compared with its
    // address below, so it has to outlive both lookups.
    auto second = *Placement();
    second.SetOfferId(std::string("premium_campaign_second_set"));
    // The second set comes first both in the list and among the added offers, so picking the first
    // set shows that the target decides and not the order.
    const auto choice = Client::UIWindowBankHelper::FindOfferPremiumCampaign({&second, Placement()});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->Placement, Placement());
    EXPECT_EQ(choice->Offer->OfferConfig()->Key(), "premium_campaign_first_set");
    EXPECT_FALSE(Client::UIWindowBankHelper::FindOfferPremiumCampaign({}).has_value());

    // Bought, the lower set gives way to the unbought higher one.
    auto offers = meta_->Locator().GetInstance<Meta::Managers::IOfferService>();
    auto* first = dynamic_cast<Meta::Managers::BankOfferCore*>(offers->GetOffer("premium_campaign_first_set").get());
    ASSERT_NE(first, nullptr);
    first->SetIsBought(true);
    // The list is reversed, so the bought set comes first and still has to be passed over.
    const auto unbought = Client::UIWindowBankHelper::FindOfferPremiumCampaign({Placement(), &second});
    ASSERT_TRUE(unbought.has_value());
    EXPECT_EQ(unbought->Placement, &second);
    EXPECT_EQ(unbought->Offer->OfferConfig()->Key(), "premium_campaign_second_set");
}

TEST_F(PremiumCampaignWindowTest, TheBankPanelOpensTheWindowAboveTheBankWithItsRedirectFlag) {
    auto page = UIManager::Instance()->CreateView<Client::UIPageBankPremiumCampaignView>(
        "UI/Shop/Premium/UIPageBankPremiumCampaignView", canvas_);
    ASSERT_NE(page, nullptr);
    // The new view gets a frame to come up before its content is set.
    RunFrames(1);
    page->SetContent(Placement(), false);
    At(*page->Node(), "Panel/Go").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(1);
    auto window = UIManager::Instance()->FindPopup<Client::UIWindowPremiumCampaign>();
    ASSERT_NE(window, nullptr);
    // The window keeps its setup under a base type. The cast confirms that the panel passed the
    // premium campaign's own setup before its fields are read.
    const auto* setup = dynamic_cast<const Client::UISetupWindowPremiumCampaign*>(window->Setup().get());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Placement, Placement());
    EXPECT_FALSE(setup->AllowRedirect);
    EXPECT_TRUE(At(*window->Node(), "CloseLower").ActiveSelf());
}

TEST_F(PremiumCampaignWindowTest, TheLobbyPlacementsClickOpensTheWindowWithTheWayToTheCampaign) {
    // The click actions as the client's start registers them.
    Meta::Core::ServiceLocation::ServiceLocatorCore clicks;
    Client::Entry::MetaOfferUIClickDependencies::Register(clicks);
    // The placement finds its action in the locator it is given, so the registration has to come
    // before the click.
    Placement()->ClickAction(clicks);
    RunFrames(1);
    // A window, not a popup above another one.
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIWindowPremiumCampaign>(), nullptr);
    auto window = UIManager::Instance()->FindWindow<Client::UIWindowPremiumCampaign>();
    ASSERT_NE(window, nullptr);
    const auto* setup = dynamic_cast<const Client::UISetupWindowPremiumCampaign*>(window->Setup().get());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Placement, Placement());
    EXPECT_TRUE(setup->AllowRedirect);
    EXPECT_TRUE(At(*window->Node(), "GoToCampaign").ActiveSelf());
    EXPECT_FALSE(At(*window->Node(), "CloseLower").ActiveSelf());
}

// Standing on 6 completes targets 2, 4 and 6, which makes three rewards once the set is bought.
// Gathering one leaves two.
TEST_F(PremiumCampaignWindowTest, TheBadgeCountsTheRewardsWaitingOnceTheSetIsBought) {
    Client::PremiumCampaignReminderSource source;
    source.Init();
    AtLevel(6);
    // Not bought, and no placement offers it: nothing.
    EXPECT_EQ(source.Get().FreeCounter, 0);
    EXPECT_FALSE(source.Get().IsNew);
    Run([this] { Campaign().BuyCurrentTaskSet(); });
    EXPECT_EQ(source.Get().FreeCounter, 3);
    // The argument is again an index, so 1 gathers the reward of the second task, target 4. The
    // same source is then read again without a new Init, so its count must follow the claim.
    Client::ServiceLocatorExtensions::ProcessCommand(
        Client::ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommand(1));
    EXPECT_EQ(source.Get().FreeCounter, 2);
    // Pairs with Init and has to run before the source goes out of scope.
    source.Tear();
}

}  // namespace
}  // namespace ShopTests
