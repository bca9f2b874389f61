// The lobby features' badge sources over the whole meta and small save states: what each Get
// answers, what refreshes it, the shop's offer tests in their order, the timer keys side by
// side, and a fixed key built twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "base/Exceptions.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/PlacementLobbyOfferHeroGiftConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/QuestEvents.h"
#include "records/army/LocationSkinsSaveData.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/OfferRegistryEvents.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "records/modes/ExpeditionSaveData.h"
#include "records/modes/LibrarySaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "records/progression/AbstractBattlePassManagerSaveData.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"

namespace Client {
namespace {

using Model::Configs::AliasConfig;
using Model::Configs::ContentConfig;
namespace M = Meta::Managers;

// Checks the badge sources by setting up services and save sections, building a source and
// comparing what Get answers with an expected ReminderData. Active placements and shop offers are
// fakes whose public fields the tests change; the rest comes from the fixture's meta, which the
// sources reach through the service locator. Refreshes are checked apart from answers, by counting
// how often Updated is raised after a bus event or after some frames. Sources that a test starts
// with Init and keeps are ended with Tear, while event-driven ones also have to leave the bus when
// they are destroyed.
class FakePlacements final : public IActiveOfferPlacements {
public:
    const PlacementSet& ActivePlacements() const override { return set; }
    // ActivePlacements returns this by reference, so an edit is visible to the next caller, but no
    // event tells anyone about it.
    PlacementSet set;
};

class FakeCriteria final : public M::IOfferCriteria {
public:
    bool IsCriteriaMet() const override { return met; }
    std::string Description() const override { return "fake"; }
    // Met by default, so an offer passes this test unless a case spoils it.
    bool met = true;
};

// A shop offer whose price and flags the test sets.
class FakeOffer final : public M::IShopOffer {
public:
    // The config row is not owned and its key is read at once, so it must be non-null and outlive
    // the offer. The offer takes over the price.
    FakeOffer(const Model::Configs::IOffer* config, std::unique_ptr<M::IOfferPrice> price)
        : config_(config), price_(std::move(price)), record_(config->Key(), 0) {}
    const Model::Configs::IOffer* OfferConfig() const override { return config_; }
    const M::IOfferPrice* Price() const override { return price_.get(); }
    const M::IOfferCriteria* Criteria() const override { return &criteria; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const M::ShopOfferRecord& SaveData() const override { return record_; }
    bool IsOnCooldown() const override { return onCooldown; }
    bool IsBought() const override { return bought; }
    // Never refuses, so restrictions play no part in what the sources answer.
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const M::IOfferFlagController* GetFlagController() override { return nullptr; }

    FakeCriteria criteria;
    // This flag and the next are public and read live: a test can change them after the offer has
    // been handed to the service or to a source.
    bool onCooldown = false;
    bool bought = false;

private:
    const Model::Configs::IOffer* config_;
    std::unique_ptr<M::IOfferPrice> price_;
    M::ShopOfferRecord record_;
};

// The currency row is null because the sources under test need the amount alone: Gems(0) makes a
// free offer, Gems(5) a paid one.
std::unique_ptr<M::IOfferPrice> Gems(int32_t amount) {
    return std::make_unique<M::OfferPriceCurrency>(nullptr, amount);
}

// The public members exist for the rule table and its helper functions, which stand outside the
// class and cannot use protected ones.
class ReminderSourcesTest : public FeatureTesting::ClientMetaFixture {
public:
    template <class T>
    T& Meta() {
        return Get<T>();
    }
    template <class T>
    T& Save() {
        return Section<T>();
    }
    // Public twin of Alias, for the rule helpers.
    const AliasConfig& AliasRow() { return *Get<Model::Configs::IConfigManager>().Alias(); }

protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        // The meta exists only after the base's SetUp. Registering the fake here puts it in place
        // before a test builds its first source.
        meta_->Register<IActiveOfferPlacements>(placements_);
    }
    void TearDown() override {
        // The locator outlives the test, so it lets go of the meta before the base tears it down.
        ServiceLocator::Instance().SetParent(nullptr);
        ClientMetaFixture::TearDown();
    }
    const AliasConfig& Alias() { return *Get<Model::Configs::IConfigManager>().Alias(); }
    void Flush() { Get<BufferedBusPublisher>().Flush(); }
    // Finds a row by key and gives null for a missing table as well as for a missing key, so a
    // test can assert on the result.
    template <class Row>
    const Row* Placement(Model::Configs::ConfigTable<Row>* table, const std::string& key) {
        Row* row = nullptr;
        return table != nullptr && table->TryGetValue(key, row) ? row : nullptr;
    }
    const Model::Configs::PlacementOfferBankConfig* BankTile(const std::string& key) {
        return Placement(Get<Model::Configs::IConfigManager>().PlacementOfferBankTable(), key);
    }
    // The service and the caller share one offer object, so changing a flag on the returned
    // pointer changes what the sources see.
    std::shared_ptr<FakeOffer> AddOffer(const Model::Configs::IOffer* config, std::unique_ptr<M::IOfferPrice> price) {
        auto offer = std::make_shared<FakeOffer>(config, std::move(price));
        Get<M::OfferService>().Add(offer, -1);
        return offer;
    }
    // The handler keeps a reference to the counter, so the counter must live as long as the source
    // can still raise. The returned value is the count at the time of the call and does not follow
    // later raises.
    static int Counting(IReminderSource& source, int& raised) {
        source.Updated().Subscribe([&raised] { ++raised; });
        return raised;
    }

    // Shared with the meta, so tests edit the same object the sources read.
    std::shared_ptr<FakePlacements> placements_ = std::make_shared<FakePlacements>();
};

TEST_F(ReminderSourcesTest, TheShopFreeOfferPassesEveryTestInTurn) {
    const auto* grand = BankTile("bank_tile_chest_grand");
    const auto* gems = BankTile("bank_tile_gems_small");
    ASSERT_NE(grand, nullptr);
    ASSERT_NE(gems, nullptr);
    placements_->set.Add(grand);

    // A row describes one offer: spoil breaks a flag, placed picks the tile, and inApp or amount
    // picks the price.
    struct Case {
        const char* name;
        std::function<void(FakeOffer&)> spoil;
        bool placed;
        bool inApp;
        int32_t amount;
    };
    // The first row passes everything. Each later row differs from it in one condition, so an
    // answer other than empty points at the test that was left out.
    const std::vector<Case> cases{
        {"free", [](FakeOffer&) {}, true, false, 0},
        {"paid", [](FakeOffer&) {}, true, false, 5},
        {"store product", [](FakeOffer&) {}, true, true, 0},
        {"on cooldown", [](FakeOffer& o) { o.onCooldown = true; }, true, false, 0},
        {"bought", [](FakeOffer& o) { o.bought = true; }, true, false, 0},
        {"criteria unmet", [](FakeOffer& o) { o.criteria.met = false; }, true, false, 0},
        {"not on the shop page", [](FakeOffer&) {}, false, false, 0},
    };
    for (const auto& c : cases) {
        // The gems tile is not in the placement set during this loop, so an offer on it fails for
        // its place alone.
        const auto* tile = c.placed ? grand : gems;
        // Both arms need the same type, hence the explicit conversion. An in-app price takes no
        // amount, so the source must reject it by its kind.
        std::unique_ptr<M::IOfferPrice> price =
            c.inApp ? std::unique_ptr<M::IOfferPrice>(std::make_unique<M::OfferPriceInApp>(nullptr)) : Gems(c.amount);
        auto offer = AddOffer(tile->OfferRef(), std::move(price));
        c.spoil(*offer);
        // Built after the offer and its flags are ready, because the source collects its offers
        // when it is initialised.
        BankReminderFreeOfferSource source;
        source.Init("case");
        EXPECT_EQ(source.Get(), std::string(c.name) == "free" ? ReminderData::FreeInstance : ReminderData::EmptyInstance)
            << c.name;
        source.Tear();
        // Six of the seven rows use the same tile, so the offer is removed by key before the next
        // row adds its own.
        Get<M::OfferService>().Remove(tile->OfferRef()->Key());
    }

    // A failing offer does not hide a second one that passes.
    auto failing = AddOffer(gems->OfferRef(), Gems(0));
    auto passing = AddOffer(grand->OfferRef(), Gems(0));
    failing->bought = true;
    // Now both tiles are placed and both offers are free; the bought one fails and the search must
    // go on to the other.
    placements_->set.Add(gems);
    BankReminderFreeOfferSource source;
    source.Init("second");
    EXPECT_EQ(source.Get(), ReminderData::FreeInstance);
    source.Tear();
}

// Two sources of one type run side by side under different names, as on the home page and in the
// shop.
TEST_F(ReminderSourcesTest, TheShopFreeOfferTicksUntilTornAndRebuildsItsSetOnlyOnOffersChanged) {
    const auto* grand = BankTile("bank_tile_chest_grand");
    AddOffer(grand->OfferRef(), Gems(0));
    BankReminderFreeOfferSource home;
    BankReminderFreeOfferSource shop;
    int homeRaised = 0;
    int shopRaised = 0;
    Counting(home, homeRaised);
    Counting(shop, shopRaised);
    home.Init("page_home_composite");
    shop.Init("shop");
    // The key is the type's name, an underscore and the name given to Init, which keeps the two
    // timers apart.
    EXPECT_EQ(home.TimerKey(), "BankReminderFreeOfferSource_page_home_composite");
    EXPECT_EQ(home.Get(), ReminderData::EmptyInstance);  // not placed when the set was built

    placements_->set.Add(grand);
    // The tile is placed now, but the source still uses the set it built at Init; the placement
    // alone does not reach it.
    EXPECT_EQ(home.Get(), ReminderData::EmptyInstance);
    ServiceBus::Instance().Publish(Meta::BusEvents::EventOffersChanged{});
    EXPECT_EQ(home.Get(), ReminderData::FreeInstance);
    EXPECT_EQ(homeRaised, 0);  // the set's rebuild raises nothing

    RunFrames(80);  // 1.6 s
    EXPECT_GE(homeRaised, 1);
    EXPECT_GE(shopRaised, 1);
    // Two timers under one key would have logged an error, as the last test of this file shows.
    EXPECT_TRUE(ConsoleErrors().empty());

    // Tear ends the ticking and the listening to EventOffersChanged.
    home.Tear();
    const int afterTear = homeRaised;
    RunFrames(80);
    EXPECT_EQ(homeRaised, afterTear);
    placements_->set.Clear();
    ServiceBus::Instance().Publish(Meta::BusEvents::EventOffersChanged{});
    // After Tear this source keeps its old set and still answers free although nothing is placed;
    // the running shop source has rebuilt its set and answers empty.
    EXPECT_EQ(home.Get(), ReminderData::FreeInstance);
    EXPECT_EQ(shop.Get(), ReminderData::EmptyInstance);
    shop.Tear();
}

// Cards have no name to tell their timers apart, so Init puts a fresh number behind the prefix,
// also when the same source is initialised again.
TEST_F(ReminderSourcesTest, OfferCardsTakeANewNumberOnEveryShow) {
    const auto* grand = BankTile("bank_tile_chest_grand");
    // Neither added to the service nor placed: a card judges the offer it is given and looks
    // nowhere else.
    auto offer = std::make_shared<FakeOffer>(grand->OfferRef(), Gems(0));
    OfferCooldownFreeReminderSource first;
    OfferCooldownFreeReminderSource second;
    first.Init();
    second.Init();
    const std::string prefix = "OfferCooldownFreeReminderSource_";
    // A result of 0 from rfind with start 0 means that the key begins with the prefix.
    ASSERT_EQ(first.TimerKey().rfind(prefix, 0), 0u);
    ASSERT_EQ(second.TimerKey().rfind(prefix, 0), 0u);
    EXPECT_NE(first.TimerKey(), second.TimerKey());
    const std::string shown = first.TimerKey();
    first.Tear();
    first.Init();
    EXPECT_NE(first.TimerKey(), shown);
    EXPECT_NE(first.TimerKey(), second.TimerKey());

    int raised = 0;
    Counting(first, raised);
    EXPECT_EQ(first.Get(), ReminderData::EmptyInstance);  // nothing bound yet
    first.SetContent(offer);
    // No frame has run since Init, so this one raise comes from SetContent and not from the timer.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(first.Get(), ReminderData::FreeInstance);
    // No event follows the change; Get reads the offer's flags anew at each call.
    offer->onCooldown = true;
    EXPECT_EQ(first.Get(), ReminderData::EmptyInstance);
    offer->onCooldown = false;
    offer->bought = true;
    EXPECT_EQ(first.Get(), ReminderData::EmptyInstance);
    first.Tear();
    second.Tear();
}

TEST_F(ReminderSourcesTest, ThePlacementSourceAsksTheLobbyPlacementsAndTicksOnlyOnceInitialised) {
    const auto* gift = Placement(Get<Model::Configs::IConfigManager>().PlacementLobbyOfferHeroGiftTable(),
                                 std::string("hero_gift_ash_mage"));
    ASSERT_NE(gift, nullptr);
    // The price is 100 and the source still answers free below: it asks whether the offer is
    // placed and its criteria are met, not what it costs.
    auto offer = AddOffer(gift->OfferRef(), Gems(100));
    PlacementReminderSource source;
    int raised = 0;
    Counting(source, raised);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);
    placements_->set.Add(gift);
    // Unlike the shop source, this one reads the placements at each Get, so no event is needed
    // between Add and the new answer.
    EXPECT_EQ(source.Get(), ReminderData::FreeInstance);
    offer->criteria.met = false;
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    RunFrames(80);
    EXPECT_EQ(raised, 0);  // never initialised: answers, never notifies
    source.Init("home");
    RunFrames(80);
    EXPECT_GE(raised, 1);
    source.Tear();
}

TEST_F(ReminderSourcesTest, ThePremiumCampaignIsNewWhilePlacedAndUnvisited) {
    const auto* widget = Placement(Get<Model::Configs::IConfigManager>().PlacementOfferPremiumCampaignTable(),
                                   std::string("premium_campaign_widget"));
    ASSERT_NE(widget, nullptr);
    PremiumCampaignReminderSource source;
    source.Init();
    int raised = 0;
    Counting(source, raised);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);
    placements_->set.Add(widget);
    EXPECT_EQ(source.Get(), ReminderData::NewInstance);

    // Bought, and the campaign four levels on: the set's first two rewards wait.
    auto& save = Section<M::SaveData::PremiumCampaignRewardsServiceSaveData>();
    // The rewards count for the set named here and only matter once it is bought, so both fields
    // are written before the level is raised.
    save.CurrentTaskSetKey = "premium_campaign_1";
    save.IsCurrentTaskSetBought = true;
    Get<M::PlayerManager>().SetCurrentLevel(5, true);
    // Counter and new mark stand together: 2 is the number of waiting rewards and the last flag
    // stays set because the campaign has not been visited.
    EXPECT_EQ(source.Get(), ReminderData(false, 2, false, false, true));

    // The visit removes the new mark and leaves the two rewards. No frame runs in this test, so
    // the raise counted below comes from the flushed event and not from a timer.
    Get<M::ContentManager>().Visit(Alias().ContentOfferCampaignLevelIdRef()->Key());
    Flush();
    EXPECT_GE(raised, 1);
    EXPECT_EQ(source.Get(), ReminderData::CreateCounter(2));
    source.Tear();
}

TEST_F(ReminderSourcesTest, ABattlePassSourceOfAnUnknownTypeFailsAtConstruction) {
    try {
        // The type is checked in the constructor, so a wrong key shows up here and not as a badge
        // that stays empty.
        BattlePassReminderSource source("pass_of_nowhere", true);
        ADD_FAILURE() << "built";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Invalid battle pass type: pass_of_nowhere");
    }
    const std::string normal = Alias().BattlepassNormalTypeId().value_or("");
    // The second argument picks the form of the answer: true gives the number of rewards, false a
    // plain urgent mark.
    BattlePassReminderSource counter(normal, true);
    BattlePassReminderSource urgent(normal, false);
    EXPECT_EQ(counter.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(urgent.Get(), ReminderData::EmptyInstance);

    // Three levels reached on the free track: three rewards to take.
    auto& pass = Get<M::BattlePassManager>();
    // Activated as the content unlock's command does, at the command's time.
    clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
    // The pass is activated as if a command were running, and the flag is lowered right after so
    // that the rest of the test runs outside one.
    clock_->SetExecuting(true);
    pass.ActivateFirstTime();
    clock_->SetExecuting(false);
    ASSERT_TRUE(pass.IsActive());
    // Set to exactly the experience level 3 needs, so levels 1 to 3 count as reached and no
    // further one does.
    pass.SaveData()->Experience = pass.GetExperienceForLevel(3);
    ASSERT_EQ(pass.CountEligibleRewards(), 3);
    EXPECT_EQ(counter.Get(), ReminderData::CreateCounter(3));
    // The same three rewards, seen by the source that was built without a counter.
    EXPECT_EQ(urgent.Get(), ReminderData::UrgentInstance);
}

// Each row: the state set on a fresh meta, the source, and what it answers.
struct SourceRule {
    const char* name;
    // Runs before the source is built, so the source finds the finished state and needs no event
    // to learn of it.
    std::function<void(ReminderSourcesTest&)> state;
    // A factory, because the table is built before a fixture exists, while a source needs the
    // locator to be connected to a meta.
    std::function<std::shared_ptr<IReminderSource>()> source;
    ReminderData expected;
};

// Each rule runs as a test of its own, so the state one rule sets cannot reach the next.
class SourceRuleTest : public ReminderSourcesTest, public ::testing::WithParamInterface<SourceRule> {};

using Missions = M::SaveData::Missions2::MissionsManagerSaveData2;
using Expeditions = M::SaveData::Expeditions::ExpeditionSaveData;

// Takes the alias accessor as a member pointer, so callers name the content and not its key.
// Nothing is flushed: the source is built afterwards and asks the services directly.
void Unlock(ReminderSourcesTest& t, ContentConfig* (AliasConfig::*member)() const) {
    t.Meta<M::ContentManager>().Unlock(*(t.AliasRow().*member)());
}

// The run and the reset flag are written even when the content stays locked, so the locked row
// proves that the lock outweighs both.
void Expedition(ReminderSourcesTest& t, bool unlocked, bool resetToday, bool finished) {
    if (unlocked) Unlock(t, &AliasConfig::ContentExpeditionIdRef);
    auto& save = t.Save<Expeditions>();
    save.IsResetTodayFlag = resetToday;
    // Progress and runs that the fixture's save may hold are removed, so a counter of 1 can come
    // only from the run added below.
    save.CurrentFactionProgress.Clear();
    save.ActiveExpeditions.clear();
    if (finished) {
        auto run = std::make_shared<M::SaveData::Expeditions::ExpeditionSaveDataActiveTask>();
        // Ended one second before the server's now, which makes the run finished.
        run->EndTs = FeatureTesting::ServerNow - 1;
        save.ActiveExpeditions.push_back(run);
    }
}

// Init is called inside the factory, because the test that uses it calls Get and nothing else.
std::shared_ptr<IReminderSource> ExpeditionsSource() {
    auto source = std::make_shared<ExpeditionsReminderSource>();
    source->Init();
    return source;
}
std::shared_ptr<IReminderSource> MissionsSource() { return std::make_shared<HeadHuntReminderSource>(); }
std::shared_ptr<IReminderSource> HeroesSource() { return std::make_shared<HeroesReminderSource>(); }
std::shared_ptr<IReminderSource> ChestsSource() { return std::make_shared<CampaignChestReminderSource>(); }

// The times are absolute. A chest counts as ready when its time is not later than now: now and now
// + 60 give one ready chest, now - 60 and now - 1 give two.
void ChestsOpenAt(ReminderSourcesTest& t, int64_t troops, int64_t heroes) {
    auto& times = t.Save<M::SaveData::Boxes::CampaignChestsSaveData>().BoxesOpenTimes;
    times.SetItem("campaign_chest_troops", troops);
    times.SetItem("campaign_chest_heroes", heroes);
}

std::shared_ptr<IReminderSource> CollectionSource() { return std::make_shared<HeroCollectionReminderSource>(); }
std::shared_ptr<IReminderSource> LibrarySource() { return std::make_shared<LibraryReminderSource>(); }
std::shared_ptr<IReminderSource> GloryRoadSource() { return std::make_shared<GloryRoadReminderSource>(); }
std::shared_ptr<IReminderSource> IdleChestSource() { return std::make_shared<IdleChestReminderSource>(); }
std::shared_ptr<IReminderSource> SkinsSource() {
    auto source = std::make_shared<LocationCampaignSkinsReminderSource>();
    source->Init();
    return source;
}

// The bundled library season of the server's now: floor 1 a battle, floor 2 a treasure.
void LibraryFloor(ReminderSourcesTest& t, int32_t floor) {
    Unlock(t, &AliasConfig::ContentLibraryIdRef);
    auto& save = t.Save<M::SaveData::LibrarySaveData>();
    // Has to name the season that is running at the server's now; the floor is looked up within
    // it.
    save.CurrentSeasonId = "library_window_1";
    // Counts the floors already passed: 0 looks at floor 1, a battle, and 1 at floor 2, a
    // treasure. 99 lies beyond the season and finds no floor.
    save.CurrentFloor = floor;
}

// The starter collection's two heroes at level 10: both of its tasks wait to be claimed.
void StarterHeroesAtLevel10(ReminderSourcesTest& t, bool seen) {
    auto& heroes = t.Meta<M::HeroesManager>();
    for (const char* key : {"ember_knight", "ash_mage"}) {
        // The card comes first, so the hero is owned before its level is set.
        heroes.AddHeroCard(key, 1);
        heroes.SetLevel(key, 10, false);
        // Without this the hero is still new, and the heroes source answers new before it counts
        // claims.
        if (seen) heroes.SetHeroNewView(key);
    }
}

// The experience lies above the last of the fifteen levels, so the answer depends on the visit and
// on the rewards already gathered: with {1} gathered, 15 - 1 = 14 are left.
void GloryRoad(ReminderSourcesTest& t, bool visited, std::vector<int32_t> gathered) {
    Unlock(t, &AliasConfig::ContentGloryRoadIdRef);
    if (visited) t.Meta<M::ContentManager>().Visit(t.AliasRow().ContentGloryRoadIdRef()->Key());
    auto& save = t.Save<M::SaveData::GloryRoadManagerSaveData>();
    save.Experience = 1'000'000;
    save.MaxReachedExperience = 1'000'000;
    save.GatheredRewards = std::move(gathered);
}

// The names become test names, so they must be unique and made of letters and digits. Neighbouring
// rows often differ in one fact, which shows which condition decides the answer.
const SourceRule Rules[] = {
    {"ExpeditionsLockedWithAFinishedRun", [](auto& t) { Expedition(t, false, true, true); }, ExpeditionsSource,
     ReminderData::EmptyInstance},
    {"ExpeditionsResetTodayNothingFinished", [](auto& t) { Expedition(t, true, true, false); }, ExpeditionsSource,
     ReminderData(false, 0, false, true, false)},
    {"ExpeditionsFinishedRunResetSeen", [](auto& t) { Expedition(t, true, false, true); }, ExpeditionsSource,
     ReminderData::CreateCounter(1)},
    {"MissionsAfterAResetNotVisited",
     [](auto& t) {
         Unlock(t, &AliasConfig::ContentHeadhuntIdRef);
         // t is a generic parameter, so the template keyword is needed for the compiler to read
         // Save as a template.
         t.template Save<Missions>().IsVisitedOnResetTimer = false;
     },
     MissionsSource, ReminderData(false, 0, false, true, false)},
    {"MissionsVisited",
     [](auto& t) {
         Unlock(t, &AliasConfig::ContentHeadhuntIdRef);
         t.template Save<Missions>().IsVisitedOnResetTimer = true;
     },
     MissionsSource, ReminderData::EmptyInstance},
    {"MissionsLocked", [](auto&) {}, MissionsSource, ReminderData::EmptyInstance},
    {"NoHeroFound", [](auto&) {}, HeroesSource, ReminderData::EmptyInstance},
    {"ANewHero", [](auto& t) { t.template Meta<M::HeroesManager>().AddHeroCard("ash_mage", 1); }, HeroesSource,
     ReminderData::NewInstance},
    {"LibraryOnATreasureFloor", [](auto& t) { LibraryFloor(t, 1); }, LibrarySource, ReminderData::CreateCounter(1)},
    {"LibraryOnABattleFloor", [](auto& t) { LibraryFloor(t, 0); }, LibrarySource, ReminderData::EmptyInstance},
    {"LibraryWithoutAFloor", [](auto& t) { LibraryFloor(t, 99); }, LibrarySource, ReminderData::EmptyInstance},
    {"LibraryLocked", [](auto& t) { t.template Save<M::SaveData::LibrarySaveData>().CurrentFloor = 1; }, LibrarySource,
     ReminderData::EmptyInstance},
    {"GloryRoadLocked", [](auto& t) { t.template Save<M::SaveData::GloryRoadManagerSaveData>().Experience = 9999; },
     GloryRoadSource, ReminderData::EmptyInstance},
    {"GloryRoadUnlockedNotVisited", [](auto& t) { GloryRoad(t, false, {}); }, GloryRoadSource,
     ReminderData::NewInstance},
    // Every one of the fifteen bundled levels reached, one of them claimed.
    {"GloryRoadVisitedWithRewards", [](auto& t) { GloryRoad(t, true, {1}); }, GloryRoadSource,
     ReminderData::CreateCounter(14)},
    {"IdleChestFullAfterTenDays",
     [](auto& t) {
         // Ten days are 864,000 seconds, enough for the chest to be full; the next row sets the
         // time to now and gets an empty answer.
         t.template Save<M::SaveData::PassiveRewardManagerSaveData>().LastClaimedTime =
             FeatureTesting::ServerNow - 10 * 86400;
     },
     IdleChestSource, ReminderData::FreeInstance},
    {"IdleChestJustClaimed",
     [](auto& t) {
         t.template Save<M::SaveData::PassiveRewardManagerSaveData>().LastClaimedTime = FeatureTesting::ServerNow;
     },
     IdleChestSource, ReminderData::EmptyInstance},
    {"LocationSkinStillNew",
     [](auto& t) { t.template Save<M::SaveData::LocationSkins::LocationSkinsSaveData>().NewSkins = {"skin"}; },
     SkinsSource, ReminderData::UpdateInstance},
    {"LocationSkinsAllSeen", [](auto&) {}, SkinsSource, ReminderData::EmptyInstance},
    {"ANewHeroWithClaimsWaiting", [](auto& t) { StarterHeroesAtLevel10(t, false); }, HeroesSource,
     ReminderData::NewInstance},
    {"TwoClaimsAndNoNewHero", [](auto& t) { StarterHeroesAtLevel10(t, true); }, HeroesSource,
     ReminderData::CreateCounter(2)},
    {"CollectionClaimsWhileOpen",
     [](auto& t) {
         StarterHeroesAtLevel10(t, true);
         // The row after this one has the same claims without this unlock and answers empty, while
         // the heroes source counts those claims without it.
         Unlock(t, &AliasConfig::ContentHeroCollectionIdRef);
     },
     CollectionSource, ReminderData::CreateCounter(2)},
    {"CollectionLocked", [](auto& t) { StarterHeroesAtLevel10(t, true); }, CollectionSource,
     ReminderData::EmptyInstance},
    {"NoCampaignChestWaiting", [](auto&) {}, ChestsSource, ReminderData::EmptyInstance},
    {"OneCampaignChestReadyOneRunning",
     [](auto& t) { ChestsOpenAt(t, FeatureTesting::ServerNow, FeatureTesting::ServerNow + 60); }, ChestsSource,
     ReminderData::CreateCounter(1)},
    {"BothCampaignChestsReady",
     [](auto& t) { ChestsOpenAt(t, FeatureTesting::ServerNow - 60, FeatureTesting::ServerNow - 1); }, ChestsSource,
     ReminderData::CreateCounter(2)},
    {"ASeenHeroWithShardsForTheNextLevel",
     [](auto& t) {
         auto& heroes = t.template Meta<M::HeroesManager>();
         heroes.AddHeroCard("ash_mage", 1);
         // The first card finds the hero; these 10,000 come on top and cover the cost of the next
         // level.
         heroes.AddHeroCard("ash_mage", 10000);
         // An unseen hero would answer new and hide the update mark, so the hero is marked as
         // seen.
         heroes.SetHeroNewView("ash_mage");
     },
     HeroesSource, ReminderData::UpdateInstance},
};

TEST_P(SourceRuleTest, GetAnswersFromTheServices) {
    const auto& rule = GetParam();
    rule.state(*this);
    // Built after the state, and kept in a local so that it is alive for both calls of Get; the
    // second prints the real answer when the comparison fails.
    const auto source = rule.source();
    EXPECT_EQ(source->Get(), rule.expected) << source->Get().ToString();
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceRuleTest, ::testing::ValuesIn(Rules),
                         [](const ::testing::TestParamInfo<SourceRule>& info) { return info.param.name; });

// Each source raises Updated on one of its events, and leaves the bus when it goes.
TEST_F(ReminderSourcesTest, EventDrivenSourcesRaiseOnTheirEventsAndLeaveTheBusWhenGone) {
    // Pairs a factory with one event that must refresh its source.
    struct Wiring {
        const char* name;
        std::function<std::shared_ptr<IReminderSource>()> source;
        std::function<void()> publish;
    };
    auto& bus = ServiceBus::Instance();
    // The factory of the first row captures this by reference, so it is declared before the list
    // and outlives it.
    const std::string normal = Alias().BattlepassNormalTypeId().value_or("");
    // Where an event has a payload it is null, so a handler has to refresh without reading it.
    const std::vector<Wiring> wirings{
        {"pass", [&] { return std::make_shared<BattlePassReminderSource>(normal, false); },
         [&] { bus.Publish(Meta::BusEvents::BattlePass::EventBattlePassActivated(nullptr)); }},
        {"campaign chests", [] { return std::make_shared<CampaignChestReminderSource>(); },
         [&] { bus.Publish(M::EventChestBecameAvailable(nullptr)); }},
        {"daily quests", [] { return std::make_shared<DailyQuestReminderSource>(); },
         [&] { bus.Publish(M::EventDailyQuestRegenerated()); }},
        {"heroes", [] { return std::make_shared<HeroesReminderSource>(); },
         [&] { bus.Publish(M::EventHeroFound(nullptr)); }},
        {"idle chest", [] { return std::make_shared<IdleChestReminderSource>(); },
         [&] { bus.Publish(EventPassiveRewardIsFull()); }},
        {"location skins",
         [] {
             auto source = std::make_shared<LocationCampaignSkinsReminderSource>();
             // This source starts listening at Init, whereas the other factories in the list
             // return a source that already listens.
             source->Init();
             return source;
         },
         [&] { bus.Publish(M::EventLocationCampaignSkinUnlocked(nullptr)); }},
    };
    for (const auto& wiring : wirings) {
        SCOPED_TRACE(wiring.name);
        // Declared outside the inner block, so the counter is still there when the event is
        // published after the source is gone.
        int raised = 0;
        {
            // The only owner of the source; the end of this block destroys it without a call to
            // Tear.
            auto source = wiring.source();
            source->Updated().Subscribe([&raised] { ++raised; });
            wiring.publish();
            // Publishing on the bus calls the handlers at once, so neither a flush nor a frame is
            // needed, and one event must raise exactly once.
            EXPECT_EQ(raised, 1);
        }
        wiring.publish();  // nobody left to call
        EXPECT_EQ(raised, 1);
    }
}

// The library source registers its timer under a fixed key at construction, so two living sources
// collide.
TEST_F(ReminderSourcesTest, AFixedKeyBuiltTwiceKeepsTheFirstEntry) {
    LibraryReminderSource first;
    int raised = 0;
    Counting(first, raised);
    RunFrames(1);
    {
        LibraryReminderSource second;
        // The second registration is refused with a console error that names the key.
        const auto errors = ConsoleErrors();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            return line.find("LibraryReminderTimerKey") != std::string::npos;
        }));
        // Run while the second source still exists: the first one's entry was not replaced and its
        // timer keeps raising.
        RunFrames(150);
        EXPECT_GE(raised, 1);
    }
}

}  // namespace
}  // namespace Client
