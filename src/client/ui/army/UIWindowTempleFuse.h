#pragma once
// The fusing window: a carousel of closed rarity cards picks the rarity the fuse gives, a list
// of the squads one rarity below it (the barracks, then the battlefield, under a sticky
// section header) fills the slots tap by tap, and the fuse button opens the confirmation once
// every slot holds a squad. It owns the UI camera while it is open.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/army/UITempleFuseViews.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class EventCardsFusedPopupClosed;
class InfinityScrollRect;
class UICardSwipesController;

struct UISetupWindowTempleFuse : AbstractUISetup {
    UISetupWindowTempleFuse();
    ~UISetupWindowTempleFuse() override;
    std::string_view TypeName() const override { return "UISetupWindowTempleFuse"; }
};

class UIWindowTempleFuse : public UIWindowBase<UISetupWindowTempleFuse> {
public:
    using SquadDataInfo = Client::SquadDataInfo;
    using SquadPtr = std::shared_ptr<Meta::Army::SquadData>;

    static constexpr int32_t StartRarityType = 1;
    static constexpr int32_t RarityTypeLowerBorder = 1;
    static constexpr int32_t RarityTypeUpperBorder = 3;
    // The UI camera while the window owns it.
    static constexpr float CameraOrthographicSize = 10.0f;
    static constexpr float CameraNearClip = -41.1f;
    static constexpr float CameraFarClip = 563.0f;

    UIWindowTempleFuse();
    ~UIWindowTempleFuse() override;

    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;

    // The squads whose troop's rarity row has that Order, by level, then the troop's Order;
    // ties keep the list's order.
    static std::vector<SquadPtr> SortAndSelectSquads(
        const Meta::Managers::PlayerSquadsManager::SquadList& squads, int32_t rarity);

    void OnRarityCardChanged(int32_t index);
    void SetCurrentRarity(int32_t rarity);
    void UpdateView();
    void OnSquadClick(UITempleFuseSquadInfo& view);
    void OnSlotClick(int32_t index);
    void OnFuseClick();
    void OpenRules();

    int32_t CurrentRarityType() const { return currentRarityType_; }
    const std::vector<std::optional<SquadDataInfo>>& SlotsData() const { return slotsData_; }
    const std::vector<SquadPtr>& ContentInventory() const { return contentInventory_; }
    const std::vector<SquadPtr>& ContentBattlefield() const { return contentBattlefield_; }
    int32_t NumInventoryRows() const { return numInventoryRows_; }
    int32_t NumBattlefieldRows() const { return numBattlefieldRows_; }
    float InventoryHeight() const { return inventoryHeight_; }
    bool IsBarracksCategoryShown() const { return isBarracksCategoryShown_; }
    const std::vector<std::weak_ptr<UITempleFuseSquadInfo>>& SquadViews() const { return squadViews_; }

    static const Platform::SerializedMembers<UIWindowTempleFuse>& Serialized();

protected:
    bool SetContent(UISetupWindowTempleFuse& setup) override;
    void Initialize() override;
    void TearDown() override;
    void Update() override;

private:
    void RefreshContent();
    void OnElementEnabled(int32_t viewIndex, int32_t row);
    void OnElementDisabled(int32_t viewIndex);
    void UpdateMainHeader();
    void ShowMainHeaderText();
    void UpdateFuseAvailability();
    void OnCardsFusedPopupClosed(const EventCardsFusedPopupClosed& event);
    void TakeCamera();
    void GiveCameraBack();

    std::vector<std::weak_ptr<UIRarityCardClosed>> cardViews_;
    std::weak_ptr<UICardSwipesController> swipesController_;
    Platform::NodeHandle buttonLeft_;
    Platform::NodeHandle buttonRight_;
    std::vector<std::weak_ptr<UITempleFuseSlot>> slots_;
    std::vector<std::optional<SquadDataInfo>> slotsData_;
    int32_t currentRarityType_ = 0;
    std::weak_ptr<InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UITempleFuseRow>> infinityElements_;
    int32_t entryCountInRow_ = 6;
    std::vector<SquadPtr> contentInventory_;
    std::vector<SquadPtr> contentBattlefield_;
    int32_t numInventoryRows_ = 0;
    int32_t numBattlefieldRows_ = 0;
    float inventoryHeight_ = 0.0f;
    std::vector<std::weak_ptr<UITempleFuseSquadInfo>> squadViews_;
    std::weak_ptr<Platform::Label> mainHeaderCategoryText_;
    bool isBarracksCategoryShown_ = true;
    std::weak_ptr<Platform::Label> availabilityText_;
    std::weak_ptr<UIButton> buttonFuse_;
    std::weak_ptr<UIButton> buttonShowPopup_;
    std::weak_ptr<UIButton> buttonBack_;
    Platform::NodeHandle alternativePopupRoot_;
    float prevNearClipPlane_ = 0.0f;
    float prevFarClipPlane_ = 0.0f;
    float prevOrthographicSize_ = 0.0f;
    bool cameraTaken_ = false;
    bool snapping_ = false;
    bool subscribed_ = false;
    UIEvent<int32_t>::Token carouselToken_ = 0;
};

// The fuse window's types: its views, the confirmation and the reveal, with the template reader
// and the UI manager.
void RegisterTempleFuseTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowTempleFuse, "Client.UISetupWindowTempleFuse")
EMBER_TYPE_NAME(Client::UIWindowTempleFuse, "Client.UIWindowTempleFuse")
