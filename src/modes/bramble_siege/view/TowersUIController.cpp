/*
 * Replaces the whole set of tower labels whenever a battlefield is handed over. SetBattlefield
 * first destroys the old label nodes, then instantiates the template once per tower under the UI
 * root and binds each copy through TowerUI::SetTower.
 */
#include "modes/bramble_siege/view/TowersUIController.h"

#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/view/TowerUI.h"
#include "platform/Engine.h"

namespace BrambleSiege {

TowersUIController::TowersUIController() = default;
TowersUIController::~TowersUIController() = default;

void TowersUIController::SetBattlefield(Gameplay::Data::Battlefield* battlefield) {
    auto engine = Platform::Engine::Current();
    for (const auto& label : labels_) {
        // The shared pointer can outlast the node, so a label whose node is already destroyed is
        // passed over.
        if (label && label->Node() != nullptr && !label->Node()->IsDestroyed()) {
            engine->Destroy(*label->Node());
        }
    }
    labels_.clear();
    // Checked after the clean-up, so passing null is the way to remove all labels. Do that before
    // the towers are freed, as the labels read them every frame.
    if (battlefield == nullptr || !towerUITemplate_) {
        return;
    }
    for (const auto& [id, tower] : battlefield->Towers()) {
        Platform::SceneNode& copy = engine->Instantiate(*towerUITemplate_, uiRoot_.Get());
        auto label = copy.GetComponent<TowerUI>();
        if (!label) {
            continue;
        }
        label->SetTower(tower);
        labels_.push_back(std::move(label));
    }
}

const Platform::SerializedMembers<TowersUIController>& TowersUIController::Serialized() {
    using M = Platform::SerializedMembers<TowersUIController>;
    static const M members{M::Member<&TowersUIController::uiRoot_>("_uiRoot"),
                           M::Member<&TowersUIController::towerUITemplate_>("_towerUITemplate")};
    return members;
}

}  // namespace BrambleSiege
