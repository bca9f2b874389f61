/*
 * Loads the level when the component is created, wires the selection and label controllers to it,
 * and takes it off the bus on destruction. The controllers get raw pointers, while the loader's
 * shared pointer keeps the battlefield alive for them. The registration function makes the mode's
 * component types known to the resource system.
 */
#include "modes/bramble_siege/gameplay/BattlefieldLoader.h"

#include <mutex>

#include "modes/bramble_siege/gameplay/BattlefieldView.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege::Gameplay {

BattlefieldLoader::BattlefieldLoader() = default;

BattlefieldLoader::~BattlefieldLoader() = default;

void BattlefieldLoader::OnCreate() {
    auto view = view_.lock();
    if (!view) {
        return;
    }
    battlefield_ = view->LoadBattlefield();
    if (auto selection = selectionController_.lock()) {
        selection->SetBattlefield(battlefield_.get());
    }
    if (auto labels = towersUIController_.lock()) {
        labels->SetBattlefield(battlefield_.get());
    }
    // Subscribed last, so both controllers already hold the battlefield when bus events start to
    // reach it.
    battlefield_->Subscribe();
}

void BattlefieldLoader::OnDestroy() {
    // Empty when the view was already gone at creation.
    if (battlefield_) {
        battlefield_->Unsubscribe();
    }
}

const Platform::SerializedMembers<BattlefieldLoader>& BattlefieldLoader::Serialized() {
    using M = Platform::SerializedMembers<BattlefieldLoader>;
    static const M members{M::Member<&BattlefieldLoader::view_>("_view"),
                           M::Member<&BattlefieldLoader::selectionController_>("_selectionController"),
                           M::Member<&BattlefieldLoader::towersUIController_>("_towersUIController")};
    return members;
}

void RegisterBrambleSiegeGameplayTypes() {
    // Repeated calls do nothing. If a registration throws, the flag stays unset and the next call
    // runs the whole list again.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterBrambleSiegeViewTypes();
        Platform::ResourceTypes::Register<BattlefieldView>();
        Platform::ResourceTypes::Register<BattlefieldLoader>();
        Platform::ResourceTypes::Register<BrambleSiegeBattleManager>();
    });
}

}  // namespace BrambleSiege::Gameplay
