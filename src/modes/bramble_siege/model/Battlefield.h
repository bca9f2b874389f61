#pragma once
// The tower-capture battlefield: towers by node id, the units on the roads, the systems that
// step them, the capture and upgrade records and the result. Float, once per frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "math/OrderedDictionary.h"
#include "modes/bramble_siege/model/BattlefieldSystems.h"
#include "modes/bramble_siege/model/BrambleGraph.h"
#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/model/Notification.h"
#include "modes/bramble_siege/model/PathFinder.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/model/UniformRandom.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Model::Configs {
class IBrambleSiegeStarCondition;
}

namespace BrambleSiege::Gameplay::Data {

struct TowerCaptureRecord {
    Faction Invader = Faction::Self;
    Faction Owner = Faction::Self;
    // The tower's level just before the capture.
    int32_t Level = 0;
};

struct TowerUpgradeRecord {
    Faction FactionOwner = Faction::Self;
    int32_t Level = 0;
};

class Battlefield {
public:
    using State = BattlefieldState;
    using TowerMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, Tower*>;
    using UnitList = std::vector<std::shared_ptr<BrambleSiegeUnit>>;

    // ArgumentOutOfRangeException, before anything is built, for node ids other than 0 to N-1
    // and for a node whose tower id and level have no row; then for a faction outside 0 to 2.
    explicit Battlefield(BrambleGraph graph);
    ~Battlefield();
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    const TowerMap& Towers() const { return towers_; }
    // Towers in node order.
    const std::vector<Tower*>& TowerList() const { return towerList_; }
    const UnitList& Units() const { return units_; }
    const BrambleGraph& Graph() const { return graph_; }
    State BattleState() const { return battleState_; }
    float TotalTime() const { return totalTime_; }
    float Duration() const { return duration_; }
    int32_t TowersPlayerInitial() const { return towersPlayerInitial_; }
    int32_t TowersNeutralInitial() const { return towersNeutralInitial_; }
    int32_t TowersEnemyInitial() const { return towersEnemyInitial_; }
    const std::vector<TowerCaptureRecord>& CaptureHistory() const { return captureHistory_; }
    const std::vector<TowerUpgradeRecord>& UpgradeHistory() const { return upgradeHistory_; }
    UnitSpawnSystem& SpawnSystem() { return *unitSpawnSystem_; }
    // The bots' chance: the shared source unless one was given; not owned.
    IUniformRandom& Random() const { return *random_; }
    void SetRandom(IUniformRandom* random) { random_ = random != nullptr ? random : &SharedUniformRandom(); }

    Notification<const std::shared_ptr<BrambleSiegeUnit>&>& UnitAdded() { return unitAdded_; }
    Notification<const std::shared_ptr<BrambleSiegeUnit>&>& UnitRemoved() { return unitRemoved_; }

    void AddSystem(std::unique_ptr<IBattlefieldSystem> system);
    void Update(float dt);
    void Enqueue(Tower& from, Tower& to, Faction faction, float delay);
    void AddUnit(std::shared_ptr<BrambleSiegeUnit> unit);
    void RemoveUnit(const std::shared_ptr<BrambleSiegeUnit>& unit);
    bool GetPath(const Tower& from, const Tower& to, Faction faction, TowerPath& path);

    // Road operations on the edge from fromId to toId; KeyNotFoundException without one.
    Platform::Vector3 GetPosition(int32_t fromId, int32_t toId, float t) const;
    Platform::Quaternion GetDirection(int32_t fromId, int32_t toId, float t) const;
    float Travel(int32_t fromId, int32_t toId, float t, float distance) const;
    float GetPathLength(int32_t fromId, int32_t toId) const;
    std::vector<int32_t> GetConnections(int32_t from) const;
    BrambleGraph::Connections GetSplineConnections(int32_t towerId) const;

    int32_t CountTotalUnitsForUI(Faction faction) const;
    int32_t TowersCaptured() const;
    // NotImplementedException for a row of another kind, or none.
    bool CheckCondition(const Model::Configs::IBrambleSiegeStarCondition* condition) const;

    void Subscribe();
    void Unsubscribe();
    void SetTimer(float seconds) { duration_ = seconds; }
    void SwitchState(State state);

private:
    void OnTowerUpgradeCompleted(const EventBrambleSiegeTowerUpgradeCompleted& event);
    void OnTowerBeforeCapture(const EventBrambleSiegeTowerBeforeCapture& event);
    void OnTowerChanged(const EventBrambleSiegeTowerChanged& event);

    // Owns the towers; the map and the list point into it.
    std::vector<std::unique_ptr<Tower>> towerStorage_;
    TowerMap towers_;
    std::vector<Tower*> towerList_;
    BrambleGraph graph_;
    UnitSpawnSystem* unitSpawnSystem_ = nullptr;
    std::unique_ptr<PathFinder> pathFinder_;
    IUniformRandom* random_ = &SharedUniformRandom();
    std::vector<std::unique_ptr<IBattlefieldSystem>> systems_;
    UnitList units_;
    Notification<const std::shared_ptr<BrambleSiegeUnit>&> unitAdded_;
    Notification<const std::shared_ptr<BrambleSiegeUnit>&> unitRemoved_;
    State battleState_ = State::Battle;
    float totalTime_ = 0.0f;
    float duration_ = 0.0f;
    std::vector<TowerCaptureRecord> captureHistory_;
    std::vector<TowerUpgradeRecord> upgradeHistory_;
    int32_t towersPlayerInitial_ = 0;
    int32_t towersNeutralInitial_ = 0;
    int32_t towersEnemyInitial_ = 0;
};

}  // namespace BrambleSiege::Gameplay::Data
