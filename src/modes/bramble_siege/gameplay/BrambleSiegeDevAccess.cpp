/*
 * Reads and overrides the towers of the battle held by the battle manager. The battlefield is
 * looked up anew through the manager for each request, so no reference outlives a battle here. A
 * tower edit finds the tower by id, changes the model and then publishes a changed event on the
 * service bus. The installer puts one shared instance behind the client-side interface.
 */
#include "modes/bramble_siege/gameplay/BrambleSiegeDevAccess.h"

#include <string>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/Engine.h"

namespace BrambleSiege::Gameplay {

// A missing manager and a manager without a battlefield end in the same exception, so callers use
// the reference unchecked.
Data::Battlefield& BrambleSiegeDevAccess::RunningBattlefield() {
    auto* manager = BrambleSiegeBattleManager::HasInstance() ? BrambleSiegeBattleManager::Instance() : nullptr;
    if (manager == nullptr || !manager->Battlefield()) throw Ember::InvalidOperationException("No Bramble Siege battle is running");
    return *manager->Battlefield();
}

// Null means that no tower has the id; having no battle at all still throws.
Data::Tower* BrambleSiegeDevAccess::Find(int32_t towerId) {
    for (auto* tower : RunningBattlefield().TowerList()) {
        if (tower->Id() == towerId) return tower;
    }
    return nullptr;
}

std::vector<Client::IBrambleSiegeDevAccess::TowerState> BrambleSiegeDevAccess::Towers() {
    std::vector<TowerState> towers;
    for (const auto* tower : RunningBattlefield().TowerList()) {
        // The faction crosses by its number, so Side and Faction must keep matching values.
        towers.push_back({tower->Id(), tower->Level(), tower->UnitsCount(), static_cast<Side>(tower->Faction())});
    }
    return towers;
}

void BrambleSiegeDevAccess::SwitchState(State state) {
    RunningBattlefield().SwitchState(static_cast<Data::BattlefieldState>(state));
}

bool BrambleSiegeDevAccess::SetLevel(int32_t towerId, int32_t level) {
    Data::Tower* tower = Find(towerId);
    if (tower == nullptr) return false;
    std::shared_ptr<TowerPlacement> placement;
    for (auto& candidate : Platform::FindComponentsOfType<TowerPlacement>(*Platform::Engine::Current())) {
        // Only a placement active in the hierarchy counts. Without one, the method returns false
        // before the level is touched.
        if (candidate->Tower() == tower && candidate->Node() != nullptr && candidate->Node()->ActiveInHierarchy()) {
            placement = candidate;
            break;
        }
    }
    if (!placement) return false;
    // The abilities and the upgrade check read the row: a level without one is refused.
    if (Data::TowerLevelsHelper::GetTowerConfig(tower->Type(), level) == nullptr) {
        throw Ember::ArgumentOutOfRangeException("level", std::to_string(level),
                                                 "Tower " + tower->Type() + " has no level " + std::to_string(level));
    }
    // Both refusals come before this write, so a refused level leaves the tower as it was.
    tower->level_ = level;
    tower->LoadConfig();
    tower->ReinitializeAbilities();
    placement->CallTowerChanged();
    Data::EventBrambleSiegeTowerChanged changed(tower);
    Client::ServiceBus::Instance().Publish(changed);
    return true;
}

void BrambleSiegeDevAccess::SetUnitsCount(int32_t towerId, int32_t count) {
    Data::Tower* tower = Find(towerId);
    if (tower == nullptr) return;
    tower->SetUnitsCount(static_cast<float>(count));
    Data::EventBrambleSiegeTowerChanged changed(tower);
    Client::ServiceBus::Instance().Publish(changed);
}

void BrambleSiegeDevAccess::InstallForProcess() {
    // A repeated call keeps the instance already installed.
    if (!Client::IBrambleSiegeDevAccess::Current()) {
        Client::IBrambleSiegeDevAccess::Install(std::make_shared<BrambleSiegeDevAccess>());
    }
}

}  // namespace BrambleSiege::Gameplay
