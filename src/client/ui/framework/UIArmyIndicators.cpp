/*
 * Keeps three army indicators in step with the squads: a power caption with a tooltip, a merge
 * sign and an inventory count. The power, merge and count components share one pattern: Activate
 * draws the current state, Subscribe registers for squad events on the service bus, and each event
 * leads to the same Refresh. Refresh reads the state from a service and ignores the event's
 * contents. The power component passes its number on to a separate view, which also ties the
 * button to the tooltip.
 */
#include "client/ui/framework/UIArmyIndicators.h"

#include <string>

#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/format/NumFormatExtensions.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "platform/ui/Label.h"

namespace Client {

using namespace Meta::Managers;

UIArmyPowerInfoView::UIArmyPowerInfoView() = default;
UIArmyPowerInfoView::~UIArmyPowerInfoView() = default;

// Replaces the serialized references from code, then tries the wiring at once, because an earlier
// Initialize may have found no button or tooltip.
void UIArmyPowerInfoView::SetParts(const std::shared_ptr<Platform::Label>& captionArmyPower,
                                   const std::shared_ptr<UIButton>& button,
                                   const std::shared_ptr<UISimplePopup>& tooltip) {
    captionArmyPower_ = captionArmyPower;
    button_ = button;
    tooltip_ = tooltip;
    Initialize();
}

void UIArmyPowerInfoView::Initialize() {
    // Initialize can run more than once, through the base class and through SetParts. The flag
    // keeps a second click handler from being added; it is set only after both parts are found, so
    // an incomplete first attempt can be repeated.
    if (wired_) return;
    auto button = button_.lock();
    auto tooltip = tooltip_.lock();
    if (!button || !tooltip) return;
    wired_ = true;
    // The button's event holds this lambda, so a weak pointer is captured to keep the button from
    // prolonging the tooltip's life. A click after the tooltip is gone does nothing.
    std::weak_ptr<UISimplePopup> weakTooltip = tooltip;
    button->OnClick.Subscribe([weakTooltip] {
        if (auto shown = weakTooltip.lock()) shown->SetVisibility(true);
    });
    // A tap on the open button is not a tap outside the tooltip.
    tooltip->SetOpenButton(button);
}

void UIArmyPowerInfoView::SetContent(int32_t power) {
    if (auto caption = captionArmyPower_.lock()) caption->SetText(NumFormatExtensions::ToStringLeadingSpaces(power));
}

const Platform::SerializedMembers<UIArmyPowerInfoView>& UIArmyPowerInfoView::Serialized() {
    using M = Platform::SerializedMembers<UIArmyPowerInfoView>;
    static const M members{M::Member<&UIArmyPowerInfoView::captionArmyPower_>("_captionArmyPower"),
                           M::Member<&UIArmyPowerInfoView::button_>("_button"),
                           M::Member<&UIArmyPowerInfoView::tooltip_>("_tooltip")};
    return members;
}

UIArmyPowerInfo::UIArmyPowerInfo() = default;
// The bus was given this object's address, so the registration has to end before the object does.
// If Unsubscribe already ran, the flag makes this call a no-op.
UIArmyPowerInfo::~UIArmyPowerInfo() { Unsubscribe(); }

// Draws once without waiting for an event, since changes made while unsubscribed were not heard.
void UIArmyPowerInfo::Activate() { Refresh(); }

void UIArmyPowerInfo::Subscribe() {
    // Guards against a double registration, which could make one event refresh twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventSquadUpgraded>(this, &UIArmyPowerInfo::OnUpgraded);
    bus.Subscribe<EventSquadUpgradedMergeAll>(this, &UIArmyPowerInfo::OnUpgradedMergeAll);
    bus.Subscribe<EventSquadsChangedBattlefield>(this, &UIArmyPowerInfo::OnBattlefield);
    bus.Subscribe<EventSquadsChangedInventory>(this, &UIArmyPowerInfo::OnInventory);
}

void UIArmyPowerInfo::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    // This list must mirror the one in Subscribe: an event type added there and forgotten here
    // would leave the bus with a handler on a dead object.
    bus.Unsubscribe<EventSquadUpgraded>(this, &UIArmyPowerInfo::OnUpgraded);
    bus.Unsubscribe<EventSquadUpgradedMergeAll>(this, &UIArmyPowerInfo::OnUpgradedMergeAll);
    bus.Unsubscribe<EventSquadsChangedBattlefield>(this, &UIArmyPowerInfo::OnBattlefield);
    bus.Unsubscribe<EventSquadsChangedInventory>(this, &UIArmyPowerInfo::OnInventory);
}

void UIArmyPowerInfo::Refresh() {
    auto view = view_.lock();
    if (!view) return;
    // Reads the cached power and computes nothing here, so the caption is only as fresh as the
    // cache at the moment of the event. The cache service must be registered by then; its pointer
    // is used unchecked.
    view->SetContent(ServiceLocator::Instance().GetInstance<IArmyPowerCache>()->GetCachedPower());
}

void UIArmyPowerInfo::OnUpgraded(const EventSquadUpgraded&) { Refresh(); }
void UIArmyPowerInfo::OnUpgradedMergeAll(const EventSquadUpgradedMergeAll&) { Refresh(); }
void UIArmyPowerInfo::OnBattlefield(const EventSquadsChangedBattlefield&) { Refresh(); }
void UIArmyPowerInfo::OnInventory(const EventSquadsChangedInventory&) { Refresh(); }

const Platform::SerializedMembers<UIArmyPowerInfo>& UIArmyPowerInfo::Serialized() {
    using M = Platform::SerializedMembers<UIArmyPowerInfo>;
    static const M members{M::Member<&UIArmyPowerInfo::view_>("_view")};
    return members;
}

UIHighlightCanMerge::UIHighlightCanMerge() = default;
UIHighlightCanMerge::~UIHighlightCanMerge() { Unsubscribe(); }

// Fetches the service up front; Refresh does the same if it runs with none in hand.
void UIHighlightCanMerge::Initialize() {
    mergeService_ = ServiceLocator::Instance().GetInstance<MergeService>();
}

void UIHighlightCanMerge::Activate() { Refresh(); }

void UIHighlightCanMerge::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    // Battlefield changes are not subscribed to here, unlike in the power indicator; the sign is
    // redrawn on upgrades, merge-all and inventory changes.
    bus.Subscribe<EventSquadUpgraded>(this, &UIHighlightCanMerge::OnUpgraded);
    bus.Subscribe<EventSquadUpgradedMergeAll>(this, &UIHighlightCanMerge::OnUpgradedMergeAll);
    bus.Subscribe<EventSquadsChangedInventory>(this, &UIHighlightCanMerge::OnInventory);
}

void UIHighlightCanMerge::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventSquadUpgraded>(this, &UIHighlightCanMerge::OnUpgraded);
    bus.Unsubscribe<EventSquadUpgradedMergeAll>(this, &UIHighlightCanMerge::OnUpgradedMergeAll);
    bus.Unsubscribe<EventSquadsChangedInventory>(this, &UIHighlightCanMerge::OnInventory);
}

void UIHighlightCanMerge::Refresh() {
    if (!mergeService_) mergeService_ = ServiceLocator::Instance().GetInstance<MergeService>();
    // The sign follows the service's answer both ways, so it is also hidden again once no merge is
    // left.
    NodeActivation::SetActive(mergeArmySign_, mergeService_->IsMergeAvailable());
}

void UIHighlightCanMerge::OnUpgraded(const EventSquadUpgraded&) { Refresh(); }
void UIHighlightCanMerge::OnUpgradedMergeAll(const EventSquadUpgradedMergeAll&) { Refresh(); }
void UIHighlightCanMerge::OnInventory(const EventSquadsChangedInventory&) { Refresh(); }

const Platform::SerializedMembers<UIHighlightCanMerge>& UIHighlightCanMerge::Serialized() {
    using M = Platform::SerializedMembers<UIHighlightCanMerge>;
    static const M members{M::Member<&UIHighlightCanMerge::mergeArmySign_>("_mergeArmySign")};
    return members;
}

UIInventoryArmyCount::UIInventoryArmyCount() = default;
UIInventoryArmyCount::~UIInventoryArmyCount() { Unsubscribe(); }

void UIInventoryArmyCount::Activate() { Refresh(); }

void UIInventoryArmyCount::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // The count depends on the inventory list alone, so this one event is enough as long as
    // upgrades that alter the inventory raise it too.
    ServiceBus::Instance().Subscribe<EventSquadsChangedInventory>(this, &UIInventoryArmyCount::OnInventory);
}

void UIInventoryArmyCount::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventSquadsChangedInventory>(this, &UIInventoryArmyCount::OnInventory);
}

void UIInventoryArmyCount::Refresh() {
    auto caption = captionArmyCount_.lock();
    // With no caption to write to, the squads manager is not even looked up.
    if (!caption) return;
    const auto squads = ServiceLocator::Instance().GetInstance<PlayerSquadsManager>();
    // The number is the size of the inventory list, so an empty inventory shows 0. Squads are
    // counted one by one, whatever their level.
    caption->SetText(std::to_string(squads->InventorySquads().size()));
}

void UIInventoryArmyCount::OnInventory(const EventSquadsChangedInventory&) { Refresh(); }

const Platform::SerializedMembers<UIInventoryArmyCount>& UIInventoryArmyCount::Serialized() {
    using M = Platform::SerializedMembers<UIInventoryArmyCount>;
    static const M members{M::Member<&UIInventoryArmyCount::captionArmyCount_>("_captionArmyCount")};
    return members;
}

}  // namespace Client
