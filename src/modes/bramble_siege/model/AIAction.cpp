/*
 * Carries out a bot's chosen move, either as an upgrade of the source tower or as sends queued on
 * the battlefield's spawn system.
 */
#include "modes/bramble_siege/model/AIAction.h"

#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"

namespace BrambleSiege::Gameplay::AI {

void AIAction::Invoke() const {
    auto& spawn = Battlefield->SpawnSystem();
    switch (Action) {
        case AIActionType::Upgrade:
            // Target is null for upgrades, so only Source is used here.
            Source->Upgrade();
            return;
        case AIActionType::Attack:
        case AIActionType::TopUp:
            spawn.Enqueue(*Source, *Target, Faction, 0.0f);
            return;
        case AIActionType::Capture: {
            // Three halves of what is left; the delays only stagger their first waves.
            spawn.Enqueue(*Source, *Target, Faction, 0.0f);
            // With a draw of 0.5 this send waits 0.15 s and the next one 0.25 s. Changing the
            // number or order of draws changes what a seeded run does afterwards.
            const float r1 = Battlefield->Random().Next();
            spawn.Enqueue(*Source, *Target, Faction, 0.1f + 0.1f * r1);
            const float r2 = Battlefield->Random().Next();
            spawn.Enqueue(*Source, *Target, Faction, 0.2f + 0.1f * r2);
            return;
        }
    }
}

}  // namespace BrambleSiege::Gameplay::AI
