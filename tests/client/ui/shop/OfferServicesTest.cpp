// The server's offer schedule opening offers on the server clock, the forced one-time offer
// window, the promo flag and the placements, over the device's meta with the bundled data.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "client/ui/shop/services/OfferServiceClient.h"
#include "client/ui/shop/services/OneTimeOfferServiceClient.h"
#include "config/IConfigManager.h"
#include "client/net/responses/SchedulesResponses.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "config/economy/ServerScheduleOfferHeroConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ShopOffers.h"
#include "platform/Analytics.h"
#include "records/economy/EconomyCommands.h"
#include "records/economy/OfferRegistryEvents.h"
#include "services/economy/IOfferCriteria.h"
#include "support/AnalyticsFields.h"

namespace ShopTests {

// Stands in for the one-time offer window until it lands: it keeps its setup.
class UIWindowOneTimeOffer final : public Client::UIWindowBase<Client::UISetupWindowOneTimeOffer> {
public:
    ~UIWindowOneTimeOffer() override;
    // Not owned, and null until SetContent has run. Tests go through it to reach the placement and
    // the close callback that the service put into the setup.
    Client::UISetupWindowOneTimeOffer* Setup = nullptr;
    static const Platform::SerializedMembers<UIWindowOneTimeOffer>& Serialized() {
        static const Platform::SerializedMembers<UIWindowOneTimeOffer> members{};
        return members;
    }

protected:
    // Keeps the address of the setup instead of a copy, so Setup can be used only while the
    // caller's object is alive.
    bool SetContent(Client::UISetupWindowOneTimeOffer& setup) override {
        Setup = &setup;
        return true;
    }
};

UIWindowOneTimeOffer::~UIWindowOneTimeOffer() = default;

}  // namespace ShopTests

EMBER_TYPE_NAME(ShopTests::UIWindowOneTimeOffer, "Client.UIWindowOneTimeOffer")

namespace ShopTests {
namespace {

using Client::Net::NetOfferScheduleResult;
using Client::Shop::OfferServiceClient;
using Client::Shop::OfferServiceScheduleClient;
// Every schedule time below is an offset from this moment, and SetNow moves the clock relative to
// it.
constexpr int64_t Now = ShopMeta::Start;

// Builds a node template with a single component factory. The factory makes a new window on each
// call, and the cast gives the lambda the base component pointer as its return type.
std::shared_ptr<const Platform::NodeTemplate> WindowTemplate(const std::string& name) {
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = name;
    original->Components.emplace_back([] {
        return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowOneTimeOffer>());
    });
    return original;
}

// The fields of one journalled activation. The defaulted equality lets whole vectors be compared,
// so an expectation checks the number and order of activations along with their contents.
struct Activation {
    std::string OfferKey;
    int64_t ExpireAt = 0;
    std::string Signature;
    bool operator==(const Activation&) const = default;
};

class OfferServicesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        schedule_ = std::make_shared<OfferServiceScheduleClient>();
        Client::ServiceLocator::Instance().Register<OfferServiceScheduleClient>(schedule_);
        // The returned service is dropped because the call matters only for its effect in the
        // locator. Tests may publish arrivals before any client exists, so the schedule has to be
        // listening by the end of SetUp.
        Client::ServiceLocator::Instance().GetInstance<OfferServiceScheduleClient>();
    }
    // The client goes first, while the locator, the schedule and the meta it was started on still
    // exist. The table test also calls this in mid-test, so everything released here must be
    // something SetUp builds again.
    void TearDown() override {
        client_.reset();
        Client::ServiceLocator::Instance().Wipe();
        schedule_.reset();
        meta_.reset();
        Client::CentralizedTimerService::Wipe();
        ShopFixture::TearDown();
    }

    // Goes over the bus as a server result would, not straight into schedule_, so the schedule's
    // own subscription is exercised too.
    void Arrive(const std::string& key, int64_t startAt, int64_t finishAt, const std::string& signature = "sig") {
        NetOfferScheduleResult result;
        result.OfferConfigId = key;
        result.Signature = signature;
        result.StartAt = startAt;
        result.FinishAt = finishAt;
        Client::ServiceBus::Instance().Publish(result);
    }
    // Initialize already makes a pass over the schedule, so tests read activations right
    // afterwards without running a frame. On a second call the new client is constructed before
    // the assignment releases the old one.
    void StartClient() {
        client_ = std::make_shared<OfferServiceClient>();
        client_->Initialize(Client::ServiceLocator::Instance());
    }
    // Collects activations in journal order. A journal line is the command name, a space and a
    // JSON object, and rfind with position 0 matches only at the start of the line. Commands that
    // a test issues itself are included as well.
    std::vector<Activation> Activations() const {
        std::vector<Activation> found;
        for (const auto& line : meta_->Journal()) {
            const std::string prefix = "ActivateOfferScheduleCommand ";
            if (line.rfind(prefix, 0) != 0) continue;
            const auto data = boost::json::parse(line.substr(prefix.size())).as_object();
            found.push_back({std::string(data.at("OfferKey").as_string()), data.at("ExpireAt").to_number<int64_t>(),
                             std::string(data.at("Signature").as_string())});
        }
        return found;
    }
    // A pair row whose first offer is not in the data.
    void AddBrokenPair() {
        broken_.SetKey("hero_pair_broken");
        broken_.SetOfferX1(std::string("lobby_hero_missing"));
        broken_.SetOfferX12(std::string("lobby_hero_ash_mage_x12"));
        // The table receives the address of a fixture member, so broken_ has to outlive the meta.
        // TearDown drops meta_ while the fixture object, and broken_ with it, still exists.
        meta_->Configs().ServerScheduleOfferHeroTable()->Add("hero_pair_broken", &broken_);
    }
    Meta::Managers::OfferService& Offers() { return *meta_->Locator().GetInstance<Meta::Managers::OfferService>(); }

    std::unique_ptr<ShopMeta> meta_;
    std::shared_ptr<OfferServiceScheduleClient> schedule_;
    std::shared_ptr<OfferServiceClient> client_;
    Model::Configs::ServerScheduleOfferHeroConfig broken_;
};

TEST_F(OfferServicesTest, OnePassOverTheScheduleActivatesAtMostOneDueEntry) {
    struct Entry {
        std::string Key;
        int64_t StartAt, FinishAt;
        std::string Signature;
    };
    struct Case {
        std::string Name;
        std::vector<Entry> Arrivals;
        bool PairRegistered;  // until Now + 500
        std::vector<Activation> Expected;
        // The time of the client's next check, or -1 when nothing is left to wait for.
        int64_t NextUpdateAt;
        size_t Left;
    };
    const std::string pair = "hero_pair_ash_mage";
    // The finish is exclusive: an entry ending exactly at Now is already expired and dropped. A
    // registered pair waits for the live offer's expiry, here Now + 500. A broken pair is dropped,
    // while an unknown one stays and keeps its own start as the next check. With two due entries
    // the later one, e2, is activated and e1 remains, so the next check is e1's start, Now - 20,
    // which has already passed.
    const std::vector<Case> cases = {
        {"due", {{pair, Now - 10, Now + 1000, "a"}}, false, {{pair, Now + 1000, "a"}}, -1, 0},
        {"later", {{pair, Now + 120, Now + 1000, "a"}}, false, {}, Now + 120, 1},
        {"expired on arrival", {{pair, Now - 100, Now, "a"}}, false, {}, -1, 0},
        {"pair registered", {{pair, Now - 10, Now + 1000, "a"}}, true, {}, Now + 500, 1},
        {"broken pair", {{"hero_pair_broken", Now - 10, Now + 1000, "a"}}, false, {}, -1, 0},
        {"no usable pair", {{"hero_pair_missing", Now - 10, Now + 1000, "a"}}, false, {}, Now - 10, 1},
        {"two due", {{pair, Now - 20, Now + 900, "e1"}, {pair, Now - 10, Now + 1000, "e2"}}, false,
         {{pair, Now + 1000, "e2"}}, Now - 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The framework prepares the fixture once per test, so each case rebuilds it by hand.
        // Otherwise journal lines, schedule entries and live offers of one case would leak into
        // the next.
        TearDown();
        SetUp();
        AddBrokenPair();
        meta_->Unlock("server_offer_schedule");
        if (c.PairRegistered) {
            Client::ServiceLocatorExtensions::ProcessCommand(
                meta_->Locator(),
                Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommand(pair, Now + 500, "before"));
        }
        // In the "pair registered" case the command above is itself in the journal. Counting here
        // and cutting that many entries off below leaves only what the client activated.
        const size_t before = Activations().size();
        // Entries arrive before the client starts, so that its start makes exactly one pass over
        // all of them. A running client reacts to each arrival separately, and "two due" would
        // then no longer test a single pass.
        for (const auto& e : c.Arrivals) Arrive(e.Key, e.StartAt, e.FinishAt, e.Signature);
        StartClient();
        auto activations = Activations();
        activations.erase(activations.begin(), activations.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(activations, c.Expected);
        EXPECT_EQ(client_->NextUpdateAt(), c.NextUpdateAt);
        EXPECT_EQ(schedule_->Schedule().size(), c.Left);
    }
}

TEST_F(OfferServicesTest, TheEarlierDueEntryIsExaminedInTheNextPass) {
    meta_->Unlock("server_offer_schedule");
    Arrive("hero_pair_ash_mage", Now - 20, Now + 900, "e1");
    Arrive("hero_pair_ash_mage", Now - 10, Now + 1000, "e2");
    StartClient();
    ASSERT_EQ(Activations().size(), 1u);
    // Called directly, so the second pass happens without moving the clock or running frames.
    client_->UpdateFutureScheduledOffers();
    // E1's pair is now live: it waits for the live offer's expiry instead of activating again.
    EXPECT_EQ(Activations().size(), 1u);
    // The live offer came from e2 and expires at Now + 1000. That is what e1 waits for, even
    // though its own finish is Now + 900.
    EXPECT_EQ(client_->NextUpdateAt(), Now + 1000);
    ASSERT_EQ(schedule_->Schedule().size(), 1u);
    EXPECT_EQ(schedule_->Schedule()[0].Signature, "e1");
}

TEST_F(OfferServicesTest, AFutureEntryIsActivatedInTheFrameTheServerClockReachesIt) {
    meta_->Unlock("server_offer_schedule");
    StartClient();
    RunFrames(2);
    Arrive("hero_pair_ash_mage", Now + 120, Now + 3000, "later");
    EXPECT_EQ(client_->NextUpdateAt(), Now + 120);
    // One second short of the start. Three frames here show that running frames alone does not
    // trigger the activation, and the single frame after the next SetNow shows that the start
    // second itself counts as due.
    meta_->SetNow(Now + 119);
    RunFrames(3);
    EXPECT_TRUE(Activations().empty());
    meta_->SetNow(Now + 120);
    RunFrames(1);
    EXPECT_EQ(Activations(), (std::vector<Activation>{{"hero_pair_ash_mage", Now + 3000, "later"}}));
    EXPECT_EQ(client_->NextUpdateAt(), -1);
}

TEST_F(OfferServicesTest, EntriesWaitWhileTheScheduleContentIsLocked) {
    StartClient();
    Arrive("hero_pair_ash_mage", Now - 10, Now + 1000, "a");
    EXPECT_TRUE(Activations().empty());
    EXPECT_EQ(schedule_->Schedule().size(), 1u);
    // Unlocking some other content must not release the entry. The schedule's own unlock below
    // does so at once, with no frame run in between.
    meta_->Unlock("arena_access");
    EXPECT_TRUE(Activations().empty());
    meta_->Unlock("server_offer_schedule");
    EXPECT_EQ(Activations(), (std::vector<Activation>{{"hero_pair_ash_mage", Now + 1000, "a"}}));
}

TEST_F(OfferServicesTest, ABrokenPairIsLoggedAsAnError) {
    AddBrokenPair();
    meta_->Unlock("server_offer_schedule");
    Arrive("hero_pair_broken", Now - 10, Now + 1000);
    StartClient();
    // Copied once so that begin and end below belong to the same vector.
    const auto console = Console();
    EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& line) {
        return line.find("No offerX1 lobby_hero_missing from offerPair hero_pair_broken") != std::string::npos;
    }));
}

TEST_F(OfferServicesTest, ATornDownClientStopsCheckingAndANewOneRegistersItsCheckAgain) {
    meta_->Unlock("server_offer_schedule");
    StartClient();
    RunFrames(2);
    Arrive("hero_pair_ash_mage", Now + 60, Now + 1000);
    // Only the client stops. The entry stays in schedule_, which is why the second client can
    // still find it below.
    client_->TearDown();
    RunFrames(1);
    meta_->SetNow(Now + 60);
    RunFrames(2);
    EXPECT_TRUE(Activations().empty());
    float remaining = 0;
    EXPECT_FALSE(Client::CentralizedTimerService::Instance()->TryGetRemaining(OfferServiceClient::TimerKey, remaining));

    // Only lines logged after this point are examined. Had the first client left its check
    // registered under the shared timer key, the second registration would be refused and logged
    // here.
    const size_t consoleBefore = Console().size();
    StartClient();
    RunFrames(2);
    const auto console = Console();
    for (size_t i = consoleBefore; i < console.size(); ++i) {
        EXPECT_EQ(console[i].find("Can't register add"), std::string::npos) << console[i];
    }
    // The clock already stands at the entry's start, Now + 60, so the new client activates it, and
    // only once although frames ran as well.
    EXPECT_EQ(Activations().size(), 1u);
}

TEST_F(OfferServicesTest, ScheduleUpdatedCallbacksMayChangeWhileTheyRun) {
    std::vector<std::string> calls;
    uint64_t second = 0;
    // The lambda captures second by reference, since its value is assigned only after this
    // callback is added. During the call it removes a callback that has not run yet and adds
    // another: the removed one must be skipped, and the added one must wait for the next
    // invocation.
    schedule_->AddScheduleUpdated([&] {
        calls.push_back("first");
        schedule_->RemoveScheduleUpdated(second);
        schedule_->AddScheduleUpdated([&] { calls.push_back("added"); });
    });
    second = schedule_->AddScheduleUpdated([&] { calls.push_back("second"); });
    schedule_->InvokeScheduleUpdated();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

// ---- the forced one-time offer

class OneTimeOfferTest : public OfferServicesTest {
protected:
    void SetUp() override {
        OfferServicesTest::SetUp();
        RegisterShopViews();
        MakeCoreCanvas(Engine());
        Client::UIManager::RegisterOverlayClass<UIWindowOneTimeOffer>();
        Engine().AddResource("UI/UIWindowOneTimeOffer", WindowTemplate("UIWindowOneTimeOffer"));
        analytics_ = std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
        // Install hands back the analytics that were active before, and TearDown puts them back so
        // that later tests do not write into this recorder.
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        Client::MetricsWrapper::Instance().Reset();
        Client::MetricsWrapper::Instance().Activate({});
        Client::MetricsWrapper::Instance().SetConsent(
            std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
        Client::AnalyticsManager::Instance()->SetGameLoaded(true);
        Client::Shop::LobbyStateSource lobby;
        // These lambdas read the fixture's members at the time of the call, so a test changes the
        // lobby simply by assigning screen, page or cardDraw. They hold this, so the service must
        // not outlive the fixture.
        lobby.CurrentScreen = [this] { return screen; };
        lobby.CurrentPage = [this] { return page; };
        lobby.IsCardDrawSceneVisible = [this] { return cardDraw; };
        oneTime_ = std::make_shared<Client::Shop::OneTimeOfferServiceClient>(lobby);
        oneTime_->Initialize(Client::ServiceLocator::Instance());
    }
    void TearDown() override {
        oneTime_.reset();
        Client::AnalyticsManager::Instance()->SetGameLoaded(false);
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        OfferServicesTest::TearDown();
    }
    size_t Opened() {
        size_t count = 0;
        for (const auto& window : Client::UIManager::Instance()->OpenedWindows()) {
            if (dynamic_cast<UIWindowOneTimeOffer*>(window.get()) != nullptr) ++count;
        }
        return count;
    }
    // Updates the service by hand, then runs engine frames so that a window it requested can open
    // before the test counts.
    void Frame() {
        oneTime_->UpdateService();
        RunFrames(2);
    }

    // The defaults are the one combination in which the offer may open. Tests change one of them
    // at a time to block it.
    Client::ScreenIdentifier screen = Client::ScreenIdentifier::Menu;
    Client::PageIdentifier page = Client::PageIdentifier::Main;
    bool cardDraw = false;
    std::shared_ptr<Client::Shop::OneTimeOfferServiceClient> oneTime_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

TEST_F(OneTimeOfferTest, TheWindowOpensOnlyOnTheMainLobbyPageWithNothingElseShowing) {
    Frame();
    EXPECT_EQ(Opened(), 0u);  // no one-time offer registered
    meta_->AddOffer("bank_troops_archers");
    page = Client::PageIdentifier::Arena;
    Frame();
    screen = Client::ScreenIdentifier::Game;
    page = Client::PageIdentifier::Main;
    Frame();
    screen = Client::ScreenIdentifier::Menu;
    cardDraw = true;
    Frame();
    EXPECT_EQ(Opened(), 0u);
    cardDraw = false;
    Frame();
    ASSERT_EQ(Opened(), 1u);
    EXPECT_TRUE(oneTime_->WindowIsActiveNow());
    const auto events = analytics_->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "forced_show_popup");
    EXPECT_EQ(TestSupport::CallerFields(events[0]),
              (decltype(events[0].Parameters){{"name", "bank_troops_archers"},
                                              {"type", "bank_troops"},
                                              {"source", "popup"},
                                              {"category", "offer"}}));

    // Once per opening: closing other windows does not bring it back while it shows.
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(1);
    Frame();
    EXPECT_EQ(Opened(), 0u);
    auto window = Client::UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>();
    EXPECT_EQ(analytics_->Events().size(), 1u);
    oneTime_->CloseWindow();
    Frame();
    EXPECT_EQ(Opened(), 1u);
    window = Client::UIManager::Instance()->FindWindow<UIWindowOneTimeOffer>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Setup, nullptr);
    EXPECT_EQ(window->Setup->Placement->Key(), "one_time_archers");
    window->Setup->OnClose();
    EXPECT_FALSE(oneTime_->WindowIsActiveNow());
}

TEST_F(OneTimeOfferTest, AnyOpenWindowKeepsTheOfferBack) {
    meta_->AddOffer("bank_troops_archers");
    // Opened directly with an empty setup, not through the service. The window has the same class
    // as the offer's, yet WindowIsActiveNow stays false because the service tracks only its own
    // openings.
    Client::UIManager::Instance()->ActivateWindow<UIWindowOneTimeOffer>(
        std::make_shared<Client::UISetupWindowOneTimeOffer>(nullptr, nullptr));
    RunFrames(2);
    ASSERT_TRUE(Client::UIManager::Instance()->IsAnyWindowVisible({}));
    Frame();
    EXPECT_FALSE(oneTime_->WindowIsActiveNow());
    EXPECT_TRUE(analytics_->Events().empty());
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(2);
    Frame();
    EXPECT_TRUE(oneTime_->WindowIsActiveNow());
}

TEST_F(OneTimeOfferTest, ABoughtOneTimeOfferIsRemovedInsteadOfShown) {
    meta_->AddOffer("bank_troops_archers");
    auto offer = std::dynamic_pointer_cast<Meta::Managers::BankOfferCore>(Offers().GetOffer("bank_troops_archers"));
    ASSERT_NE(offer, nullptr);
    // Sets the flag on the live offer without a purchase, so the last journal line can only come
    // from the service's update.
    offer->SetIsBought(true);
    Frame();
    EXPECT_EQ(Opened(), 0u);
    const auto journal = meta_->Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().rfind("OneTimeOfferRemoveCommand", 0), 0u) << journal.back();
}

// ---- placements

class PlacementsHeard {
public:
    // The bus knows the listener by its address and method, and the destructor unsubscribes with
    // the same pair. The object therefore has to stay where it was constructed.
    PlacementsHeard() { Client::ServiceBus::Instance().Subscribe<Client::EventPlacementsChanged>(this, &PlacementsHeard::On); }
    ~PlacementsHeard() {
        Client::ServiceBus::Instance().Unsubscribe<Client::EventPlacementsChanged>(this, &PlacementsHeard::On);
    }
    void On(Client::EventPlacementsChanged&) { ++Count; }
    int Count = 0;
};

TEST_F(OfferServicesTest, PlacementsAreAnnouncedOnlyWhenTheActiveSetChanges) {
    // An offer of the bundled data that opens a placement nothing else opened.
    auto* table = meta_->Configs().PlacementOfferTable();
    std::string offerKey;
    const Model::Configs::IConfig* expected = nullptr;
    // Looks for a placement that is closed now and opens with one of the candidates. Each
    // candidate is removed again after its trial, so the offers do not add up and the set is back
    // as it was when the real check starts.
    for (const auto& [key, placement] : *table) {
        if (placement->IsAvailableForActivation(meta_->Locator())) continue;
        for (const char* candidate : {"bank_chest_grand", "lobby_troops_chests", "lobby_gold_pack", "bank_troops_archers"}) {
            meta_->AddOffer(candidate);
            const bool opens = placement->IsAvailableForActivation(meta_->Locator());
            meta_->RemoveOffer(candidate);
            if (opens) {
                offerKey = candidate;
                expected = placement->Config();
                break;
            }
        }
        if (expected != nullptr) break;
    }
    ASSERT_NE(expected, nullptr) << "no placement of the bundled data opens with the tried offers";

    PlacementsHeard heard;
    Client::Shop::OfferPlacementService placements;
    placements.Initialize(Client::ServiceLocator::Instance());
    EXPECT_FALSE(placements.ActivePlacements().Contains(expected));
    // Starting the service may announce placements already open, so later counts are relative to
    // this one. Publishing an unchanged offer set must add nothing, while adding and then removing
    // the offer must add one each, which gives afterStart + 2 at the end.
    const int afterStart = heard.Count;
    auto& bus = Client::ServiceBus::Instance();
    bus.Publish(Meta::BusEvents::EventOffersChanged{});
    EXPECT_EQ(heard.Count, afterStart);

    meta_->AddOffer(offerKey);  // the registry announces EventOffersChanged
    EXPECT_EQ(heard.Count, afterStart + 1);
    EXPECT_TRUE(placements.ActivePlacements().Contains(expected));
    bus.Publish(Meta::BusEvents::EventOffersChanged{});
    EXPECT_EQ(heard.Count, afterStart + 1);
    meta_->RemoveOffer(offerKey);
    EXPECT_EQ(heard.Count, afterStart + 2);
    EXPECT_FALSE(placements.ActivePlacements().Contains(expected));
}

}  // namespace
}  // namespace ShopTests
