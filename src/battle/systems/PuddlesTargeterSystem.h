#pragma once
// Picks the targets of a puddle ability: one zero-duration search around the caster per
// cast, its units handled in the next step, where the wanted number of targets is drawn at
// random (distinct while the search found enough, then repeats from the chosen ones).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/StatAliasConfig.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

// One search's finds and what it was for.
template <class TState>
struct PuddlesTargetsInfo {
    // In the order the search delivered them.
    std::vector<Unit*> PossibleTargets;
    Unit* Source = nullptr;
    TState* State = nullptr;
    int32_t NumTargetsNeed = 0;

    // A kept table node keeps the list's room for the next search.
    void Clear() {
        PossibleTargets.clear();
        Source = nullptr;
        State = nullptr;
        NumTargetsNeed = 0;
    }
};

namespace Utils::OrderedCollections::Detail {
template <class TState>
struct ClearedInPlace<PuddlesTargetsInfo<TState>> : std::true_type {};
}  // namespace Utils::OrderedCollections::Detail

// TSystem is the deriving system; TState the ability's state, an IPuddlesMachineState.
template <class TSystem, class TState>
class PuddlesTargeterSystem : public UnitAreaSystem<TSystem> {
public:
    using PuddlesInfo = PuddlesTargetsInfo<TState>;

    void Initialize(IServiceLocator& locator) override {
        UnitAreaSystemBase::Initialize(locator);
        configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>().get();
        battleRandom_ = locator.GetInstance<BattleRandom>().get();
        warBus_ = locator.GetInstance<IBattleServiceBus>().get();
        warBus_->Subscribe<EventWarManagerWarEnded>(this, &PuddlesTargeterSystem::OnWarEnded);
    }

    void Dispose() override {
        if (warBus_ != nullptr) {
            warBus_->Unsubscribe<EventWarManagerWarEnded>(this, &PuddlesTargeterSystem::OnWarEnded);
            warBus_ = nullptr;
        }
        UnitAreaSystemBase::Dispose();
    }

    int32_t GetSystemHashCode() override {
        return UnitAreaSystemBase::GetSystemHashCode() + puddlesInfos_.Count();
    }

    // One search around the caster's current position; units found only while it lives.
    void AddAoe(Unit& source, TState& state, CharacterGroup targetGroup, int32_t numTargetNeed) {
        const FixMath::F64 radius(state.TargetsFindingRadius());
        const AreaEffect area = UnitAreaSystemBase::AddAoe(
            source, radius, radius, FixMath::F64::Zero, source.Position, targetGroup, true, 360, true,
            std::numeric_limits<int32_t>::max(), true, false, FixMath::F64::Zero, FixMath::F64::Zero);
        PuddlesInfo info;
        info.Source = &source;
        info.State = &state;
        info.NumTargetsNeed = numTargetNeed;
        puddlesInfos_.Add(area.id, info);
    }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override {
        if (!puddlesInfos_.ContainsKey(areaEffect.id) || IsUnTargetable(destCharacter)) {
            return;
        }
        puddlesInfos_.Item(areaEffect.id).PossibleTargets.push_back(&destCharacter);
    }

    // Every info still in the table, also one whose search has not run yet: that one is
    // reported with no targets now and again with its targets in the next step.
    void PostprocessAreaEffects() override {
        // Kept lists: a search is handled in most steps of a puddle caster's fight.
        std::vector<int32_t>& ids = ids_;
        ids.clear();
        for (int32_t id : puddlesInfos_.Keys()) {
            ids.push_back(id);
        }
        for (int32_t id : ids) {
            if (!puddlesInfos_.ContainsKey(id)) {
                continue;
            }
            PuddlesInfo& info = puddlesInfos_.Item(id);
            std::vector<Unit*>& chosen = chosen_;
            chosen.clear();
            const auto need = static_cast<size_t>(std::max(info.NumTargetsNeed, 0));
            if (!info.PossibleTargets.empty()) {
                while (!info.PossibleTargets.empty() && chosen.size() < need) {
                    const int32_t i =
                        battleRandom_->Range(0, static_cast<int32_t>(info.PossibleTargets.size()));
                    chosen.push_back(info.PossibleTargets[static_cast<size_t>(i)]);
                    info.PossibleTargets.erase(info.PossibleTargets.begin() + i);
                }
                while (chosen.size() < need) {
                    Unit* again = battleRandom_->GetRandomElement(chosen);
                    chosen.push_back(again);
                }
            }
            Unit* source = info.Source;
            TState* state = info.State;
            OnTargetsChoosed(*source, chosen, *state);
        }
    }

    void ResetValues() override {
        UnitAreaSystemBase::ResetValues();
        ClearData();
    }

    // The search is over once its results were handled.
    void RemoveAreaEffect(AreaEffect areaEffect) override {
        UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
        puddlesInfos_.Remove(areaEffect.id);
    }

    virtual void ClearData() {
        if (puddlesInfos_.Count() > 0) {
            puddlesInfos_.Clear();
        }
    }

    // Room for that many searches at once, each listing up to that many targets, taken at
    // set-up: the kept table nodes keep their lists' room.
    void TakeRoom(int32_t searches, int32_t targets) {
        if (searches <= 0) {
            return;
        }
        const auto room = static_cast<size_t>(searches);
        this->aoesNeedAdd_.reserve(room);
        this->aoesInProgress_.reserve(room);
        puddlesInfos_.Reserve(searches);
        for (int32_t id = 0; id < searches; ++id) {
            puddlesInfos_.Add(id, PuddlesInfo{});
            puddlesInfos_.Item(id).PossibleTargets.reserve(static_cast<size_t>(std::max(targets, 0)));
        }
        puddlesInfos_.Clear();
        ids_.reserve(room);
        chosen_.reserve(static_cast<size_t>(std::max(targets, 0)));
    }

    // The chosen targets of one search, empty when it found nobody.
    virtual void OnTargetsChoosed(Unit& source, std::vector<Unit*>& targets, TState& state) = 0;

    Utils::OrderedCollections::OrderedDictionary<int32_t, PuddlesInfo> puddlesInfos_;
    // Not owned: locator services.
    ::Model::Configs::IConfigManager* configManager_ = nullptr;
    BattleRandom* battleRandom_ = nullptr;

private:
    void OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ClearData(); }

    bool IsUnTargetable(const Unit& unit) const {
        const auto* alias = configManager_ != nullptr ? configManager_->StatAlias() : nullptr;
        if (alias == nullptr || !alias->UnTargetable()) {
            return false;
        }
        return unit.StatContainer.GetStatValue(*alias->UnTargetable()) > 0;
    }

    IBattleServiceBus* warBus_ = nullptr;
    std::vector<int32_t> ids_;
    std::vector<Unit*> chosen_;
};

}  // namespace Battle
