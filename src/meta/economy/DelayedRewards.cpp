/*
 * Pays out delayed rewards, whole or in pieces. Both entry points find the entry's concrete type
 * by dynamic_cast and pass it to the helper for that kind; an entry of another type is left alone
 * without an error. ChangeCount is what the entry still owes: each helper cuts the piece to it and
 * then takes the piece off, so repeated calls can't pay more than was owed.
 */
#include "meta/economy/DelayedRewards.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/EventArenaPointsChangeFinish.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers::DelayedRewards {

using namespace SaveData::Reward;

namespace {

void CompleteCurrency(RewardManagerSaveDataCurrency& entry, Core::ServiceLocation::IServiceLocator& locator,
                      int32_t amount) {
    // With 30 owed, a request for 50 pays 30; the next call gets a piece of 0 and returns without
    // touching the wallet.
    const int32_t piece = std::min(entry.ChangeCount, amount);
    if (piece <= 0) return;
    // An entry may hold just its key; the row is looked up at the first payment and kept for later
    // pieces.
    if (entry.CurrencyConfig == nullptr) {
        entry.CurrencyConfig =
            Detail::Require<Model::Configs::IConfigManager>(locator)->CurrencyTable()->Item(entry.CurrencyKey);
    }
    // Lowered first, because IsCompleted is worked out from the remainder: 100 owed and paid as 40
    // and 60 reports false, then true.
    entry.ChangeCount -= piece;
    if (entry.CurrencyChangeInfo) {
        entry.CurrencyChangeInfo->IsCompleted = entry.ChangeCount < 1;
        entry.CurrencyChangeInfo->TransactionTotalAmount = entry.TotalChangeCount;
    }
    Detail::Require<IPlayerWalletManager>(locator)->Add(
        *entry.CurrencyConfig, piece, entry.CurrencyChangeInfo ? &*entry.CurrencyChangeInfo : nullptr);
}

void CompletePoints(RewardManagerSaveDataBattlepassPoints& entry, Core::ServiceLocation::IServiceLocator& locator,
                    int32_t amount) {
    const int32_t piece = std::min(entry.ChangeCount, amount);
    if (piece <= 0) return;
    entry.ChangeCount -= piece;
    Detail::Require<BattlePassManager>(locator)->AddExperience(piece);
}

// Only lowers the count; no rating is changed here.
void CompleteArena(RewardManagerSaveDataArenaRatingPoints& entry, int32_t amount) {
    // Both must be negative, both positive or both zero. With -20 left an amount of 5 throws, and
    // with 0 left so does any other amount, where the other helpers just return.
    if ((amount < 0) != (entry.ChangeCount < 0) || (amount > 0) != (entry.ChangeCount > 0)) {
        throw Ember::ArgumentException(Ember::Format(
            "Delayed reward amount {0} should be of the same sign with total count {1}", amount, entry.ChangeCount));
    }
    // A loss needs max to pick the value nearer zero: with -20 left, -30 is cut to -20, while -5
    // stays and leaves -15.
    const int32_t piece = entry.ChangeCount < 0 ? std::max(entry.ChangeCount, amount) : std::min(entry.ChangeCount, amount);
    entry.ChangeCount -= piece;
}

}  // namespace

// Publishes no event for an arena entry, even when the piece brings its count to 0.
void CompleteEachPiece(IDelayedReward& reward, Core::ServiceLocation::IServiceLocator& locator, int32_t amount) {
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        CompleteCurrency(*currency, locator, amount);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        CompletePoints(*points, locator, amount);
    } else if (auto* arena = dynamic_cast<RewardManagerSaveDataArenaRatingPoints*>(&reward)) {
        CompleteArena(*arena, amount);
    }
}

// Passes the entry's own count as the amount, so whatever earlier pieces left is paid in one go
// and the arena sign test can't fail.
void CompleteTransaction(IDelayedReward& reward, Core::ServiceLocation::IServiceLocator& locator) {
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) {
        CompleteCurrency(*currency, locator, currency->ChangeCount);
    } else if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) {
        CompletePoints(*points, locator, points->ChangeCount);
    } else if (auto* arena = dynamic_cast<RewardManagerSaveDataArenaRatingPoints*>(&reward)) {
        CompleteArena(*arena, arena->ChangeCount);
        // Also published when the count was already 0, as CompleteArena accepts 0 against 0.
        Detail::Require<Core::Bus::IBusPublisher>(locator)->Publish(BusEvents::EventArenaPointsChangeFinish());
    }
}

}  // namespace Meta::Managers::DelayedRewards
