#pragma once
// The effects a unit carries, in application order. Containers only keep the list and
// raise their callbacks; the stats an effect raises are the effect service's work.

#include <cstddef>
#include <string>
#include <vector>

#include "battle/kernel/Event.h"
#include "battle/world/AbilityEffect.h"

namespace Battle {

class EffectContainer {
    struct Entry {
        const std::string* EffectId;
        Unit* Source;
    };

public:
    // A read-only view of the entries in application order; it stays valid while the list
    // is not changed.
    class Entries {
    public:
        class Iterator {
        public:
            explicit Iterator(const Entry* at) : at_(at) {}
            AbilityEffect operator*() const { return {*at_->EffectId, at_->Source}; }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator==(const Iterator& other) const = default;

        private:
            const Entry* at_;
        };

        explicit Entries(const std::vector<Entry>& entries) : entries_(&entries) {}
        std::size_t size() const { return entries_->size(); }
        bool empty() const { return entries_->empty(); }
        AbilityEffect operator[](std::size_t i) const { return {*(*entries_)[i].EffectId, (*entries_)[i].Source}; }
        Iterator begin() const { return Iterator(entries_->data()); }
        Iterator end() const { return Iterator(entries_->data() + entries_->size()); }

    private:
        const std::vector<Entry>* entries_;
    };

    // Room for the effects a unit usually carries, made with the unit rather than mid-battle.
    EffectContainer() { appliedEffects_.reserve(32); }

    Entries AppliedEffects() const { return Entries(appliedEffects_); }

    // The entry refers to effectId, which must outlive it: the key of a config row.
    void Apply(const std::string& effectId, Unit* source) {
        appliedEffects_.push_back({&effectId, source});
        EffectApplied.Invoke(AbilityEffect{effectId, source});
    }

    // Takes off the first entry of that id and that very source; nothing when there is none.
    void Remove(const std::string& effectId, Unit* source) {
        for (auto it = appliedEffects_.begin(); it != appliedEffects_.end(); ++it) {
            if (*it->EffectId == effectId && it->Source == source) {
                const AbilityEffect removed{*it->EffectId, it->Source};
                appliedEffects_.erase(it);
                EffectRemoved.Invoke(removed);
                return;
            }
        }
    }

    // From any source.
    bool HasEffect(const std::string& effectId) const {
        for (const Entry& entry : appliedEffects_) {
            if (*entry.EffectId == effectId) {
                return true;
            }
        }
        return false;
    }

    bool HasEffect(const std::string& effectId, const Unit* source) const {
        for (const Entry& entry : appliedEffects_) {
            if (*entry.EffectId == effectId && entry.Source == source) {
                return true;
            }
        }
        return false;
    }

    Event<const AbilityEffect&> EffectApplied;
    Event<const AbilityEffect&> EffectRemoved;

private:
    std::vector<Entry> appliedEffects_;
};

}  // namespace Battle
