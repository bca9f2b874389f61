#pragma once
// Small helpers the hero views share: showing and restarting their nodes, reading the tracked
// state as the type a view draws, and looking up another ability of the unit. A view that finds
// the wrong type binds, warns once and then shows nothing.

#include <memory>
#include <string_view>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"

namespace Battle {
class Unit;
}

namespace Client {

class AbstractVFX;

namespace ViewBinding {

void SetActive(Platform::SceneNode* node, bool active);
void SetActive(const Platform::NodeHandle& handle, bool active);
bool IsShown(const Platform::NodeHandle& handle);
// Hides and shows the node again, which replays what it plays.
void Restart(Platform::SceneNode* node);
void Restart(const Platform::NodeHandle& handle);
// Restarts the effect's own timing too, then shows it.
void Restart(AbstractVFX* effect);

// A point inside the unit ball, from the engine's generator.
Platform::Vector3 RandomInsideUnitSphere();

void WarnMismatch(std::string_view view, std::string_view wanted, const Battle::AttackMachineState* state);
void WarnMissing(std::string_view view, std::string_view wanted, const Battle::Unit& unit);

// The tracked state as T, or null with one warning.
template <class T>
const T* TrackedAs(const Battle::AttackMachineState* state, std::string_view view, std::string_view wanted) {
    const T* typed = dynamic_cast<const T*>(state);
    if (typed == nullptr) WarnMismatch(view, wanted, state);
    return typed;
}

// The unit's state of that ability, or null with one warning when it lacks the ability or the
// state has another type.
template <class TConfig, class TState>
const TState* LookUp(const Battle::Unit& unit, std::string_view view, std::string_view wanted) {
    const TState* state = nullptr;
    try {
        state = Battle::AbilityManager::GetAbilityState<TConfig, TState>(unit);
    } catch (const std::exception&) {
        state = nullptr;
    }
    if (state == nullptr) WarnMissing(view, wanted, unit);
    return state;
}

}  // namespace ViewBinding
}  // namespace Client
