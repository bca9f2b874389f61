#pragma once
// The player's input during a battle: one finger drags from the player's towers to any tower
// and the selected towers send units there on release; a double tap on one of the player's
// towers upgrades it. The sends and the upgrade are the only changes it makes to the model.

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/util/ScenePools.h"
#include "math/OrderedDictionary.h"
#include "modes/bramble_siege/view/SelectionControllerUpgradeHandler.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Camera;
}
namespace Client {
class AudioManager;
}
namespace BrambleSiege::Gameplay::Data {
class Battlefield;
}

namespace BrambleSiege {

class TowerPlacement;
class UIBrambleSiegeSelectionArrow;

class UIBrambleSiegeSelectionController : public Platform::Component {
public:
    enum class State : int32_t { Idle = 0, Selecting = 1 };
    using ArrowMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::shared_ptr<TowerPlacement>,
                                                                          std::shared_ptr<UIBrambleSiegeSelectionArrow>>;

    static constexpr std::string_view TowersLayerString = "BrambleSiegeTowerLayer";
    static constexpr int32_t ArrowsCapacity = 20;

    UIBrambleSiegeSelectionController();
    ~UIBrambleSiegeSelectionController() override;

    void SetBattlefield(Gameplay::Data::Battlefield* battlefield) { battlefield_ = battlefield; }
    // The battle is being destroyed: drops the arrows and the selection without touching the
    // placements; the state stays as it is.
    void Cleanup();

    State CurrentState() const { return state_; }
    // In selection order.
    const ArrowMap& Arrows() const { return arrows_; }
    TowerPlacement* Highlighted() const { return highlighted_.get(); }
    TowerPlacement* SourcePlacement() const { return source_.get(); }
    const SelectionControllerUpgradeHandler& UpgradeHandler() const { return upgradeHandler_; }
    int32_t LayerMask() const { return layerMask_; }

    // The ray through the screen point against the tower layer: the placement on the nearest
    // collider hit, or none.
    std::shared_ptr<TowerPlacement> TowerUnder(Platform::Vector2 screenPoint);
    // Where the ray meets the ground plane y = 0; the origin when it runs parallel to the
    // plane or meets it behind the camera.
    Platform::Vector3 GroundPoint(Platform::Vector2 screenPoint);

    static const Platform::SerializedMembers<UIBrambleSiegeSelectionController>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    enum class Handling { Continue, Stop };

    std::shared_ptr<Platform::Camera> MainCamera();
    Platform::Vector3 TargetPoint(Platform::Vector2 screenPoint);
    Platform::Touch TrackedTouch() const;
    void TryStartGesture();
    Handling HandleTrackedTouch();
    void AddTowerUnderFinger(const Platform::Touch& touch, bool began);
    void Select(const std::shared_ptr<TowerPlacement>& placement, Platform::Vector2 screenPoint);
    void UpdateTarget();
    void Release(const Platform::Touch& touch);
    void DeselectAll();
    void PlaySfx(const std::shared_ptr<const Platform::Clip>& clip);

    std::shared_ptr<const Platform::NodeTemplate> arrowUITemplate_;
    std::shared_ptr<const Platform::Clip> audioPull_;
    std::shared_ptr<const Platform::Clip> audioRelease_;

    int32_t layerMask_ = 0;
    std::weak_ptr<Platform::Camera> camera_;
    std::shared_ptr<Client::AudioManager> audio_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNode<UIBrambleSiegeSelectionArrow>> pool_;
    ArrowMap arrows_{ArrowsCapacity};
    SelectionControllerUpgradeHandler upgradeHandler_;
    State state_ = State::Idle;
    int32_t fingerId_ = 0;
    Gameplay::Data::Battlefield* battlefield_ = nullptr;
    std::shared_ptr<TowerPlacement> highlighted_;
    std::shared_ptr<TowerPlacement> source_;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::UIBrambleSiegeSelectionController, "BrambleSiege.UIBrambleSiegeSelectionController")
