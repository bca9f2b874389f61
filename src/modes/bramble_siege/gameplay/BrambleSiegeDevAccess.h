#pragma once
// The developer tools' way into the running battle of the battle manager: the model's state
// switch, and a tower's level or garrison set from outside the rules.

#include <memory>
#include <vector>

#include "client/core/IBrambleSiegeDevAccess.h"

namespace BrambleSiege::Gameplay {

namespace Data {
class Battlefield;
class Tower;
}  // namespace Data

class BrambleSiegeDevAccess final : public Client::IBrambleSiegeDevAccess {
public:
    std::vector<TowerState> Towers() override;
    void SwitchState(State state) override;
    bool SetLevel(int32_t towerId, int32_t level) override;
    void SetUnitsCount(int32_t towerId, int32_t count) override;

    // Installs one for the process; the mode's registration calls it.
    static void InstallForProcess();

private:
    static Data::Battlefield& RunningBattlefield();
    static Data::Tower* Find(int32_t towerId);
};

}  // namespace BrambleSiege::Gameplay
