/*
 * Declares the power view, the component that feeds it, and the merge and count components, all
 * built on UIBase. The base class drives them through the overridden Initialize, Activate,
 * Subscribe and Unsubscribe hooks; the private Refresh methods do the drawing. Labels, buttons and
 * views are held weakly and nodes by handle, so an indicator doesn't keep the scene parts it
 * writes to alive. The parts come from serialized members or from the setters.
 */
#pragma once
// Three small army indicators of the lobby and the battle set-up: the placed army's power with
// its tooltip, the sign that two squads can merge, and the inventory's squad count.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
// Forward declarations are enough here, because events are taken by reference and the service sits
// in a shared_ptr. The .cpp includes the full types.
class EventSquadUpgraded;
class EventSquadUpgradedMergeAll;
class EventSquadsChangedBattlefield;
class EventSquadsChangedInventory;
class MergeService;
}  // namespace Meta::Managers
namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UISimplePopup;

// Only displays: it gets a finished number through SetContent and knows neither the cache nor the
// events.
class UIArmyPowerInfoView final : public UIBase {
public:
    UIArmyPowerInfoView();
    ~UIArmyPowerInfoView() override;

    void SetParts(const std::shared_ptr<Platform::Label>& captionArmyPower, const std::shared_ptr<UIButton>& button,
                  const std::shared_ptr<UISimplePopup>& tooltip);
    void SetContent(int32_t power);

    static const Platform::SerializedMembers<UIArmyPowerInfoView>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionArmyPower_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UISimplePopup> tooltip_;
    // True once the click handler and the tooltip's open button are set; stays true from then on.
    bool wired_ = false;
};

// The cached power, refreshed on the army's change events while shown.
class UIArmyPowerInfo final : public UIBase {
public:
    UIArmyPowerInfo();
    ~UIArmyPowerInfo() override;

    // Stores the view without drawing; the number appears with the next Activate or squad event.
    void SetView(const std::shared_ptr<UIArmyPowerInfoView>& view) { view_ = view; }

    static const Platform::SerializedMembers<UIArmyPowerInfo>& Serialized();

protected:
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();
    void OnUpgraded(const Meta::Managers::EventSquadUpgraded& event);
    void OnUpgradedMergeAll(const Meta::Managers::EventSquadUpgradedMergeAll& event);
    void OnBattlefield(const Meta::Managers::EventSquadsChangedBattlefield& event);
    void OnInventory(const Meta::Managers::EventSquadsChangedInventory& event);

    std::weak_ptr<UIArmyPowerInfoView> view_;
    // True between Subscribe and Unsubscribe. It makes both safe to repeat and lets the destructor
    // call Unsubscribe in any state.
    bool subscribed_ = false;
};

// Shows or hides one node according to whether the merge service reports a possible merge.
class UIHighlightCanMerge final : public UIBase {
public:
    UIHighlightCanMerge();
    ~UIHighlightCanMerge() override;

    // Null clears the sign. The change takes effect at the next refresh, which alone sets the
    // node's state.
    void SetSign(Platform::SceneNode* sign) { mergeArmySign_ = sign ? sign->Handle() : Platform::NodeHandle(); }

    static const Platform::SerializedMembers<UIHighlightCanMerge>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();
    void OnUpgraded(const Meta::Managers::EventSquadUpgraded& event);
    void OnUpgradedMergeAll(const Meta::Managers::EventSquadUpgradedMergeAll& event);
    void OnInventory(const Meta::Managers::EventSquadsChangedInventory& event);

    Platform::NodeHandle mergeArmySign_;
    // Kept after the first lookup, so this object shares ownership of the service for as long as
    // it lives.
    std::shared_ptr<Meta::Managers::MergeService> mergeService_;
    bool subscribed_ = false;
};

// Writes the number of squads in the inventory to a caption; squads on the battlefield are not
// part of that list.
class UIInventoryArmyCount final : public UIBase {
public:
    UIInventoryArmyCount();
    ~UIInventoryArmyCount() override;

    void SetCaption(const std::shared_ptr<Platform::Label>& caption) { captionArmyCount_ = caption; }

    static const Platform::SerializedMembers<UIInventoryArmyCount>& Serialized();

protected:
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();
    void OnInventory(const Meta::Managers::EventSquadsChangedInventory& event);

    std::weak_ptr<Platform::Label> captionArmyCount_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIArmyPowerInfoView, "Client.UIArmyPowerInfoView")
EMBER_TYPE_NAME(Client::UIArmyPowerInfo, "Client.UIArmyPowerInfo")
EMBER_TYPE_NAME(Client::UIHighlightCanMerge, "Client.UIHighlightCanMerge")
EMBER_TYPE_NAME(Client::UIInventoryArmyCount, "Client.UIInventoryArmyCount")
