/*
 * Adds the player's current state to analytics payloads. Enhance reads most fields afresh through
 * IFullPayloadState, but takes the rating and the army bonuses from members. InitializeAsync fills
 * those members and then subscribes to the two bus events that keep them current. The state
 * implementation at the end answers from services in the locator and from reader functions
 * supplied by the caller.
 */
#include "client/features/analytics/FullPayloadEnhancer.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/ConfigPathStorage.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/net/AuthInfoManager.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/VipService.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/LevelService.h"
#include "services/IServiceLocator.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

IFullPayloadState::~IFullPayloadState() = default;

// The state must not be null: it is dereferenced without a test wherever it is used.
FullPayloadEnhancer::FullPayloadEnhancer(std::shared_ptr<IFullPayloadState> state) : state_(std::move(state)) {}

// Without a finished InitializeAsync there is nothing to take off the bus. Otherwise both handlers
// must go, since the bus holds a plain this pointer.
FullPayloadEnhancer::~FullPayloadEnhancer() {
    if (!subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventPlayerRatingChanged>(this, &FullPayloadEnhancer::OnPlayerRatingChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroCollectionRewardClaimed>(this,
                                                                      &FullPayloadEnhancer::OnHeroCollectionRewardClaimed);
}

// Loads both values before subscribing, so an event can replace a loaded value but the first load
// can never overwrite a newer one from an event. The object must stay alive until the task ends,
// as its members are used after the wait.
Tasks::Task<void> FullPayloadEnhancer::InitializeAsync() {
    co_await RefreshPlayerRating();
    RefreshPlayerArmyBonus();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventPlayerRatingChanged>(this, &FullPayloadEnhancer::OnPlayerRatingChanged);
    bus.Subscribe<Meta::Managers::EventHeroCollectionRewardClaimed>(this,
                                                                    &FullPayloadEnhancer::OnHeroCollectionRewardClaimed);
    // Set last, so an exception while the bonuses load leaves it false and the destructor
    // unsubscribes nothing.
    subscribed_ = true;
}

// A failed request is logged and goes no further. The previous rating stays, and InitializeAsync
// carries on to the bonuses and subscriptions.
Tasks::Task<void> FullPayloadEnhancer::RefreshPlayerRating() {
    try {
        currentPlayerRating_ = co_await state_->RequestPlayerRating();
    } catch (...) {
        LogManager::GetLogger("FullPayloadEnhancer")
            ->Error(Ember::Format("FullPayloadEnhancer.RefreshPlayerRating exception: {0}",
                                  Ember::ExceptionText(std::current_exception())));
    }
}

void FullPayloadEnhancer::RefreshPlayerArmyBonus() { currenPlayerBonuses_ = state_->GetBonusAll(); }

// The event carries the new rating itself, so no further request is needed.
void FullPayloadEnhancer::OnPlayerRatingChanged(const EventPlayerRatingChanged& event) {
    currentPlayerRating_ = event.CurrentPlayerRating();
}

// The event's content is not used; the claim just prompts a full reread of the bonuses.
void FullPayloadEnhancer::OnHeroCollectionRewardClaimed(const Meta::Managers::EventHeroCollectionRewardClaimed&) {
    RefreshPlayerArmyBonus();
}

// Runs synchronously for a payload, which is why the rating, available only through a task, has to
// come from a member. With the locator state, a service that is not registered makes this throw
// partway, with the earlier fields already set.
void FullPayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    PayloadEnhancer::Enhance(payload);
    auto& state = *state_;
    payload.Set("current_campaign_level", state.CurrentCampaignLevel());
    payload.Set("is_premium", state.IsPremium());
    payload.Set("battle_pass_level", state.BattlePassLevel());
    payload.Set("is_arena_premium", state.IsArenaPremium());
    payload.Set("arena_battle_pass_level", state.ArenaBattlePassLevel());
    // Zero means no power is known, so the key is left out instead of reporting 0; a cached 1500
    // is sent as it is. The total below follows the same rule.
    if (const int32_t power = state.CachedPower(); power > 0) payload.Set("user_power", power);
    if (const int32_t total = state.CachedTotalPower(); total > 0) payload.Set("total_user_power", total);
    payload.Set("payer", state.IsPayer());
    payload.Set("hard_balance", state.Balance(FullPayloadCurrency::Hard));
    payload.Set("soft_balance", state.Balance(FullPayloadCurrency::Soft));
    payload.Set("crown_currency", state.Balance(FullPayloadCurrency::HuntMedal));
    payload.Set("badgesX2_balance", state.Balance(FullPayloadCurrency::BadgesX2));
    payload.Set("badgesX4_balance", state.Balance(FullPayloadCurrency::BadgesX4));
    // The analytics side knows this key with its trailing space.
    payload.Set("autobattle_balance ", state.Balance(FullPayloadCurrency::AutoBattle));
    payload.Set("key_currency", state.Balance(FullPayloadCurrency::LibraryCurrency));
    payload.Set("book_currency", state.Balance(FullPayloadCurrency::TalentCurrency));
    payload.Set("vip_status", state.IsVip());
    payload.Set("daruv_status", state.IsDaruv());
    payload.Set("userId", state.UserId());
    payload.Set("configs_folder", state.ConfigsFolder());
    // This and the bonuses are the values last loaded or received, not fresh reads.
    payload.Set("rating", currentPlayerRating_);
    payload.Set("permanent_bonus_squad", currenPlayerBonuses_.ToAnalyticsString());
}

namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// Looks services up on each call instead of keeping them, so it can be created before they are
// registered. The locator is held by reference and must outlive this object.
class LocatorFullPayloadState final : public IFullPayloadState {
public:
    LocatorFullPayloadState(IServiceLocator& locator, LocatorFullPayloadReaders readers)
        : locator_(locator), readers_(std::move(readers)) {}
    ~LocatorFullPayloadState() override;

    int32_t CurrentCampaignLevel() override { return Get<Meta::Managers::LevelService>().CurrentLevel(); }
    bool IsPremium() override { return Get<Meta::Managers::BattlePassManager>().IsUpgraded(); }
    int32_t BattlePassLevel() override { return Get<Meta::Managers::BattlePassManager>().GetCurrentLevel(); }
    bool IsArenaPremium() override { return Get<Meta::Managers::BattlePassArenaManager>().IsUpgraded(); }
    int32_t ArenaBattlePassLevel() override { return Get<Meta::Managers::BattlePassArenaManager>().GetCurrentLevel(); }
    // The reader is optional. Without one the result is 0, which Enhance takes as a reason to omit
    // the field.
    int32_t CachedPower() override { return readers_.CachedPower ? readers_.CachedPower() : 0; }
    int32_t CachedTotalPower() override { return readers_.CachedTotalPower ? readers_.CachedTotalPower() : 0; }
    bool IsPayer() override { return Get<Meta::Managers::PlayerManager>().IsPayer(); }
    // Maps the enum to a config row through the alias, then asks the wallet. A new enum value
    // needs its own case here; without one config stays null and the balance is reported as 0.
    int32_t Balance(FullPayloadCurrency currency) override {
        const auto& alias = Get<Meta::Managers::CurrencyAlias>();
        Model::Configs::CurrencyConfig* config = nullptr;
        switch (currency) {
            case FullPayloadCurrency::Hard: config = alias.Hard(); break;
            case FullPayloadCurrency::Soft: config = alias.Soft(); break;
            case FullPayloadCurrency::HuntMedal: config = alias.HuntMedal(); break;
            case FullPayloadCurrency::BadgesX2: config = alias.BadgesX2(); break;
            case FullPayloadCurrency::BadgesX4: config = alias.BadgesX4(); break;
            case FullPayloadCurrency::AutoBattle: config = alias.AutoBattle(); break;
            case FullPayloadCurrency::LibraryCurrency: config = alias.LibraryCurrency(); break;
            case FullPayloadCurrency::TalentCurrency: config = alias.TalentCurrency(); break;
        }
        if (config == nullptr) return 0;
        return Get<Meta::Managers::IPlayerWalletManager>().Get(*config);
    }
    // Judged at the time CloudTimeManager gives, so the answer can change between two payloads
    // without any event.
    bool IsVip() override {
        return Get<Meta::Managers::VipService>().IsSubscription(Get<CloudTimeManager>().Timestamp());
    }
    bool IsDaruv() override {
        return Get<Meta::Managers::VipService>().IsDaruvSubscription(Get<CloudTimeManager>().Timestamp());
    }
    std::string UserId() override { return Get<Net::AuthInfoManager>().UserId(); }
    std::string ConfigsFolder() override { return Get<ConfigPathStorage>().ConfigSubfolder(); }
    Tasks::Task<int32_t> RequestPlayerRating() override {
        // Thrown before any task exists, yet still inside the try block of RefreshPlayerRating, so
        // a missing reader ends as a log entry.
        if (!readers_.PlayerRating) throw Ember::InvalidOperationException("No arena player rating is registered");
        return readers_.PlayerRating();
    }
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override {
        return Get<Meta::Managers::HeroCollectionService>().GetBonusAll();
    }

private:
    // The local shared pointer is released on return, so the reference is valid only while another
    // owner, such as the locator, holds the service. Use it within the call and do not store it.
    template <class T>
    T& Get() {
        const auto service = locator_.GetInstance<T>();
        if (!service) throw Ember::InvalidOperationException("A service the full analytics payload reads is not registered");
        return *service;
    }

    IServiceLocator& locator_;
    LocatorFullPayloadReaders readers_;
};

LocatorFullPayloadState::~LocatorFullPayloadState() = default;

}  // namespace

// The one way to obtain the class above, which is local to this source; callers see just the
// interface.
std::shared_ptr<IFullPayloadState> MakeLocatorFullPayloadState(IServiceLocator& locator,
                                                               LocatorFullPayloadReaders readers) {
    return std::make_shared<LocatorFullPayloadState>(locator, std::move(readers));
}

}  // namespace Client
