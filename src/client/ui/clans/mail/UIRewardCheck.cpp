/*
 * Draws the reward cells of a letter. SetRewardsOnRoot walks up to four reward maps, looks each
 * key up in its config table, takes a cell from the caller's pool, sets its check mark and passes
 * the config row or its references to the cell's reward view. Cells are only taken here and never
 * given back, so the caller must release the pool before it fills the same root again.
 */
#include "client/ui/clans/mail/UIRewardCheck.h"

#include <climits>

#include "base/Exceptions.h"
#include "client/ui/clans/mail/MailTables.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Label.h"

namespace Client {

UIRewardCheck::UIRewardCheck() = default;
UIRewardCheck::~UIRewardCheck() = default;

void UIRewardCheck::SetCheck(bool isCheck) { NodeActivation::SetActive(check_, isCheck); }

// Reads the mark's own active state, so hiding a parent doesn't change the answer. A cell with no
// mark node counts as unchecked.
bool UIRewardCheck::IsChecked() const {
    const auto* node = check_.Get();
    return node != nullptr && node->ActiveSelf();
}

void UIRewardCheck::SetAmount(int64_t value) {
    for (const auto* part : {&currencyAmount_, &chestAmount_}) {
        auto label = part->lock();
        // Unlike IsChecked, this looks at the whole hierarchy: a label under a hidden parent is
        // passed over. With the currency label hidden and the chest label showing, the chest label
        // gets the number; with neither showing, nothing is written.
        if (label == nullptr || label->Node() == nullptr || !label->Node()->ActiveInHierarchy()) continue;
        label->SetText(NumFormatExtensions::ToStringLeadingSpaces(value));
        return;
    }
}

const Platform::SerializedMembers<UIRewardCheck>& UIRewardCheck::Serialized() {
    using T = UIRewardCheck;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"), M::Member<&T::check_>("_check"),
                           M::Member<&T::currencyAmount_>("_currencyAmount"),
                           M::Member<&T::chestAmount_>("_chestAmount")};
    return members;
}

std::shared_ptr<UIRewardCheck> UIPopupMailMessageRewardsHelper::Take(UIRewardCheckPool& pool) {
    auto cell = pool.Get();
    if (auto* node = cell ? cell->Node() : nullptr) {
        // A reused cell may still sit at its former place among its siblings. The largest index
        // moves it to the end, so the order on screen follows the order of the Take calls. Without
        // an engine the cell is returned unmoved.
        if (auto engine = Platform::Engine::Current()) engine->SetSiblingIndex(*node, INT32_MAX);
    }
    return cell;
}

void UIPopupMailMessageRewardsHelper::SetRewardsOnRoot(UIRewardCheckPool& pool, bool isClaimed,
                                                       const Meta::Modes::MailRewardMap* rewardCurrency,
                                                       const Meta::Modes::MailRewardMap* rewardSquad,
                                                       const Meta::Modes::MailRewardMap* rewardHero,
                                                       const Meta::Modes::MailRewardMap* rewardChest) {
    using namespace Model::Configs;
    const auto configs = MailTables::Configs();
    // Sets the mark on every cell taken, because a pooled cell may still carry the state of its
    // last use.
    const auto cell = [&pool, isClaimed] {
        auto view = Take(pool);
        view->SetCheck(isClaimed);
        return view;
    };
    if (rewardCurrency != nullptr) {
        for (const auto& [key, amount] : *rewardCurrency) {
            // Tested before the lookup, so a currency with an amount of 0 or less takes no cell
            // and can't raise the unknown key error.
            if (amount < 1) continue;
            const auto* currency = MailTables::Find<CurrencyConfig>(configs ? configs->CurrencyTable() : nullptr, key);
            // The key is resolved before a cell is taken, so a failure leaves no blank cell
            // behind. Cells filled before the failing key stay laid out, though; the same holds
            // for the other three maps.
            if (currency == nullptr) throw Ember::ArgumentException("Unknown currency: " + key);
            if (auto reward = cell()->Reward()) reward->SetContentCurrency(currency, amount);
        }
    }
    if (rewardSquad != nullptr) {
        for (const auto& [key, count] : *rewardSquad) {
            const auto* level =
                MailTables::Find<TroopsLevelConfig>(configs ? configs->TroopsLevelTable() : nullptr, key);
            if (level == nullptr) throw Ember::ArgumentException("Unknown troops level: " + key);
            // The key names a troop level row, not a troop: both the troop and its level are read
            // from that row.
            if (auto reward = cell()->Reward()) reward->SetContentSquad(level->TroopIdRef(), level->Level(), count);
        }
    }
    if (rewardHero != nullptr) {
        for (const auto& [key, count] : *rewardHero) {
            const auto* hero = MailTables::Find<HeroConfig>(configs ? configs->HeroTable() : nullptr, key);
            if (hero == nullptr) throw Ember::ArgumentException("Unknown hero: " + key);
            // Heroes share the squad view. Their map gives only a count, so the level passed is
            // always 1.
            if (auto reward = cell()->Reward()) reward->SetContentSquad(hero, 1, count);
        }
    }
    if (rewardChest != nullptr) {
        for (const auto& [key, count] : *rewardChest) {
            const auto* chest =
                MailTables::Find<RewardChestConfig>(configs ? configs->RewardChestTable() : nullptr, key);
            if (chest == nullptr) throw Ember::ArgumentException("Unknown reward chest: " + key);
            if (auto reward = cell()->Reward()) reward->SetContentChest(chest->ResourceIdRef(), count);
        }
    }
}

}  // namespace Client
