#include "battle/systems/UnitSupportSystem.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityAoeHealConfig.h"

namespace Battle {

namespace {

template <class T>
int32_t IndexOf(const std::vector<T*>& list, const T* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int32_t>(at - list.begin());
}

}  // namespace

UnitSupportSystemFindAllyJob::UnitSupportSystemFindAllyJob(UnitSystem& unitSystem, const std::vector<NPCData>& npcDatas,
                                                           const std::vector<int32_t>& charactersNeedHeal,
                                                           const std::vector<CharacterData>& characterDatas,
                                                           BattleRandom& rnd, IServiceLocator& locator)
    : Job(locator),
      _unitSystem(&unitSystem),
      _npcDatas(&npcDatas),
      _charactersNeedHeal(&charactersNeedHeal),
      _characterDatas(&characterDatas),
      _rnd(&rnd) {}

void UnitSupportSystemFindAllyJob::Start(int count) {
    _count = count > 0 ? count : 0;
    SupportTargets.assign(static_cast<size_t>(_count), -1);
    if (_tempTargets.size() < static_cast<size_t>(_count)) {
        _tempTargets.resize(static_cast<size_t>(_count));
    }
    for (auto& list : _tempTargets) {
        list.clear();
    }
    _existingCharacters = &_unitSystem->existingCharacters;
    Job::Start(count);
}

bool UnitSupportSystemFindAllyJob::Exists(int32_t characterIndex) const {
    return characterIndex >= 0 && static_cast<size_t>(characterIndex) < _existingCharacters->size() &&
           (*_existingCharacters)[static_cast<size_t>(characterIndex)];
}

void UnitSupportSystemFindAllyJob::Execute(int index) {
    const NPCData& healer = (*_npcDatas)[static_cast<size_t>(index)];
    if (!healer.needsTarget || !Exists(healer.characterIndex)) {
        return;
    }
    auto& candidates = _tempTargets[static_cast<size_t>(index)];
    const auto& needHeal = *_charactersNeedHeal;
    // From the last candidate down: draw r counts from the end. A wounded healer is its own
    // candidate.
    for (auto k = static_cast<int32_t>(needHeal.size()) - 1; k >= 0; --k) {
        const CharacterData& data = (*_characterDatas)[static_cast<size_t>(needHeal[static_cast<size_t>(k)])];
        if (data.groupsMask == healer.groupsMask && Exists(data.characterIndex)) {
            candidates.push_back(k);
        }
    }
}

void UnitSupportSystemFindAllyJob::Complete() {
    Job::Complete();
    // The draws, one per healer with candidates, in healer order: never on a worker.
    for (int32_t q = 0; q < _count; ++q) {
        auto& candidates = _tempTargets[static_cast<size_t>(q)];
        if (candidates.empty()) {
            continue;
        }
        const int32_t r = _rnd->Range(0, static_cast<int32_t>(candidates.size()));
        SupportTargets[static_cast<size_t>(q)] =
            (*_charactersNeedHeal)[static_cast<size_t>(candidates[static_cast<size_t>(r)])];
        candidates.clear();
    }
    _count = 0;
}

UnitSupportSystem::~UnitSupportSystem() { Unsubscribe(); }

std::string_view UnitSupportSystem::GetSystemTypeName() const { return Ember::TypeName<UnitSupportSystem>(); }

void UnitSupportSystem::Initialize(IServiceLocator& locator) {
    _abilityManager = locator.GetInstance<AbilityManager>();
    _characterSystem = locator.GetInstance<UnitSystem>();
    _battleRandom = locator.GetInstance<BattleRandom>();
    _log = locator.GetInstance<ILogger>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &UnitSupportSystem::OnUnitCreated);
    _bus->Subscribe<EventUnitDisposed>(this, &UnitSupportSystem::OnUnitDisposed);
    _bus->Subscribe<EventUnitKilled>(this, &UnitSupportSystem::OnUnitKilled);
    _bus->Subscribe<EventUnitStatusMindControl>(this, &UnitSupportSystem::OnUnitMindControlled);
    JobBaseSystem::Initialize(locator);
}

void UnitSupportSystem::Dispose() {
    JobBaseSystem::Dispose();
    Unsubscribe();
}

void UnitSupportSystem::Unsubscribe() {
    if (_bus) {
        _bus->Unsubscribe<EventUnitCreated>(this, &UnitSupportSystem::OnUnitCreated);
        _bus->Unsubscribe<EventUnitDisposed>(this, &UnitSupportSystem::OnUnitDisposed);
        _bus->Unsubscribe<EventUnitKilled>(this, &UnitSupportSystem::OnUnitKilled);
        _bus->Unsubscribe<EventUnitStatusMindControl>(this, &UnitSupportSystem::OnUnitMindControlled);
        _bus.reset();
    }
}

int32_t UnitSupportSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_supportCharacters.size() + _npcs.size() + _npcStates.size() + _npcDatas.size()) +
           _supportPairs.Count() + static_cast<int32_t>(_characterDatas.size());
}

int32_t UnitSupportSystem::GetGroupsMask(CharacterGroup group) {
    const auto value = static_cast<int32_t>(group);
    auto at = std::find(_characterGroups.begin(), _characterGroups.end(), value);
    if (at == _characterGroups.end()) {
        _characterGroups.push_back(value);
        at = _characterGroups.end() - 1;
    }
    // A shift of 32 or more is undefined: the count wraps as the game's integers do.
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(at - _characterGroups.begin()) & 31u));
}

std::unique_ptr<UnitSupportSystem::FindAllyJob> UnitSupportSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<FindAllyJob>(*_characterSystem, _npcDatas, _charactersNeedHeal, _characterDatas,
                                         *_battleRandom, locator);
}

void UnitSupportSystem::OnInitialized(Unit& unit) {
    const int32_t mask = GetGroupsMask(unit.Group);
    if (IndexOf(_supportCharacters, &unit) < 0) {
        _supportCharacters.push_back(&unit);
        // Units not yet registered share one id: the first one's list is kept.
        if (!_supportPairs.ContainsKey(unit.GetInstanceID())) {
            _supportPairs.Add(unit.GetInstanceID(), {});
        }
        if (unit.Id() == -1) {
            _log->LogError(Ember::Format("CharacterData.CharacterIndex of [{0}] cant be -1", unit.ToString()));
        }
        _characterDatas.emplace_back(unit.Id(), mask, true, 0, 0);
    }
    AttackMachineState* state =
        AbilityManager::GetAbilityState<::Model::Configs::AbilityAoeHealConfig, AoeDamageMachineState>(unit);
    if (state == nullptr || IndexOf(_npcs, &unit) >= 0) {
        return;
    }
    _npcs.push_back(&unit);
    _npcStates.push_back(state);
    _npcDatas.emplace_back(false, unit.Id(), mask);
}

void UnitSupportSystem::OnDisposed(Unit& unit) {
    if (const int32_t p = IndexOf(_supportCharacters, &unit); p >= 0) {
        ListExtensions::RemoveAtSwapBack(_supportCharacters, p);
        ListExtensions::RemoveAtSwapBack(_characterDatas, p);
    }
    std::vector<Unit*> healers;
    if (_supportPairs.TryGetValue(unit.GetInstanceID(), healers)) {
        // Every healer that ever picked the unit, whether or not it is still its target.
        for (Unit* healer : healers) {
            if (const int32_t q = IndexOf(_npcs, healer); q >= 0 && _npcStates[static_cast<size_t>(q)] != nullptr) {
                _npcStates[static_cast<size_t>(q)]->SetTarget(nullptr);
            }
        }
        _supportPairs.Remove(unit.GetInstanceID());
    }
    if (const int32_t q = IndexOf(_npcs, &unit); q >= 0) {
        ListExtensions::RemoveAtSwapBack(_npcs, q);
        ListExtensions::RemoveAtSwapBack(_npcDatas, q);
        ListExtensions::RemoveAtSwapBack(_npcStates, q);
    }
}

bool UnitSupportSystem::Schedule() {
    if (_npcs.empty()) {
        return false;
    }
    for (size_t q = 0; q < _npcs.size(); ++q) {
        const AttackMachineState* state = _npcStates[q];
        const Unit* target = state != nullptr ? state->Target() : nullptr;
        _npcDatas[q].needsTarget = target == nullptr || !target->IsActive() || target->IsMaxHeals();
    }
    _charactersNeedHeal.clear();
    for (size_t p = 0; p < _supportCharacters.size(); ++p) {
        if (!_supportCharacters[p]->IsMaxHeals()) {
            _charactersNeedHeal.push_back(static_cast<int32_t>(p));
        }
    }
    // Nobody to heal: no search, no draw, every healer keeps its target.
    if (_charactersNeedHeal.empty()) {
        return false;
    }
    GetJob().Start(static_cast<int>(_npcs.size()));
    return true;
}

void UnitSupportSystem::ProcessJobResults() {
    const auto& results = GetJob().SupportTargets;
    // Units created or removed since the search may shift positions: stay within bounds.
    for (size_t q = 0; q < _npcs.size() && q < results.size(); ++q) {
        const int32_t t = results[q];
        if (t == -1 || t < 0 || static_cast<size_t>(t) >= _supportCharacters.size()) {
            continue;
        }
        Unit* target = _supportCharacters[static_cast<size_t>(t)];
        if (_npcStates[q] != nullptr) {
            _npcStates[q]->SetTarget(target);
        }
        // The same healer may stand there several times.
        if (!_supportPairs.ContainsKey(target->GetInstanceID())) {
            _supportPairs.Add(target->GetInstanceID(), {});
        }
        _supportPairs.Item(target->GetInstanceID()).push_back(_npcs[q]);
    }
}

void UnitSupportSystem::OnUnitCreated(const EventUnitCreated& event) { OnInitialized(*event.Unit); }
void UnitSupportSystem::OnUnitDisposed(const EventUnitDisposed& event) { OnDisposed(*event.Unit); }
void UnitSupportSystem::OnUnitKilled(const EventUnitKilled& event) { OnDisposed(*event.Unit); }

void UnitSupportSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    // Joins its new side.
    OnDisposed(*event.Target);
    OnInitialized(*event.Target);
}

}  // namespace Battle
