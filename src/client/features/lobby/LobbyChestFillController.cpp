/*
 * Picks one stage of coin objects from a fill value and keeps just that stage active. OnCreate
 * sorts the stages, Start hides them all and shows the first match, and Update repeats the choice
 * on the frames FrameCountHelper lets through. The index of the shown stage is the state they
 * share, so objects are touched only when the stage changes.
 */
#include "client/features/lobby/LobbyChestFillController.h"

#include <algorithm>

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/util/format/TimeUtils.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/PassiveRewardManager.h"
#include "platform/Engine.h"

namespace Client {

LobbyChestFillController::LobbyChestFillController() : Platform::Component(Platform::ComponentUpdates::Update) {}
LobbyChestFillController::~LobbyChestFillController() = default;

void LobbyChestFillController::OnCreate() {
    // TrySwitchFilling takes the first threshold the fill reaches, so the highest must come first.
    // Among equal thresholds the one listed first wins, as the sort is stable.
    std::stable_sort(coinsFilling_.begin(), coinsFilling_.end(),
                     [](const LobbyChestFilling& a, const LobbyChestFilling& b) { return a.FromPercents > b.FromPercents; });
}

void LobbyChestFillController::Start() {
    // TrySwitchFilling hides only the stage it showed itself, so objects left active in the scene
    // have to be turned off here first.
    TurnOffAllObjects();
    TrySwitchFilling(CurrentFill());
}

void LobbyChestFillController::Update() {
    if (FrameCountHelper::IsFrame30()) TrySwitchFilling(CurrentFill());
}

float LobbyChestFillController::CurrentFill() {
    // A source that was set replaces the services entirely; none of them is looked up then.
    if (fillSource_) return fillSource_();
    auto& locator = ServiceLocator::Instance();
    if (passiveRewards_ == nullptr) passiveRewards_ = locator.GetInstance<Meta::Managers::PassiveRewardManager>();
    // Looked up on first use.
    if (currencyAlias_ == nullptr) currencyAlias_ = locator.GetInstance<Meta::Managers::CurrencyAlias>();
    const auto* soft = currencyAlias_ != nullptr ? currencyAlias_->Soft() : nullptr;
    // Without a soft currency the chest counts as empty.
    if (soft == nullptr) return 0.0f;
    // The server clock with the player's offset.
    const int64_t now = locator.GetInstance<CloudTimeManager>()->Timestamp();
    return passiveRewards_->GetPercentsFill(*soft, now);
}

void LobbyChestFillController::TrySwitchFilling(float fill) {
    for (size_t i = 0; i < coinsFilling_.size(); ++i) {
        // With stages at 0.6, 0.3 and 0, a fill of 0.5 skips the first and shows index 1.
        if (coinsFilling_[i].FromPercents > fill) continue;
        const auto index = static_cast<int32_t>(i);
        if (index == currentIndex_) return;
        // Hiding comes before showing, so an object listed in both stages ends up active.
        if (currentIndex_ >= 0) Show(coinsFilling_[static_cast<size_t>(currentIndex_)], false);
        Show(coinsFilling_[i], true);
        currentIndex_ = index;
        return;
    }
}

void LobbyChestFillController::TurnOffAllObjects() {
    for (const auto& filling : coinsFilling_) Show(filling, false);
}

void LobbyChestFillController::Show(const LobbyChestFilling& filling, bool visible) {
    const auto engine = Platform::Engine::Current();
    for (const auto& handle : filling.Objects) {
        if (auto* node = handle.Get()) engine->SetActive(*node, visible);
    }
}

const Platform::SerializedMembers<LobbyChestFilling>& LobbyChestFilling::Serialized() {
    using M = Platform::SerializedMembers<LobbyChestFilling>;
    static const M members{M::Member<&LobbyChestFilling::FromPercents>("FromPercents"),
                           M::Member<&LobbyChestFilling::Objects>("Objects")};
    return members;
}

const Platform::SerializedMembers<LobbyChestFillController>& LobbyChestFillController::Serialized() {
    using M = Platform::SerializedMembers<LobbyChestFillController>;
    static const M members{M::Member<&LobbyChestFillController::coinsFilling_>("_coinsFilling")};
    return members;
}

}  // namespace Client
