/*
 * Ties one tower of the battle model to a scene component, with the tower and its battlefield
 * handed in together through SetTower. Battle events for a changed tower, a finished upgrade, a
 * coming capture and an added unit each have a private handler, and CallTowerChanged is the public
 * way to bring the view up to date. The model objects are held as plain pointers and the effects
 * as weak ones, so neither is kept alive from here.
 */
#pragma once
// One tower on screen: the model of its level and side, its selection, highlight, target,
// upgrade and capture effects, and its sounds. It follows the model and never changes it.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/config/settings/AudioSettings.h"
#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "modes/bramble_siege/model/Faction.h"
#include "platform/Component.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IBsTower;
}
namespace Client {
class AudioManager;
class BundlesTemplateService;
}  // namespace Client
namespace BrambleSiege::Gameplay::Data {
class Battlefield;
class Tower;
}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege {

class ArcherTowerAbilityView;
class TowerView;

class TowerPlacement : public Platform::Component {
public:
    TowerPlacement();
    // Declared here and defined where ArcherTowerAbilityView is a complete type, because the
    // unique_ptr to it cannot be destroyed through a forward declaration.
    ~TowerPlacement() override;

    // Both pointers are borrowed: the caller keeps the tower and battlefield alive for as long as
    // they are set here.
    void SetTower(Gameplay::Data::Tower* tower, Gameplay::Data::Battlefield* battlefield);
    void SetSelected(bool selected);
    void SetHighlight(bool highlight);
    void SetAsTarget();
    // Rebuilds the model when the level row changed, then brings side and effects up to date.
    void CallTowerChanged();

    Gameplay::Data::Tower* Tower() const { return tower_; }
    Gameplay::Data::Battlefield* Battlefield() const { return battlefield_; }
    // Neutral without a tower.
    Gameplay::Data::Faction Faction() const;
    // The loop id of the upgrade sound.
    std::string TowerAudioKey() const;
    bool Selected() const { return selected_; }
    bool Highlighted() const { return highlight_; }
    // Hands out a share of the model, so a caller that stores the result keeps the view object
    // alive after the placement has let go of it.
    std::shared_ptr<TowerView> View() const { return view_; }
    // A borrowed pointer, null while there is no archer view; the placement owns the object, so
    // fetch it again rather than storing it.
    ArcherTowerAbilityView* ArcherAbilityView() const { return archerView_.get(); }

    static const Platform::SerializedMembers<TowerPlacement>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateSelection();
    void DestroyView();
    std::shared_ptr<Client::AudioManager> Audio();
    Client::BundlesTemplateService& Templates();

    void OnTowerChanged(const Gameplay::Data::EventBrambleSiegeTowerChanged& event);
    void OnUpgradeCompleted(const Gameplay::Data::EventBrambleSiegeTowerUpgradeCompleted& event);
    void OnBeforeCapture(const Gameplay::Data::EventBrambleSiegeTowerBeforeCapture& event);
    void OnUnitAdded(const Gameplay::Data::EventBrambleSiegeUnitAdded& event);

    // Weak, since an effect can end and be released on its own; lock each one and check the result
    // before touching it.
    std::weak_ptr<Client::AbstractVFX> selectionFX_;
    std::weak_ptr<Client::AbstractVFX> highlightFX_;
    std::weak_ptr<Client::AbstractVFX> upgradeFX_;
    std::weak_ptr<Client::AbstractVFX> upgradePossibleFX_;
    std::weak_ptr<Client::AbstractVFX> upgradeCompletedFX_;
    std::weak_ptr<Client::AbstractVFX> selectionTargetFX_;
    std::shared_ptr<const Platform::Clip> audioCapturedPlayer_;
    std::shared_ptr<const Platform::Clip> audioUnitAdded_;
    std::shared_ptr<const Client::AudioClipsGroup> audioGroupUpgrade_;

    Gameplay::Data::Tower* tower_ = nullptr;
    Gameplay::Data::Battlefield* battlefield_ = nullptr;
    std::shared_ptr<TowerView> view_;
    // A borrowed config row, null at first, so that comparing it with a tower's row finds a
    // difference the first time.
    const Model::Configs::IBsTower* viewRow_ = nullptr;
    std::unique_ptr<ArcherTowerAbilityView> archerView_;
    bool selected_ = false;
    bool highlight_ = false;
    bool subscribed_ = false;
    float unitAddedBlockedUntil_ = 0.0f;
    std::shared_ptr<Client::BundlesTemplateService> templates_;
    // Weak, unlike the template service above: holding a placement does not extend the life of the
    // audio manager.
    std::weak_ptr<Client::AudioManager> audio_;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::TowerPlacement, "BrambleSiege.TowerPlacement")
