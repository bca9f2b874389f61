#pragma once
// The effects a unit carries, in application order. Containers only keep the list and
// raise their callbacks; the stats an effect raises are the effect service's work.

#include <string>
#include <vector>

#include "battle/kernel/Event.h"
#include "battle/world/AbilityEffect.h"

namespace Battle {

class EffectContainer {
public:
    const std::vector<AbilityEffect>& AppliedEffects() const { return appliedEffects_; }

    void Apply(const std::string& effectId, Unit* source) {
        appliedEffects_.push_back({effectId, source});
        if (EffectApplied.Empty()) {
            return;
        }
        // A copy: a callback may apply further effects and move the list.
        const AbilityEffect entry = appliedEffects_.back();
        EffectApplied.Invoke(entry);
    }

    // Takes off the first entry of that id and that very source; nothing when there is none.
    void Remove(const std::string& effectId, Unit* source) {
        for (auto it = appliedEffects_.begin(); it != appliedEffects_.end(); ++it) {
            if (it->EffectId == effectId && it->Source == source) {
                AbilityEffect removed = std::move(*it);
                appliedEffects_.erase(it);
                EffectRemoved.Invoke(removed);
                return;
            }
        }
    }

    // From any source.
    bool HasEffect(const std::string& effectId) const {
        for (const AbilityEffect& entry : appliedEffects_) {
            if (entry.EffectId == effectId) {
                return true;
            }
        }
        return false;
    }

    bool HasEffect(const std::string& effectId, const Unit* source) const {
        for (const AbilityEffect& entry : appliedEffects_) {
            if (entry.EffectId == effectId && entry.Source == source) {
                return true;
            }
        }
        return false;
    }

    Event<const AbilityEffect&> EffectApplied;
    Event<const AbilityEffect&> EffectRemoved;

private:
    std::vector<AbilityEffect> appliedEffects_;
};

}  // namespace Battle
