/*
 * Declares the per-tower label as a UIBase component whose widgets come from the serialized layout
 * and whose data comes from a borrowed tower. SetTower starts it, change events and Update keep it
 * current, and the Subscribe and Unsubscribe overrides govern when those events arrive. Colours
 * are looked up by side in a table that is part of the layout, so they can be changed without
 * touching code.
 */
#pragma once
// The label over one tower: its level (or the max caption), unit count, capacity bar, the
// upgrade indicator and progress, coloured by the tower's side. It never changes the model.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/SerializableDictionary.h"
#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"
#include "modes/bramble_siege/view/ScreenOverlay.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform
namespace Client {
class SimpleGradient;
}
namespace BrambleSiege::Gameplay::Data {
class Tower;
}

namespace BrambleSiege {

class TowerUI : public Client::UIBase {
public:
    // One side's colours, all with alpha.
    struct UISettings {
        Platform::Color UnitsCountColor;
        Platform::Color UnitsCountOutline;
        // Tints the upgrade progress fill; the capacity bar takes the two gradient colours below
        // instead.
        Platform::Color FactionColor;
        // The two colours go together to the gradient on the capacity bar, in this order.
        Platform::Color ProgressbarFillColor1;
        Platform::Color ProgressbarFillColor2;
        Platform::Color LevelBackgroundFrameColor;

        static const Platform::SerializedMembers<UISettings>& Serialized();
    };
    using SettingsTable = Client::SerializableDictionary<Gameplay::Data::Faction, UISettings>;

    TowerUI();
    ~TowerUI() override;

    // The tower is borrowed and read every frame, so it must outlive the label or be replaced with
    // null first.
    void SetTower(Gameplay::Data::Tower* tower);
    // Does nothing without a tower; otherwise refreshes all but upgrade progress and position.
    void CallTowerChanged();

    Gameplay::Data::Tower* Tower() const { return tower_; }
    // The top level for the tower's type, 0 until a tower has been set.
    int32_t MaxLevel() const { return maxLevel_; }
    // The translated max caption all labels share.
    static const std::string& MaxCaption();

    static const Platform::SerializedMembers<TowerUI>& Serialized();

protected:
    void Update() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ApplyColors();
    void Place();
    void OnTowerChanged(const Gameplay::Data::EventBrambleSiegeTowerChanged& event);

    // Weak, because the widgets belong to the scene and may go before the label does.
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Label> captionUnitsCount_;
    std::weak_ptr<Platform::Label> captionId_;
    std::weak_ptr<Platform::Label> captionDebugCooldown_;
    std::weak_ptr<Platform::Label> captionDebugRadius_;
    // Kept from the layout; they show nothing.
    bool debugCooldown_ = false;
    bool debugRadius_ = false;
    // Node handles rather than components: these two are simply switched on and off as a whole.
    Platform::NodeHandle upgradeButton_;
    Platform::NodeHandle upgradeContainer_;
    std::weak_ptr<Platform::Image> imageFillCapacity_;
    std::weak_ptr<Client::SimpleGradient> imageFillCapacityGradient_;
    std::weak_ptr<Platform::Image> imageLevelBackground_;
    std::weak_ptr<Platform::Image> imageFillUpgrade_;
    SettingsTable uiSettings_;

    Gameplay::Data::Tower* tower_ = nullptr;
    int32_t maxLevel_ = 0;
    // The side the colours were last chosen for. It starts as Self, which is why SetTower colours
    // the label without consulting it.
    Gameplay::Data::Faction colorsFaction_ = Gameplay::Data::Faction::Self;
    ScreenOverlay overlay_;
    bool subscribed_ = false;
};

}  // namespace BrambleSiege

// Outside the namespace, so both types are named in full; the nested settings type has a name of
// its own.
EMBER_TYPE_NAME(BrambleSiege::TowerUI::UISettings, "BrambleSiege.TowerUI.UISettings")
EMBER_TYPE_NAME(BrambleSiege::TowerUI, "BrambleSiege.TowerUI")
