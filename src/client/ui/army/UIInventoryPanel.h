#pragma once
// The army view of battle set-up: every squad the player holds off the grid as tiles in a
// recycled grid of rows, three sort orders, merge-all and withdraw-all behind confirmations,
// the eye button of the squad labels, the current formation's name, and the delete zone that
// shows while a squad is dragged. It changes nothing itself: every change is a meta command,
// and it redraws from the events that follow.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIBaseAnimated.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "records/army/SquadData.h"

namespace Meta::BusEvents {
class EventContentUnlocked;
}
namespace Meta::Managers {
class ContentManager;
class EventFormationNameUpdated;
class EventSquadsChangedInventory;
class FormationService;
class MergeService;
class PlayerSquadsManager;
}  // namespace Meta::Managers
namespace Model::Configs {
class IConfigManager;
}
namespace Platform {
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class EventArmyDrag;
class InfinityScrollRect;
class UIButton;
class UIDelayedRewardEmitSource;
class UIEffectToggle;
class UISquadInfo;

enum class SquadSortType : int32_t { Level = 0, Power = 1, Rare = 2 };
std::span<const std::pair<std::string_view, SquadSortType>> SerializedEnumNames(SquadSortType);
// "Level", "Power", "Rare"; empty for any other value.
std::string_view SquadSortTypeName(SquadSortType type);

struct SortEntry {
    SquadSortType SortType = SquadSortType::Level;
    std::shared_ptr<const Platform::Sprite> SortSprite;
    std::string LocalizationKey;
    static const Platform::SerializedMembers<SortEntry>& Serialized();
};

// The five integer keys of one inventory squad, read from the troop tables.
struct SquadSortKeys {
    int32_t Level = 0;
    int32_t Power = 0;
    int32_t Rarity = 0;
    int32_t TroopOrder = 0;
    int32_t Id = 0;
};

// The squads in the entry's order. A troop or level missing from the tables is a data error;
// a sort type outside the three fails with an argument-out-of-range error naming "sortType".
std::vector<std::shared_ptr<Meta::Army::SquadData>> SortInventorySquads(
    const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads, SquadSortType sortType,
    Model::Configs::IConfigManager& configs);
// True when a comes before b.
bool SquadSortLess(const SquadSortKeys& a, const SquadSortKeys& b, SquadSortType sortType);

class UIInventoryPanelRow : public UIBase {
public:
    UIInventoryPanelRow();
    ~UIInventoryPanelRow() override;

    // Tile i shows squads[i] with its can-upgrade mark, or hides past the end.
    void SetContent(std::span<const std::shared_ptr<Meta::Army::SquadData>> squads);
    const std::vector<std::weak_ptr<UISquadInfo>>& Items() const { return items_; }

    static const Platform::SerializedMembers<UIInventoryPanelRow>& Serialized();

private:
    std::vector<std::weak_ptr<UISquadInfo>> items_;
};

class UIInventoryPanel : public UIBaseAnimated, public IInventoryPanelView {
public:
    UIInventoryPanel();
    ~UIInventoryPanel() override;

    // Class-wide: between an activation and its tear-down (the hero points read it).
    static bool IsPanelVisible() { return isVisible_; }
    // The inventory frame in screen pixels, published at initialisation.
    static Platform::Rect SquadsInventoryFrame() { return squadsInventoryFrame_; }
    // The hint under the eye button: "shown" or "hidden" after the eye caption.
    static void ShowEyeHint(bool isVisible);

    void RefreshContent();
    void RefreshLockedContent();
    void SetDeleteSquadZoneVisibility(bool isVisible);
    // The pointer lies inside the delete zone's rectangle.
    bool IsDeletingSquad() const;
    // The pointer lies inside the inventory frame.
    bool IsPointerInInventoryFrame() const;
    // The first tile up the hit chain under the pointer that is not exclude; null without one.
    UISquadInfo* GetSquadInfoUIUnderMouse(const UISquadInfo* exclude = nullptr) const;
    Platform::Rect InventoryFrame() const { return squadsInventoryFrame_; }
    bool IsActive() const { return isActive_; }
    void Close() override;

    // The zoom service's per-frame pinch: a fast enough close of two fingers closes the panel.
    void OnZoom(float value);
    void SortClick();
    void MergeAllClick();
    void WithdrawAllClick();
    void EyeClick();
    void FormationsClick();

    const std::vector<std::shared_ptr<Meta::Army::SquadData>>& Content() const { return content_; }
    int32_t CurrentSortIndex() const { return currentSortIndex_; }
    const std::vector<SortEntry>& Sorts() const { return sorts_; }
    int32_t RowCount() const;
    const std::vector<std::weak_ptr<UIInventoryPanelRow>>& Rows() const { return infinityElements_; }

    static const Platform::SerializedMembers<UIInventoryPanel>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnArmyDrag(const EventArmyDrag& e);
    void OnSquadsChangedInventory(const Meta::Managers::EventSquadsChangedInventory& e);
    void OnContentUnlocked(const Meta::BusEvents::EventContentUnlocked& e);
    void OnFormationNameUpdated(const Meta::Managers::EventFormationNameUpdated& e);
    void OnElementEnabled(int32_t viewIndex, int32_t row);
    void OnElementDisabled(int32_t viewIndex);
    void RefreshFormationCaption();
    void SetEyeLook();
    void PublishFrame();
    void LeaveBus();

    static bool isVisible_;
    static Platform::Rect squadsInventoryFrame_;

    // Layout.
    std::weak_ptr<UIButton> buttonMergeAll_;
    std::weak_ptr<UIButton> buttonWithdrawAll_;
    std::vector<std::weak_ptr<UIButton>> buttonsClose_;
    std::weak_ptr<UIButton> buttonEye_;
    std::weak_ptr<UIEffectToggle> buttonEyeEffectToggle_;
    std::weak_ptr<UIButton> buttonFormations_;
    std::weak_ptr<Platform::Label> captionCurrentFormation_;
    std::weak_ptr<UIButton> buttonSortSquads_;
    std::weak_ptr<Platform::Image> buttonSortImage_;
    std::weak_ptr<Platform::Label> buttonSortCaption_;
    std::vector<SortEntry> sorts_;
    std::weak_ptr<Platform::RectTransform> squadsInventoryFrameRect_;
    std::weak_ptr<InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UIInventoryPanelRow>> infinityElements_;
    int32_t entryCountInRow_ = 6;
    std::weak_ptr<Platform::RectTransform> deleteSquadZone_;
    std::weak_ptr<Platform::Image> deleteSquadZoneImage_;
    float deleteSquadZoneTime_ = 0.2f;
    float zoomThreshold_ = 0.1f;
    std::weak_ptr<UIDelayedRewardEmitSource> mergeRewardEmitSource_;

    // Runtime.
    int32_t currentSortIndex_ = 0;
    std::vector<std::shared_ptr<Meta::Army::SquadData>> content_;
    std::shared_ptr<Meta::Managers::PlayerSquadsManager> playerSquadsManager_;
    std::shared_ptr<Meta::Managers::MergeService> mergeService_;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
    std::shared_ptr<Meta::Managers::FormationService> formationService_;
    bool isActive_ = false;
    bool subscribed_ = false;
    Platform::HookHandle zoomHandle_;
    Platform::TweenHandle zoneTween_;
};

// Registers the army set-up views with the resources and the UI manager.
void RegisterArmySetupTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::SquadSortType, "Client.SquadSortType")
EMBER_TYPE_NAME(Client::SortEntry, "Client.SortEntry")
EMBER_TYPE_NAME(Client::UIInventoryPanelRow, "Client.UIInventoryPanelRow")
EMBER_TYPE_NAME(Client::UIInventoryPanel, "Client.UIInventoryPanel")
