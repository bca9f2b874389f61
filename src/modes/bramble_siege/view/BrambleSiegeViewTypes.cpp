/*
 * Makes the mode's view components and its faction names known to the resource system, so that
 * serialized scenes and prefabs can refer to them. Registration may be requested repeatedly, and
 * the main list still runs once.
 */
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"

#include "modes/bramble_siege/view/EditorComponents.h"

#include <mutex>

#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/views/UnitView.h"
#include "modes/bramble_siege/view/BrambleSiegeArrowView.h"
#include "modes/bramble_siege/view/BsUnitView.h"
#include "modes/bramble_siege/view/SelectionArrowUI.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/TowerUI.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "modes/bramble_siege/view/TestControlSelectionArrow.h"
#include "modes/bramble_siege/view/UnitPlacement.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege::Gameplay::Data {

// The unnamed parameter only selects this overload by enum type; its value is ignored. The table
// is static, so the returned span stays valid after the call. A new faction needs an entry here to
// have a name in data.
std::span<const std::pair<std::string_view, Faction>> SerializedEnumNames(Faction) {
    static constexpr std::pair<std::string_view, Faction> names[] = {
        {"Self", Faction::Self}, {"Neutral", Faction::Neutral}, {"Enemy", Faction::Enemy}};
    return names;
}

}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege {

void RegisterBrambleSiegeViewTypes() {
    // Sits outside the once guard, so it runs on every call, ahead of the guarded list.
    RegisterBrambleSiegeEditorTypes();
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so each returns with the whole
    // list registered. A new view component of the mode belongs in this list.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        Client::RegisterEffectTypes();
        Client::RegisterViewTypes();
        ResourceTypes::Register<TowerPlacement>();
        ResourceTypes::Register<TowerView>();
        ResourceTypes::Register<ArcherTowerView>();
        ResourceTypes::Register<BrambleSiegeArrowView>();
        ResourceTypes::Register<UnitPlacement>();
        ResourceTypes::Register<BsUnitView>();
        ResourceTypes::Register<TowerUI>();
        ResourceTypes::Register<TowersUIController>();
        ResourceTypes::Register<UIBrambleSiegeSelectionArrow>();
        ResourceTypes::Register<UIBrambleSiegeSelectionController>();
        ResourceTypes::Register<SelectionArrowUI>();
        ResourceTypes::Register<TestControlSelectionArrow>();
    });
}

}  // namespace BrambleSiege
