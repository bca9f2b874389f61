// The reward rows as every progress track grants them: the calls they make, in order, on
// recording services.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IUIReward.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "config/economy/RewardHeroConfig.h"
#include "config/economy/RewardLineSourceExtensions.h"
#include "config/economy/RewardTroopsConfig.h"
#include "config/economy/SubscriptionsConfig.h"
#include "records/modes/EventLibraryDelayedReward.h"
#include "records/progression/DelayedRewardEvents.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/army/ISquadsManager.h"
#include "services/economy/IGachaManager.h"
#include "services/economy/IOneTimeOfferService.h"
#include "services/economy/IRewardManager.h"

namespace Model::Configs {
namespace {

using Meta::Core::PlacementTokenPtr;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Progression::RewardLineSource;
using Meta::Progression::TroopsAcquireSource;
using Testing::FixtureConfigManager;
using Log = std::vector<std::string>;

// Heroes, troops, currencies and pass types come from the bundled data; the reward tables are
// replaced in SetUp. Keys such as footman, ember_knight and season_pass therefore have to stay in
// that data.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// Key() is read through the concrete class, hence the chain of casts. A null row gives "none" and
// a class not listed gives "?", so a new row type has to be added here before its name shows in
// the log.
std::string Name(const IConfig* row) {
    if (row == nullptr)
        return "none";
    if (const auto* level = dynamic_cast<const TroopsLevelConfig*>(row))
        return level->Key();
    if (const auto* hero = dynamic_cast<const HeroConfig*>(row))
        return hero->Key();
    if (const auto* troops = dynamic_cast<const TroopsConfig*>(row))
        return troops->Key();
    if (const auto* currency = dynamic_cast<const CurrencyConfig*>(row))
        return currency->Key();
    if (const auto* resource = dynamic_cast<const ResourceRewardConfig*>(row))
        return resource->Key();
    if (const auto* chest = dynamic_cast<const RewardChestConfig*>(row))
        return chest->Key();
    if (const auto* type = dynamic_cast<const BattlepassTypeConfig*>(row))
        return type->Key();
    return "?";
}

std::string SourceName(TroopsAcquireSource source) {
    switch (source) {
        case TroopsAcquireSource::BattlePass:
            return "BattlePass";
        case TroopsAcquireSource::BattlePassArena:
            return "BattlePassArena";
        case TroopsAcquireSource::GloryRoad:
            return "GloryRoad";
        case TroopsAcquireSource::RouletteRoll:
            return "RouletteRoll";
        case TroopsAcquireSource::RouletteProgress:
            return "RouletteProgress";
        case TroopsAcquireSource::Library:
            return "Library";
        case TroopsAcquireSource::Race:
            return "Race";
        case TroopsAcquireSource::HeadHunt:
            return "HeadHunt";
        case TroopsAcquireSource::BrambleSiege:
            return "BrambleSiege";
        default:
            // A source without a case here is logged as its number, so a wrong source still shows
            // up as a mismatch instead of stopping the test.
            return Ember::Format("{0}", static_cast<int>(source));
    }
}

// One log for every fake, so the order across services shows.
struct Recorder {
    Log Calls;
    // Kept in the order of the grants, so that the last entry is the token of the latest currency
    // grant. An event published before its grant would therefore be compared with an older token
    // or with none.
    std::vector<PlacementTokenPtr> Tokens;

    // "token" when the event carries the last granted token, "other" when not.
    std::string Token(const PlacementTokenPtr& token) const {
        // The empty check comes first because back() on an empty vector is undefined. Before the
        // first grant each token reads as "other".
        return !Tokens.empty() && token == Tokens.back() ? "token" : "other";
    }
};

class FakeRewards final : public Meta::Managers::IRewardManager {
public:
    // Like the other fakes, it holds a reference to the fixture's one Recorder and doesn't own it.
    explicit FakeRewards(Recorder& r) : r_(r) {}
    // Stores the token as well as the call, which lets the bus fake tell whether the event that
    // follows carries the same one. A missing category or item id is written as "null", so it
    // can't be mistaken for an empty string.
    void AddCurrencyDelayed(const CurrencyConfig& currency, int32_t amount, PlacementTokenPtr token,
                            const Meta::Economy::CurrencyChangeInfo& info) override {
        r_.Tokens.push_back(token);
        r_.Calls.push_back(Ember::Format("AddCurrencyDelayed({0}, {1}, {2}, {3})", currency.Key(), amount,
                                         info.Category.value_or("null"), info.ItemId.value_or("null")));
    }
    void AddBattlePassPointsDelayed(const std::string&, int32_t, PlacementTokenPtr) override {
        // Appears in no expected log, so the bare name is enough to make a comparison fail if a
        // reward calls it. The methods below that log only their name work the same way.
        r_.Calls.push_back("AddBattlePassPointsDelayed");
    }

private:
    Recorder& r_;
};

class FakeBus final : public Meta::Core::Bus::IBusPublisher {
public:
    explicit FakeBus(Recorder& r) : r_(r) {}
    // Writes the event's name and then the fields of the types it knows, for example "Publish
    // EventGloryRoadDelayedReward(4, token)". An event of another type is logged by name alone.
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        namespace E = Meta::BusEvents;
        std::string text(message.Name);
        // At most one branch fits, as Cast compares exact types. Each branch gives the token
        // through Recorder, since an address would differ from run to run and couldn't be written
        // into an expected log.
        if (const auto* e = Cast<E::EventBattlePassDelayedReward>(message)) {
            text += Ember::Format("({0}, {1}, {2}, {3})", Name(e->BattlepassType), e->Level,
                                  e->IsPremium ? "true" : "false", r_.Token(e->Token));
        } else if (const auto* e = Cast<E::EventGloryRoadDelayedReward>(message)) {
            text += Ember::Format("({0}, {1})", e->Level, r_.Token(e->Token));
        } else if (const auto* e = Cast<E::EventRouletteDelayedReward>(message)) {
            text += Ember::Format("({0}, {1}, {2})", e->RayIndex, e->MultiplyCoeff, r_.Token(e->Token));
        } else if (const auto* e = Cast<E::EventRewardLineDelayed>(message)) {
            // Source is logged as a number, so the expected texts depend on the order of
            // RewardLineSource: Roulette 0, Missions 1, BrambleSiege 2, Race 3.
            text += Ember::Format("({0}, {1}, {2}, {3})", static_cast<int>(e->Source), e->Level,
                                  r_.Token(e->Token), e->RewardKey);
        } else if (const auto* e = Cast<E::EventLibraryDelayedReward>(message)) {
            text += Ember::Format("({0}, {1})", e->Floor, r_.Token(e->Token));
        }
        r_.Calls.push_back("Publish " + text);
    }

private:
    // static_cast checks nothing at run time, so the stored type is compared first. typeid needs
    // an exact match: an event class derived from T gives null.
    template <class T>
    static const T* Cast(const Meta::Core::Bus::BusMessage& message) {
        return message.Type == typeid(T) ? static_cast<const T*>(message.Event) : nullptr;
    }
    Recorder& r_;
};

class FakeAnalytics final : public Meta::Managers::IAnalyticsManager {
public:
    // The manager interface receives the owner as an untyped address, which this fake can't name
    // by itself. The fixture passes in a function that knows the rows and turns the address into a
    // word.
    FakeAnalytics(Recorder& r, std::function<std::string(const void*)> owner)
        : r_(r), owner_(std::move(owner)) {}
    // Leaves no entry, so the expected logs can't tell whether a field was copied.
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property,
                         std::any value) override {
        using Meta::Managers::PayloadProperty;
        // The last branch takes in each property that isn't one of the first three, so "offer" in
        // a log means "none of those" and not one certain property.
        const char* name = property == PayloadProperty::level         ? "level"
                           : property == PayloadProperty::reward_type ? "reward_type"
                           : property == PayloadProperty::source      ? "source"
                                                                      : "offer";
        // Values must be an int32_t or a std::string. Anything else, a plain character pointer
        // included, makes any_cast throw std::bad_any_cast, so a reward that files the wrong type
        // fails the test.
        std::string text = value.type() == typeid(int32_t)
                               ? Ember::Format("{0}", std::any_cast<int32_t>(value))
                               : std::any_cast<std::string>(value);
        r_.Calls.push_back(Ember::Format("Field({0}, {1}, {2})", owner_(owner), name, text));
    }

private:
    Recorder& r_;
    std::function<std::string(const void*)> owner_;
};

class FakeGacha final : public Meta::Managers::IGachaManager {
public:
    explicit FakeGacha(Recorder& r) : r_(r) {}
    // level.Key() names troop and stars together, as in footman_2, so a reward that picked the
    // wrong level is seen in the log.
    void AddTroops(const TroopsLevelConfig& level, int32_t count, Source source) override {
        r_.Calls.push_back(Ember::Format("AddTroops({0}, {1}, {2})", level.Key(), count, SourceName(source)));
    }
    void AddHero(const HeroConfig& hero, int32_t count, Source source) override {
        r_.Calls.push_back(Ember::Format("AddHero({0}, {1}, {2})", hero.Key(), count, SourceName(source)));
    }
    // The second number is the multiplier and not the row's Count, which is why chest_3 shows up
    // with 1 or 2 and not with 3.
    void AddChest(const RewardChestConfig& chest, int32_t multiplyCoeff, Source source) override {
        r_.Calls.push_back(
            Ember::Format("AddChest({0}, {1}, {2})", chest.Key(), multiplyCoeff, SourceName(source)));
    }
    void AddHeroes(const std::vector<const HeroConfig*>&, Source) override {
        r_.Calls.push_back("AddHeroes");
    }
    void AddHeroSkin(const HeroSkinConfig&, Source) override { r_.Calls.push_back("AddHeroSkin"); }
    void AddChestTroops(const OfferLobbyTroopsConfig&, const std::vector<const OfferLobbyTroopsEntryConfig*>&,
                        int32_t, Source) override {
        r_.Calls.push_back("AddChestTroops");
    }
    void AddManyChests(const std::string&, const std::vector<std::pair<const TroopChestConfig*, int32_t>>&,
                       const void*, const std::string&, Source) override {
        r_.Calls.push_back("AddManyChests");
    }
    void AddUnits(const HeroConfig&, int32_t, const TroopsLevelConfig&, int32_t, Source) override {
        r_.Calls.push_back("AddUnits");
    }

private:
    Recorder& r_;
};

class FakeOffers final : public Meta::Managers::IOneTimeOfferService {
public:
    explicit FakeOffers(Recorder& r) : r_(r) {}
    // Logged in the same list as the grants, so a test can tell that the offer is registered after
    // the troops were added.
    void RegisterOneTimeOffer(const std::string& offerId) override {
        r_.Calls.push_back("RegisterOneTimeOffer(" + offerId + ")");
    }

private:
    Recorder& r_;
};

class FakeSquads final : public Meta::Managers::ISquadsManager {
public:
    explicit FakeSquads(Recorder& r) : r_(r) {}
    void FoundNewSquad(const TroopsConfig& troops) override {
        r_.Calls.push_back("FoundNewSquad(" + troops.Key() + ")");
    }

private:
    Recorder& r_;
};

class FakeView final : public IUIReward {
public:
    explicit FakeView(Recorder& r) : r_(r) {}
    // The resource may be null and is then logged as "none".
    void SetContentChest(const ResourceRewardConfig* resource, int32_t count) override {
        r_.Calls.push_back(Ember::Format("SetContentChest({0}, {1})", Name(resource), count));
    }
    void SetContentCurrency(const ResourceRewardConfig* resource, const CurrencyConfig* currency,
                            int32_t count) override {
        r_.Calls.push_back(
            Ember::Format("SetContentCurrency({0}, {1}, {2})", Name(resource), Name(currency), count));
    }
    // IUnit gives no key here, so the unit is cast across to IConfig. The result is null both for
    // no unit and for a unit that is no IConfig, and either is logged as "none".
    void SetContentSquad(const IUnit* unit, int32_t stars, int32_t count) override {
        r_.Calls.push_back(Ember::Format("SetContentSquad({0}, {1}, {2})",
                                         Name(dynamic_cast<const IConfig*>(unit)), stars, count));
    }

private:
    Recorder& r_;
};

// The members are public because the grant functions reach them through a RewardRowsTest
// reference. A test class derived from the fixture couldn't use protected members that way.
class RewardRowsTest : public ::testing::Test {
public:
    void SetUp() override {
        // The keys in these four reward tables must all differ, since each track reads them joined
        // into one table. no_type has an empty Type and is there for the failing grants.
        manager.SetTable(
            "rewardCurrency",
            R"({"gold_5": {"key": "gold_5", "LocalizationKey": "cap_gold", "Type": "gold", "Count": 5,
                                        "ResourceId": "reward_gold"},
                             "no_type": {"key": "no_type", "Type": "", "Count": 1}})");
        // chest_bare has an empty ResourceId: it loads like any other row and fails only when it
        // is to be shown.
        manager.SetTable("rewardChest",
                         R"({"chest_3": {"key": "chest_3", "Count": 3, "ResourceId": "reward_chest"},
                             "chest_bare": {"key": "chest_bare", "Count": 1, "ResourceId": ""}})");
        // hero_none names a hero that isn't in the data, so the row is read but its HeroId leads
        // nowhere.
        manager.SetTable("rewardHero", R"({"hero_4": {"key": "hero_4", "HeroId": "ember_knight", "Count": 4},
                                           "hero_none": {"key": "hero_none", "HeroId": "nobody", "Count": 1}})");
        // troops_2 and troops_offer differ in GiveOfferId, which decides whether an offer is
        // registered. troops_no_level asks for 99 stars, a level that footman doesn't have.
        manager.SetTable("rewardTroops",
                         R"({"troops_2": {"key": "troops_2", "TroopsId": "footman", "Stars": 2, "Count": 3,
                                          "GiveOfferId": ""},
                             "troops_offer": {"key": "troops_offer", "TroopsId": "footman", "Stars": 2, "Count": 1,
                                              "GiveOfferId": "troops_once"},
                             "troops_no_level": {"key": "troops_no_level", "TroopsId": "footman", "Stars": 99,
                                                 "Count": 1}})");
        // troops_offer names this row, so the offer has to exist for the reward to be granted.
        manager.SetTable("offerTroops", R"({"troops_once": {"Key": "troops_once"}})");
        // All the fakes write into the same rec, which is what makes the order of calls across
        // services comparable. They are registered under their interfaces, as the rewards look
        // them up by interface.
        locator.Register<Meta::Managers::IRewardManager>(std::make_shared<FakeRewards>(rec));
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<FakeBus>(rec));
        // The lambda captures the fixture itself, which is sound as the locator holding the fake
        // is a member of that fixture.
        locator.Register<Meta::Managers::IAnalyticsManager>(
            std::make_shared<FakeAnalytics>(rec, [this](const void* owner) { return OwnerName(owner); }));
        locator.Register<Meta::Managers::IGachaManager>(std::make_shared<FakeGacha>(rec));
        locator.Register<Meta::Managers::IOneTimeOfferService>(std::make_shared<FakeOffers>(rec));
        locator.Register<Meta::Managers::ISquadsManager>(std::make_shared<FakeSquads>(rec));
    }

    // Finds the row by address, so it tells on which row the fields were filed: on the hero or
    // troops row for those rewards, but on the reward row itself for a chest. OwnerOf brings both
    // sides to the same form of address; rows other than these three give "?".
    std::string OwnerName(const void* owner) {
        using Meta::Managers::IAnalyticsManager;
        if (owner == IAnalyticsManager::OwnerOf(*manager->HeroTable()->operator[]("ember_knight")))
            return "hero";
        if (owner == IAnalyticsManager::OwnerOf(*manager->TroopsTable()->operator[]("footman")))
            return "troops";
        if (owner == IAnalyticsManager::OwnerOf(*manager->RewardChestTable()->operator[]("chest_3")))
            return "chest";
        return "?";
    }

    // The key must exist in the bundled pass types, as the pointer is dereferenced unchecked.
    const BattlepassTypeConfig& PassType(const std::string& key) {
        return *manager->BattlepassTypeTable()->operator[](key);
    }

    FixtureConfigManager manager{kData};
    ServiceLocatorCore locator;
    // Members are destroyed in reverse order, so rec goes before the locator and its fakes. A fake
    // must therefore not write to the log from a destructor.
    Recorder rec;
};

struct GrantCase {
    const char* name;
    const char* reward;
    // Grants the reward through one of the five interfaces.
    std::function<void(RewardRowsTest&, const std::string&)> grant;
    // The whole log of one grant. Vectors are compared entry by entry, so an extra, missing or
    // swapped call fails the case.
    Log expected;
};

// Each track gets a small function that fixes its arguments, and the table of cases pairs it with
// a reward row. The tracks use different numbers (7 pass, 4 glory road, 1 roulette ray, 6 line, 3
// library), so a number in the log tells where it came from.
TEST_F(RewardRowsTest, EveryTrackGrantsWithItsOwnTextsSourcesAndEventsInOrder) {
    // Returns a function that runs later, so type and premium are captured by value; references to
    // these parameters would dangle by then. For currency, level and premium are joined into the
    // item id, 7_premium or 7_regular, while units and chests file them as two separate fields.
    auto pass = [](const char* type, bool premium) {
        return [=](RewardRowsTest& t, const std::string& key) {
            t.manager->RewardBattlepassTable()->operator[](key)->Reward(t.locator, t.PassType(type), 7,
                                                                        premium);
        };
    };
    // Troops granted here also register their offer, but only if GiveOfferId is set: troops_offer
    // ends with RegisterOneTimeOffer(troops_once), and troops_2 stops after AddTroops.
    auto glory = [](RewardRowsTest& t, const std::string& key) {
        t.manager->RewardGloryRoadTable()->operator[](key)->Reward(t.locator, 4);
    };
    // The row's amount is multiplied by count. gold_5 with 3 gives 5 * 3 = 15, which also goes
    // into the item id spin_roulette_15; hero_4 with 2 gives 8 and troops_2 with 2 gives 6. A
    // chest passes the factor 2 on as it is.
    auto roulette = [](int32_t count) {
        return [=](RewardRowsTest& t, const std::string& key) {
            t.manager->RewardRouletteTable()->operator[](key)->Reward(t.locator, 1, count);
        };
    };
    // The line source picks both the analytics text and the acquire source: Missions gives
    // head_hunt_progress_bar, Race gives race_progress_bar. The event also carries the reward's
    // key, as in (3, 6, token, gold_5).
    auto line = [](RewardLineSource source) {
        return [=](RewardRowsTest& t, const std::string& key) {
            t.manager->RewardLineTable()->operator[](key)->Reward(t.locator, source, 6);
        };
    };
    // The number is a floor: currency uses it as floor_3 in its item id, units file it as the
    // level field.
    auto library = [](RewardRowsTest& t, const std::string& key) {
        t.manager->RewardLibraryTable()->operator[](key)->Reward(t.locator, 3);
    };
    // Currency rows grant first and publish second, with the same token in both. Chests, heroes
    // and troops file their analytics fields first, then call the gacha manager, and publish
    // nothing. On the roulette, chests are granted as RouletteRoll, but heroes and troops as
    // RouletteProgress.
    const std::vector<GrantCase> cases = {
        {"pass premium",
         "gold_5",
         pass("season_pass", true),
         {"AddCurrencyDelayed(gold, 5, battle_pass, 7_premium)",
          "Publish EventBattlePassDelayedReward(season_pass, 7, true, token)"}},
        {"pass arena regular",
         "gold_5",
         pass("arena_pass", false),
         {"AddCurrencyDelayed(gold, 5, arena_battle_pass, 7_regular)",
          "Publish EventBattlePassDelayedReward(arena_pass, 7, false, token)"}},
        {"glory currency",
         "gold_5",
         glory,
         {"AddCurrencyDelayed(gold, 5, glory_road, 4)", "Publish EventGloryRoadDelayedReward(4, token)"}},
        {"roulette currency",
         "gold_5",
         roulette(3),
         {"AddCurrencyDelayed(gold, 15, roulette_reward, spin_roulette_15)",
          "Publish EventRouletteDelayedReward(1, 3, token)"}},
        {"line roulette",
         "gold_5",
         line(RewardLineSource::Roulette),
         {"AddCurrencyDelayed(gold, 5, roulette_progress_bar, 6)",
          "Publish EventRewardLineDelayed(0, 6, token, gold_5)"}},
        {"line missions",
         "gold_5",
         line(RewardLineSource::Missions),
         {"AddCurrencyDelayed(gold, 5, head_hunt_progress_bar, 6)",
          "Publish EventRewardLineDelayed(1, 6, token, gold_5)"}},
        {"line siege",
         "gold_5",
         line(RewardLineSource::BrambleSiege),
         {"AddCurrencyDelayed(gold, 5, bramble_siege, 6)",
          "Publish EventRewardLineDelayed(2, 6, token, gold_5)"}},
        {"line race",
         "gold_5",
         line(RewardLineSource::Race),
         {"AddCurrencyDelayed(gold, 5, race_progress_bar, 6)",
          "Publish EventRewardLineDelayed(3, 6, token, gold_5)"}},
        {"library currency",
         "gold_5",
         library,
         {"AddCurrencyDelayed(gold, 5, black_tower, floor_3)",
          "Publish EventLibraryDelayedReward(3, token)"}},
        {"pass chest",
         "chest_3",
         pass("season_pass", false),
         {"Field(chest, level, 7)", "Field(chest, reward_type, regular)", "Field(chest, source, battle_pass)",
          "AddChest(chest_3, 1, BattlePass)"}},
        {"roulette chest",
         "chest_3",
         roulette(2),
         {"Field(chest, level, 1)", "Field(chest, source, Roulette)", "AddChest(chest_3, 2, RouletteRoll)"}},
        {"glory chest",
         "chest_3",
         glory,
         {"Field(chest, level, 4)", "Field(chest, source, glory_road)", "AddChest(chest_3, 1, GloryRoad)"}},
        {"roulette hero",
         "hero_4",
         roulette(2),
         {"Field(hero, level, 1)", "Field(hero, source, Roulette)",
          "AddHero(ember_knight, 8, RouletteProgress)"}},
        {"arena pass hero",
         "hero_4",
         pass("arena_pass", true),
         {"Field(hero, level, 7)", "Field(hero, reward_type, premium)",
          "Field(hero, source, arena_battle_pass)", "AddHero(ember_knight, 4, BattlePassArena)"}},
        {"pass troops",
         "troops_2",
         pass("season_pass", true),
         {"Field(troops, level, 7)", "Field(troops, reward_type, premium)",
          "Field(troops, source, battle_pass)", "AddTroops(footman_2, 3, BattlePass)"}},
        {"glory troops without offer",
         "troops_2",
         glory,
         {"Field(troops, level, 4)", "Field(troops, source, glory_road)",
          "AddTroops(footman_2, 3, GloryRoad)"}},
        {"glory troops with offer",
         "troops_offer",
         glory,
         {"Field(troops, level, 4)", "Field(troops, source, glory_road)",
          "AddTroops(footman_2, 1, GloryRoad)", "RegisterOneTimeOffer(troops_once)"}},
        {"library troops",
         "troops_2",
         library,
         {"Field(troops, level, 3)", "Field(troops, source, black_tower)",
          "AddTroops(footman_2, 3, Library)"}},
        {"race line troops",
         "troops_2",
         line(RewardLineSource::Race),
         {"Field(troops, level, 6)", "Field(troops, source, race_progress_bar)",
          "AddTroops(footman_2, 3, Race)"}},
        {"roulette troops",
         "troops_2",
         roulette(2),
         {"Field(troops, level, 1)", "Field(troops, source, Roulette)",
          "AddTroops(footman_2, 6, RouletteProgress)"}},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the calls are cleared. Older tokens may stay, as Recorder compares with the last
        // one, which each currency grant replaces.
        rec.Calls.clear();
        c.grant(*this, c.reward);
        EXPECT_EQ(rec.Calls, c.expected);
    }
}

// The same row is granted twice on purpose: a token kept in the row would pair the second event
// with the first grant.
TEST_F(RewardRowsTest, EachCurrencyGrantMakesItsOwnToken) {
    const IRewardGloryRoad& reward = *manager->RewardGloryRoadTable()->operator[]("gold_5");
    reward.Reward(locator, 1);
    reward.Reward(locator, 2);
    // Has to stop the test when a token is missing, as the lines below index into the vector.
    ASSERT_EQ(rec.Tokens.size(), 2u);
    EXPECT_NE(rec.Tokens[0], nullptr);
    EXPECT_NE(rec.Tokens[0], rec.Tokens[1]);
}

// A grant touches several services in turn and nothing here undoes a call, so a reward has to
// resolve its ids and sources before the first of them.
TEST_F(RewardRowsTest, FaultyRewardsFailBeforeAnythingIsFiledGrantedOrPublished) {
    struct Case {
        const char* name;
        std::function<void()> grant;
        // Null where the case asks only for an Ember::Exception and leaves its text open.
        const char* message;
    };
    const std::vector<Case> cases = {
        {"troop level missing",
         [&] { manager->RewardGloryRoadTable()->operator[]("troops_no_level")->Reward(locator, 1); },
         nullptr},
        {"hero names nothing",
         [&] { manager->RewardLibraryTable()->operator[]("hero_none")->Reward(locator, 1); },
         "Reward config [ hero_none ] has no valid HeroId"},
        {"currency without type",
         [&] { manager->RewardGloryRoadTable()->operator[]("no_type")->Reward(locator, 1); },
         "Reward config [ no_type ] has no valid Type"},
        {"unknown pass type",
         [&] {
             // The row troops_2 is sound; what fails is the pass type, whose key has no analytics
             // source. It is built by hand as the bundled table holds no such key to look up.
             BattlepassTypeConfig other;
             other.SetKey("other_pass");
             manager->RewardBattlepassTable()->operator[]("troops_2")->Reward(locator, other, 1, false);
         },
         "Cant find analytics source for type other_pass"},
        {"unknown line source",
         [&] {
             // 7 lies outside the four sources 0 to 3. The cast compiles all the same, so the
             // reward has to reject the value at run time.
             manager->RewardLineTable()->operator[]("hero_4")->Reward(locator,
                                                                      static_cast<RewardLineSource>(7), 1);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Calls.clear();
        try {
            c.grant();
            // Unlike FAIL, this doesn't leave the function, so the log is still checked and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Ember::Exception& e) {
            if (c.message != nullptr) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        // The point of the test: no analytics field, grant or event may come before the error. A
        // field filed first would show up here even though the grant itself was refused.
        EXPECT_EQ(rec.Calls, Log{});
    }
    // The same checks are offered without granting.
    EXPECT_THROW(manager->RewardGloryRoadTable()->operator[]("troops_no_level")->CheckReward(locator, 1),
                 Ember::KeyNotFoundException);
    // The counterpart of the throwing check: level and offer both exist, so nothing is thrown, and
    // the log below must still be empty.
    EXPECT_NO_THROW(manager->RewardGloryRoadTable()->operator[]("troops_offer")->CheckReward(locator, 1));
    EXPECT_EQ(rec.Calls, Log{});
}

// Currency, chest and hero rows accept the call and do nothing. troops_2 is listed twice and logs
// twice, so the row doesn't remember an earlier call, and telling new squads from known ones is
// left to the squads manager.
TEST_F(RewardRowsTest, ReachMarksOnlyTroopsFoundAndBearsRepeating) {
    for (const char* key : {"gold_5", "chest_3", "hero_4", "troops_2", "troops_2"}) {
        manager->RewardGloryRoadTable()->operator[](key)->Reach(locator);
    }
    EXPECT_EQ(rec.Calls, (Log{"FoundNewSquad(footman)", "FoundNewSquad(footman)"}));
}

// The library view shows the row's amount, and the roulette view multiplies it by the 2 passed in:
// 5 and 10 for gold_5, 3 and 6 for chest_3, 4 and 8 for hero_4, 3 and 6 for troops_2.
TEST_F(RewardRowsTest, ViewsShowTheirAmountsAndABareChestCannotBeShown) {
    FakeView view(rec);
    for (const char* key : {"gold_5", "chest_3", "hero_4", "troops_2"}) {
        manager->RewardLibraryTable()->operator[](key)->SetupView(view);
        manager->RewardRouletteTable()->operator[](key)->SetupView(view, 2);
    }
    // The two tables alternate for each key, hence the pairs. Heroes are shown with one star,
    // troops with the stars of their row.
    EXPECT_EQ(rec.Calls,
              (Log{"SetContentCurrency(reward_gold, gold, 5)", "SetContentCurrency(reward_gold, gold, 10)",
                   "SetContentChest(reward_chest, 3)", "SetContentChest(reward_chest, 6)",
                   "SetContentSquad(ember_knight, 1, 4)", "SetContentSquad(ember_knight, 1, 8)",
                   "SetContentSquad(footman, 2, 3)", "SetContentSquad(footman, 2, 6)"}));
    const IRewardRoulette& gold = *manager->RewardRouletteTable()->operator[]("gold_5");
    EXPECT_EQ(gold.CaptionKey(), "cap_gold");
    // The row's own amount, before any multiplier: the roulette applies that only when it shows or
    // grants the reward.
    EXPECT_EQ(gold.RewardCount(), 5);
    // Two rounds, because the error must come back on each attempt; a row that remembered the
    // failed lookup as "no resource" would show an empty chest the second time.
    for (int i = 0; i < 2; ++i) {
        try {
            manager->RewardBattlepassTable()->operator[]("chest_bare")->SetupView(view);
            ADD_FAILURE() << "no error";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_STREQ(
                e.what(),
                "Reward config [ chest_bare ] contains empty value for ResourceId, this is not allowed");
        }
    }
}

// gold_5 now stands in both the currency and the troops table. Each track joins the reward tables
// by id, so it can't tell which row is meant and has to refuse.
TEST_F(RewardRowsTest, AnIdInTwoRewardTablesFailsTheFirstReadOfEachComposite) {
    // Works because SetUp only sets tables and registers services: no composite has been read yet
    // when this one is replaced.
    manager.SetTable("rewardTroops", R"({"gold_5": {"key": "gold_5", "TroopsId": "footman", "Stars": 2}})");
    EXPECT_ANY_THROW(manager->RewardBattlepassTable());
    EXPECT_ANY_THROW(manager->RewardGloryRoadTable());
    EXPECT_ANY_THROW(manager->RewardRouletteTable());
    EXPECT_ANY_THROW(manager->RewardLineTable());
    EXPECT_ANY_THROW(manager->RewardLibraryTable());
}

// "passiveVIPRewards" holds three ids but gives one row: the empty id and the unknown "nothing"
// are dropped. "activeVIPRewards" isn't in the text at all and gives an empty list, not an error.
TEST_F(RewardRowsTest, SubscriptionListsSkipEmptyAndUnknownIdsAndMayBeLeftOut) {
    manager.SetTable("subscriptions",
                     R"({"passiveVIPRewards": ["gold_5", "", "nothing"], 
                                           "passiveDaruvRewards": ["no_type"], "activeDaruvRewards": ["gold_5", "no_type"]})");
    const SubscriptionsConfig& s = *manager->Subscriptions();
    // Dereferences each row without a check, so an unknown id kept as a null entry would crash
    // here instead of passing unseen.
    auto keys = [](const std::vector<RewardCurrencyConfig*>& rows) {
        std::vector<std::string> out;
        for (const auto* row : rows)
            out.push_back(row->Key());
        return out;
    };
    EXPECT_EQ(keys(s.PassiveVIPRewardsList()), (std::vector<std::string>{"gold_5"}));
    EXPECT_TRUE(s.ActiveVIPRewardsList().empty());
    // no_type is listed although its Type is empty: the list checks only that the row exists, and
    // the missing type matters when the reward is granted.
    EXPECT_EQ(keys(s.PassiveDaruvRewardsList()), (std::vector<std::string>{"no_type"}));
    EXPECT_EQ(keys(s.ActiveDaruvRewardsList()), (std::vector<std::string>{"gold_5", "no_type"}));
}

// Missions maps to HeadHunt, so source and activity can't be matched by name. The values tried as
// invalid are the two neighbours of the valid range 0 to 3: 4 above it and -1 below it.
TEST(RewardLineSourceTest, EveryLineSourceHasItsNameAndActivityAndOthersAreOutOfRange) {
    EXPECT_EQ(RewardLineSourceExtensions::GetRaceActivity(RewardLineSource::Missions),
              TroopsAcquireSource::HeadHunt);
    EXPECT_EQ(RewardLineSourceExtensions::GetRaceActivity(RewardLineSource::BrambleSiege),
              TroopsAcquireSource::BrambleSiege);
    try {
        RewardLineSourceExtensions::GetAnalyticsValue(static_cast<RewardLineSource>(4));
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        // The error names the parameter and not the value, so renaming the parameter in the
        // function changes what is checked here.
        EXPECT_EQ(e.ParamName(), "rewardLineSource");
    }
    EXPECT_THROW(RewardLineSourceExtensions::GetRaceActivity(static_cast<RewardLineSource>(-1)),
                 Ember::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Model::Configs
