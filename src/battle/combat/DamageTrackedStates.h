#pragma once
// The passive states that follow their owner's damage, one per owner in order of
// application: an entry goes when its state is disposed, and all go when the war ends.

#include <functional>
#include <memory>
#include <utility>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class State>
class DamageTrackedStates {
public:
    using DamageHandler = std::function<void(Unit&, const Damage&)>;

    DamageTrackedStates() = default;
    // The subscriptions refer to this object.
    DamageTrackedStates(const DamageTrackedStates&) = delete;
    DamageTrackedStates& operator=(const DamageTrackedStates&) = delete;

    // A later state of the same owner replaces the earlier one.
    void Track(State& state, DamageHandler onDamaged) {
        auto entry = std::make_shared<Entry>();
        entry->TrackedState = &state;
        entry->Disposed = state.Disposed.Subscribe([this](AttackMachineState& s) { Release(s); });
        entry->Damaged = state.Owner().Damaged.Subscribe(std::move(onDamaged));
        entries_.SetItem(&state.Owner(), std::move(entry));
    }

    State* Find(Unit& owner) const {
        std::shared_ptr<Entry> entry;
        return entries_.TryGetValue(&owner, entry) ? entry->TrackedState : nullptr;
    }

    // Stops following every state, handing each to the callback first in order of application.
    template <class F>
    void ReleaseAll(F&& each) {
        for (const auto& item : entries_) {
            item.second->Disposed.Reset();
            item.second->Damaged.Reset();
            each(*item.second->TrackedState);
        }
        entries_.Clear();
    }
    void ReleaseAll() {
        ReleaseAll([](State&) {});
    }

private:
    struct Entry {
        State* TrackedState = nullptr;
        Subscription Disposed;
        Subscription Damaged;
    };

    void Release(AttackMachineState& state) {
        auto* typed = dynamic_cast<State*>(&state);
        if (typed == nullptr) {
            return;
        }
        Unit* owner = &typed->Owner();
        std::shared_ptr<Entry> entry;
        if (entries_.TryGetValue(owner, entry) && entry->TrackedState == typed) {
            entry->Disposed.Reset();
            entry->Damaged.Reset();
            entries_.Remove(owner);
        }
    }

    Utils::OrderedCollections::OrderedDictionary<Unit*, std::shared_ptr<Entry>> entries_;
};

}  // namespace Battle
