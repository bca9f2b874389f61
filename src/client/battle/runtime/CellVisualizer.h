#pragma once
// The formation grid on the battlefield during set-up: a marker per cell, free or blocked,
// highlights on the squads the dragged one could merge with, and short effects when a squad
// arrives, is gained or is upgraded.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Battle {
class EventBattleSetup;
class EventWarManagerWarStarted;
class IBattleService;
}  // namespace Battle
namespace Gameplay::Army {
class CellManager;
}
namespace Meta::Army {
struct SquadData;
}
namespace Meta::Managers {
class EventMergeSuccess;
class EventSquadGained;
class EventSquadMovedToBattlefield;
class EventSquadsChangedBattlefield;
class EventSquadUpgraded;
class MergeService;
class PlayerSquadsManager;
}  // namespace Meta::Managers

namespace Client {

class EventArmyDrag;
class EventButtonInventoryEyeClicked;
class EventGameStateChanged;
class EventInventoryVisibility;
class UIArmyCell;
class LocationManager;
class VfxService;
enum class DragSource : int32_t;

// One grid cell's marker: the free look or the blocked look.
class ArmyCellView final : public Platform::Component {
public:
    ~ArmyCellView() override;
    void SetBlocked(bool isBlocked);

    Platform::NodeHandle objectActive_;
    Platform::NodeHandle objectInactive_;
    static const Platform::SerializedMembers<ArmyCellView>& Serialized();
};

// The root of a pooled highlight or upgrade burst.
class CellEffect final : public Platform::Component {
public:
    ~CellEffect() override;
    static const Platform::SerializedMembers<CellEffect>& Serialized();
};

class CellVisualizerSettings final : public FixedPathSettingsAssetSingleton<CellVisualizerSettings> {
public:
    ~CellVisualizerSettings() override;
    std::shared_ptr<const Platform::NodeTemplate> upgradeVfxTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> mergeVfxTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> cellViewTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> defaultVfxNewUnit_;
    std::shared_ptr<const Platform::NodeTemplate> UpgradeVfxTemplate() const { return upgradeVfxTemplate_; }
    std::shared_ptr<const Platform::NodeTemplate> MergeVfxTemplate() const { return mergeVfxTemplate_; }
    std::shared_ptr<const Platform::NodeTemplate> CellViewTemplate() const { return cellViewTemplate_; }
    std::shared_ptr<const Platform::NodeTemplate> DefaultVfxNewUnit() const { return defaultVfxNewUnit_; }
    static const Platform::SerializedMembers<CellVisualizerSettings>& Serialized();
};

class CellVisualizer final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t CellsCount = 49;
    static constexpr float UpgradeBurstSeconds = 3.0f;

    CellVisualizer();
    // The templates to use; without them the settings asset is read.
    explicit CellVisualizer(std::shared_ptr<const CellVisualizerSettings> settings);
    ~CellVisualizer() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    // Every marker free-looking, shown or hidden, at its cell; the location is not used.
    void SetupArmyCellViewsCosmetic(const void* battleTypeLocation, bool isVisible);
    void SetupArmyCellViews();
    void SetArmyCellViewVisibility(bool isVisible);
    void ShowEffects(const Meta::Army::SquadData& draggedSquad);
    void HideEffects();
    void PlayDragFromInventoryToBattleFieldVFX(DragSource dragSource, const Meta::Army::SquadData& squad);
    void PlaySquadGainedVFX(int32_t resultCell);
    // The merge's rewards fly to the currency bar from where the pointer is.
    void PlayMergeRewardsFromPointer();

    // An info widget over each battlefield squad while the inventory shows and its eye is open.
    void ShowCellUIs();
    void ShowCellUIs(const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads);
    void HideCellUIs();
    const std::vector<std::shared_ptr<UIArmyCell>>& CellUIs() const { return cellUIs_; }

    ArmyCellView& CellView(int32_t index) const { return *cellViews_.at(static_cast<size_t>(index)); }
    const std::vector<std::shared_ptr<CellEffect>>& UpgradeEffects() const { return upgradeEffects_; }

private:
    void OnBattleSetup(const Battle::EventBattleSetup& e);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnGameStateChanged(const EventGameStateChanged& e);
    void OnArmyDrag(const EventArmyDrag& e);
    void OnInventoryVisibility(const EventInventoryVisibility& e);
    void OnEyeClicked(const EventButtonInventoryEyeClicked& e);
    bool IsEyeOpen() const;
    void OnSquadGained(const Meta::Managers::EventSquadGained& e);
    void OnSquadMoved(const Meta::Managers::EventSquadMovedToBattlefield& e);
    void OnSquadUpgraded(const Meta::Managers::EventSquadUpgraded& e);
    void OnMergeSuccess(const Meta::Managers::EventMergeSuccess& e);
    void OnSquadsChangedBattlefield(const Meta::Managers::EventSquadsChangedBattlefield& e);
    Platform::Vector3 CellCentre(int32_t cell) const;
    void PlayNewUnitEffect(int32_t cell);

    std::shared_ptr<const CellVisualizerSettings> settings_;
    std::vector<std::shared_ptr<CellEffect>> upgradeEffects_;
    std::vector<std::shared_ptr<ArmyCellView>> cellViews_;
    std::vector<std::shared_ptr<UIArmyCell>> cellUIs_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Gameplay::Army::CellManager> cellManager_;
    std::optional<Meta::Core::ServiceLocation::LazyService<Meta::Managers::PlayerSquadsManager>> playerSquadsManager_;
    std::optional<Meta::Core::ServiceLocation::LazyService<Meta::Managers::MergeService>> mergeService_;
    std::shared_ptr<VfxService> vfxService_;
    // The bar may keep the source while it waits, so it lives here; the next merge moves it.
    std::optional<ClickDelayedRewardEmitSource> mergeEmitSource_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ArmyCellView, "Client.ArmyCellView")
EMBER_TYPE_NAME(Client::CellEffect, "Client.CellEffect")
EMBER_TYPE_NAME(Client::CellVisualizerSettings, "Client.CellVisualizerSettings")
EMBER_TYPE_NAME(Client::CellVisualizer, "Client.CellVisualizer")
