/*
 * Holds back the display of delayed grants: the Add methods record what is still to be shown, if
 * anything, and pass the full grant on to the wrapped manager. Callers look entries up by
 * placement and spend them with CompleteEachPiece, CompleteTransaction or ApplyByPlacement, which
 * all lead to Deliver. An entry's ChangeCount is the part not yet shown, and the entry leaves
 * delayedRewards_ when its transaction completes. Initialize must run before any grant, because
 * the locator and the inner manager are set there.
 */
#include "client/startup/modes/RewardManagerClient.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/modes/EventArenaPointsChangeFinish.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Managers {

using Meta::Managers::SaveData::Reward::RewardManagerSaveDataArenaRatingPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataBattlepassPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

namespace {

// Gives -1, 0 or 1, so Deliver can compare directions: -30 gives -1, 0 gives 0 and 7 gives 1.
int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

}  // namespace

// The conversion token is made once per manager, so repeated ConversionPlacement calls hand out
// the same one and entries filed under it can be found again.
RewardManagerClient::RewardManagerClient() : conversionPlacement_(std::make_shared<const Meta::Core::PlacementToken>()) {}
RewardManagerClient::~RewardManagerClient() = default;

void RewardManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer for lookups at the time of use, so the locator has to outlive this
    // manager.
    locator_ = &serviceLocator;
    inner_ = serviceLocator.GetInstanceUnwrapped<Meta::Managers::IRewardManager>();
    // Fails at startup rather than on the first grant, since the Add methods use inner_ without a
    // test.
    if (inner_ == nullptr) throw Ember::InvalidOperationException("RewardManagerClient wraps no reward manager");
}

std::shared_ptr<Meta::Managers::IPlayerWalletManager> RewardManagerClient::Wallet() const {
    return locator_->GetInstance<Meta::Managers::IPlayerWalletManager>();
}

void RewardManagerClient::InitializeSystem() {
    // The second phase is a separate interface, so a wrapped manager that does not implement it is
    // simply skipped.
    if (auto inner = std::dynamic_pointer_cast<Meta::Core::ServiceLocation::IServiceLocationInitialize>(inner_)) {
        inner->InitializeSystem();
    }
}

void RewardManagerClient::AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                                             Meta::Core::PlacementTokenPtr token,
                                             const Meta::Economy::CurrencyChangeInfo& info) {
    // A capped wallet shows only what fits under the cap.
    int32_t display = amount;
    if (currency.MaxValue() >= 1) {
        // The balance has to be read before the grant is forwarded below, or it would already
        // include the amount. With a cap of 100, 90 held and 25 granted, min(100, 115) - 90 shows
        // 10. With 120 held the result is -20 and no entry is made. The sum is taken in 64 bits so
        // that it cannot overflow int32_t.
        const int64_t have = Wallet()->Get(currency);
        display = static_cast<int32_t>(std::min<int64_t>(currency.MaxValue(), int64_t{amount} + have) - have);
    }
    // Nothing to show: an entry at or below zero would only lower what the wallet shows as pending.
    if (display >= 1) {
        delayedRewards_.push_back(
            std::make_shared<RewardManagerSaveDataCurrency>(&currency, currency.Key(), display, token, info));
    }
    // The meta manager gets the full amount, not the capped one, and so does the event. The token
    // is moved only here, after the entry has taken its copy.
    inner_->AddCurrencyDelayed(currency, amount, std::move(token), info);
    EventCurrencyChangedDelayed event(&currency, amount, info);
    ServiceBus::Instance().Publish(event);
}

void RewardManagerClient::AddBattlePassPointsDelayed(const std::string& battlepassType, int32_t points,
                                                     Meta::Core::PlacementTokenPtr token) {
    // Points have no cap here, so the entry holds them all. Zero or negative points make no entry
    // but are still forwarded.
    if (points >= 1) {
        auto reward = std::make_shared<RewardManagerSaveDataBattlepassPoints>(points, token);
        reward->BattlePassType = battlepassType;
        delayedRewards_.push_back(std::move(reward));
    }
    inner_->AddBattlePassPointsDelayed(battlepassType, points, std::move(token));
}

// Unlike the other two kinds, rating changes may be negative, so an entry is kept whatever the
// sign. Deliver and CompleteTransaction handle both directions.
void RewardManagerClient::AddArenaRatingPointsDelayed(int32_t count, Meta::Core::PlacementTokenPtr token) {
    delayedRewards_.push_back(std::make_shared<RewardManagerSaveDataArenaRatingPoints>(count, token));
    inner_->AddArenaRatingPointsDelayed(count, std::move(token));
}

// Replaces the contents of result. The entries are shared with the list, so pieces delivered later
// also show in what the caller holds.
void RewardManagerClient::GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                                            std::vector<std::shared_ptr<DelayedReward>>& result) {
    result.clear();
    for (const auto& reward : delayedRewards_) {
        if (reward->GetPlacement() == token) result.push_back(reward);
    }
}

// Compares addresses, not contents, so two grants of the same amount and placement stay distinct.
// The completing methods use it to ignore a reward that has already left the list.
bool RewardManagerClient::IsPending(const DelayedReward& reward) const {
    return std::any_of(delayedRewards_.begin(), delayedRewards_.end(),
                       [&reward](const auto& held) { return held.get() == &reward; });
}

void RewardManagerClient::Forget(const DelayedReward& reward) {
    std::erase_if(delayedRewards_, [&reward](const auto& held) { return held.get() == &reward; });
}

// Takes at most the remaining count off the entry and, for currency, tells the wallet's display.
// It does not remove the entry; that is left to CompleteTransaction.
void RewardManagerClient::Deliver(DelayedReward& reward, int32_t amount) {
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        // Clamped to what is left: with 10 remaining, a request for 4 leaves 6, and a following
        // request for 20 delivers only 6. A request below 1 changes nothing and sends no
        // notification.
        const int32_t piece = std::min(amount, currency->ChangeCount);
        if (piece < 1) return;
        // An entry may carry only its key; the config is then looked up once and kept for later
        // pieces.
        if (currency->CurrencyConfig == nullptr) {
            currency->CurrencyConfig =
                locator_->GetInstance<Model::Configs::IConfigManager>()->CurrencyTable()->Item(currency->CurrencyKey);
        }
        // The count goes down before the info is filled in, so IsCompleted becomes true on the
        // last piece only. The total stays that of the whole entry while the notification carries
        // the single piece.
        currency->ChangeCount -= piece;
        if (currency->CurrencyChangeInfo) {
            currency->CurrencyChangeInfo->IsCompleted = currency->ChangeCount < 1;
            currency->CurrencyChangeInfo->TransactionTotalAmount = currency->TotalChangeCount;
        }
        auto display = std::dynamic_pointer_cast<ICurrencyDisplayNotify>(Wallet());
        // A wallet without the display interface gets no notification, but the piece still counts
        // as delivered.
        if (display != nullptr) display->NotifyCurrencyChanged(*currency->CurrencyConfig, piece, currency->CurrencyChangeInfo);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        const int32_t piece = std::min(amount, points->ChangeCount);
        if (piece > 0) points->ChangeCount -= piece;
    } else if (auto* rating = dynamic_cast<RewardManagerSaveDataArenaRatingPoints*>(&reward)) {
        // Zero has a sign of its own, so a zero amount against a non-zero count throws as well.
        if (Sign(amount) != Sign(rating->ChangeCount)) {
            throw Ember::ArgumentException(Ember::Format(
                "Delayed reward amount {0} should be of the same sign with total count {1}", amount, rating->ChangeCount));
        }
        // Clamps toward zero on either side: a count of -30 with amount -50 takes max(-30, -50) =
        // -30 and ends at 0, never crossing to positive.
        rating->ChangeCount -= rating->ChangeCount < 0 ? std::max(rating->ChangeCount, amount)
                                                       : std::min(rating->ChangeCount, amount);
    }
}

void RewardManagerClient::CompleteEachPiece(DelayedReward& reward, int32_t amount) {
    if (!IsPending(reward)) return;
    Deliver(reward, amount);
    // The last piece goes through CompleteTransaction too, so removal and the arena finish event
    // happen in one place. Nothing is left to deliver by then, so a currency entry is not notified
    // twice.
    if (reward.IsCompleted()) CompleteTransaction(reward);
}

void RewardManagerClient::CompleteTransaction(DelayedReward& reward) {
    // Makes a second completion of the same reward do nothing, so the arena finish event is not
    // repeated for it.
    if (!IsPending(reward)) return;
    // Held while it leaves the list.
    std::shared_ptr<DelayedReward> keep;
    for (const auto& held : delayedRewards_) {
        if (held.get() == &reward) keep = held;
    }
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        Deliver(reward, currency->ChangeCount);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        Deliver(reward, points->ChangeCount);
    } else if (auto* rating = dynamic_cast<RewardManagerSaveDataArenaRatingPoints*>(&reward)) {
        // The count is already zero when the last piece came through CompleteEachPiece; the finish
        // event is still due then.
        if (rating->ChangeCount != 0) Deliver(reward, rating->ChangeCount);
        locator_->GetInstance<Meta::Core::Bus::IBusPublisher>()->Publish(Meta::BusEvents::EventArenaPointsChangeFinish{});
    }
    Forget(reward);
}

void RewardManagerClient::ApplyByPlacement(const Meta::Core::PlacementTokenPtr& token) {
    // Runs from the back because each completion erases its entry, which shifts only the entries
    // behind it.
    for (auto i = delayedRewards_.size(); i-- > 0;) {
        // One completion can remove more than one entry if it leads to others being completed, so
        // the index is checked against the current size.
        if (i >= delayedRewards_.size()) continue;
        // A copy of the pointer, as a reference into the vector would not survive the erase.
        auto reward = delayedRewards_[i];
        if (reward->GetPlacement() == token) CompleteTransaction(*reward);
    }
}

}  // namespace Client::Managers
