/*
 * Loads linked currency, reward, subscription and idle chest tables into the base economy and
 * registers the services that use them. Delayed currency grants pass through a recorder that notes
 * them in the world's list and forwards them to the real manager, so a test can check both the
 * request and the resulting balance. Short accessors lead to the services, their save sections,
 * the clock and the published events.
 */
#pragma once
// The economy state with the subscriptions, the idle chest and the player manager over small
// tables, a reward manager decorator that records every delayed grant, and the idle chest's
// criteria processor.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/VipService.h"
#include "../progression/NoDailyQuests.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "records/economy/PassiveRewardManagerSaveData.h"
#include "records/economy/VipServiceSaveData.h"
#include "services/economy/IRewardManager.h"

namespace SubscriptionTesting {

using EconomyTesting::kNow;
// Timestamps are whole seconds, so a day is 24 * 3600.
constexpr int64_t kDay = 86400;
// The first UTC midnight after kNow.
constexpr int64_t kMidnight = (kNow / kDay + 1) * kDay;

// gems are capped at 100 by the limits table; the badges are what the daily actions take.
inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "badges_x4": {"Key": "badges_x4"},
  "badges_x2": {"Key": "badges_x2"}
})";

// The lists in kSubscriptions refer to these rows by key, so a renamed row must be changed in both
// places.
inline const char* kRewards = R"({
  "vip_gems": {"key": "vip_gems", "Type": "gems", "Count": 50},
  "vip_gold": {"key": "vip_gold", "Type": "gold", "Count": 100},
  "daruv_gold": {"key": "daruv_gold", "Type": "gold", "Count": 2000},
  "auto_gems": {"key": "auto_gems", "Type": "gems", "Count": 5},
  "auto_gold": {"key": "auto_gold", "Type": "gold", "Count": 7}
})";

// The active lists are paid when the player claims, in the order written; the passive ones are
// paid by the daily reset. There are no lists for the two trial keys.
inline const char* kSubscriptions = R"({
  "activeVIPRewards": ["vip_gems", "vip_gold"],
  "passiveVIPRewards": ["auto_gems"],
  "activeDaruvRewards": ["daruv_gold"],
  "passiveDaruvRewards": ["auto_gold"]
})";

// Level 1 earns 60 soft and no hard an hour; level 10 earns 7 soft and 3 hard.
inline const char* kIdleRows = R"({
  "idle_1": {"key": "idle_1", "CampaignLevel": 1, "SoftHour": 60, "HardHour": 0, "SoftMax": 1, "HardMax": 1},
  "idle_10": {"key": "idle_10", "CampaignLevel": 10, "SoftHour": 7, "HardHour": 3}
})";

// The arguments of one delayed currency grant, copied so that a test can inspect them after the
// call has returned.
struct Grant {
    std::string Currency;
    int32_t Amount;
    Meta::Core::PlacementTokenPtr Token;
    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
};

// Records each delayed grant, then hands it to the reward manager it decorates.
struct RecordingRewards final : Meta::Managers::IRewardManager,
                                Meta::Core::ServiceLocation::IServiceLocation {
    // Writes into a list owned by the world, so the world has to outlive the recorder.
    explicit RecordingRewards(std::vector<Grant>& grants) : grants_(grants) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        // Asks for the instance below the wrapper. A normal lookup of this interface would lead
        // back to the decorator itself.
        inner_ = locator.GetInstanceUnwrapped<Meta::Managers::IRewardManager>();
    }
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                            Meta::Core::PlacementTokenPtr token,
                            const Meta::Economy::CurrencyChangeInfo& info) override {
        // Noted before forwarding, so a request is listed even if the inner manager throws. The
        // token is copied here because the next line still needs it.
        grants_.push_back({currency.Key(), amount, token, info.Category, info.ItemId});
        inner_->AddCurrencyDelayed(currency, amount, token, info);
    }
    // Battle pass points are forwarded without a note, so the grants list speaks for currencies
    // alone.
    void AddBattlePassPointsDelayed(const std::string& type, int32_t points,
                                    Meta::Core::PlacementTokenPtr token) override {
        inner_->AddBattlePassPointsDelayed(type, points, token);
    }

private:
    std::vector<Grant>& grants_;
    std::shared_ptr<Meta::Managers::IRewardManager> inner_;
};

// Shared world of the subscription tests. Passing other idle chest rows replaces the whole
// idleChest table and leaves the other tables alone.
struct World : EconomyTesting::Economy {
    explicit World(const std::string& idleRows = kIdleRows) : Economy(kCurrencies) {
        config.SetTable("rewardCurrency", kRewards);
        config.SetTable("subscriptions", kSubscriptions);
        // Gives the limit tests a low ceiling: with 100 gems already held, a further grant adds
        // nothing.
        config.SetTable("currencyLimits",
                        R"({"gems_limit": {"Key": "gems_limit", "Currency": "gems", "Limit": 100}})");
        config.SetTable("constants", R"({"IdleChestDurationHours": 8, "IdleChestVipDurationHours": 12})");
        config.SetTable("idleChest", idleRows);
        // The recorder is created through the factory and refers to the grants member, which
        // exists by the time the constructor body runs.
        locator.Wrap<Meta::Managers::IRewardManager>(
            std::function<std::shared_ptr<Meta::Managers::IRewardManager>()>(
                [this] { return std::make_shared<RecordingRewards>(grants); }));
        Meta::Dependencies::RegisterPlayer(locator);
        locator.Register<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<Meta::Managers::OfferService>();
        locator.Register<Meta::Managers::ICriteriaUIHelper>(
            std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        Meta::Dependencies::RegisterEventCriteriaProcessor<Meta::Managers::CriteriaCollectFromIdleChest,
                                                           Meta::Managers::EventPassiveReward>(locator);
    }

    Meta::Managers::VipService& Vip() { return *locator.GetInstance<Meta::Managers::VipService>(); }
    Meta::Managers::PassiveRewardManager& Idle() {
        return *locator.GetInstance<Meta::Managers::PassiveRewardManager>();
    }
    Meta::Managers::SaveData::Vip::VipServiceSaveData& VipData() {
        return Section<Meta::Managers::SaveData::Vip::VipServiceSaveData>();
    }
    // Returns a reference into the save section, so a test can read the time or set it directly.
    int64_t& LastClaimed() {
        return Section<Meta::Managers::SaveData::PassiveRewardManagerSaveData>().LastClaimedTime;
    }
    // Moves this clock alone; a test that also depends on the server clock has to set that one
    // itself.
    void At(int64_t timestamp) { clock->SetTimestamp(timestamp); }

    template <class E>
    std::vector<const E*> Events() const {
        // Keeps publishing order and matches the exact type, so events of derived types are left
        // out. That comparison is also what makes the static cast valid.
        std::vector<const E*> events;
        for (const auto& m : bus->messages) {
            if (m.Type == typeid(E))
                events.push_back(static_cast<const E*>(m.Event));
        }
        return events;
    }

    std::vector<Grant> grants;
};

}  // namespace SubscriptionTesting
