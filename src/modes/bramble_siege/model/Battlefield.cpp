/*
 * Runs one battle on a graph of towers: it builds the towers and the stepping systems, advances
 * them each frame and decides the result. A frame steps the systems, then the towers, then looks
 * at who still holds a tower and whether time is up. Captures and upgrades come in as bus events
 * and are kept as records, from which several star conditions are judged. The constructor does not
 * subscribe, so Subscribe must be called before play for those records to fill.
 */
#include "modes/bramble_siege/model/Battlefield.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "config/battle/BsStarConditionCaptureAllConfig.h"
#include "config/battle/BsStarConditionCaptureConfig.h"
#include "config/battle/BsStarConditionCompleteLevelConfig.h"
#include "config/battle/BsStarConditionNoEnemyCaptureConfig.h"
#include "config/battle/BsStarConditionUpgradeTowerConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::Data {

namespace {

// Room reserved up front to spare reallocations, not a limit: units_ grows past it when needed.
constexpr size_t UnitsCapacity = 300;

// The path finder indexes by node id and a tower reads its row at once, so both are checked
// before anything is built.
void CheckNodes(const BrambleGraph& graph) {
    const auto count = static_cast<int32_t>(graph.Nodes().size());
    for (const auto& node : graph.Nodes()) {
        if (node.Id < 0 || node.Id >= count) {
            throw Ember::ArgumentOutOfRangeException(
                "Id", std::to_string(node.Id),
                Ember::Format("Node id {0} is outside 0 to {1}", node.Id, count - 1));
        }
        if (TowerLevelsHelper::GetTowerConfig(node.Metadata.TowerType, node.Metadata.Level) == nullptr) {
            throw Ember::ArgumentOutOfRangeException(
                "TowerType", node.Metadata.TowerType,
                Ember::Format("Node {0}: no level {1} row of tower id {2}", node.Id, node.Metadata.Level,
                              node.Metadata.TowerType));
        }
    }
}

}  // namespace

Battlefield::Battlefield(BrambleGraph graph) : graph_(std::move(graph)) {
    // Reads the member, because the parameter has already been moved from.
    CheckNodes(graph_);
    units_.reserve(UnitsCapacity);
    for (const auto& node : graph_.Nodes()) {
        const BrambleNodeMeta& meta = node.Metadata;
        // Towers receive this while the systems and the path finder are still null, so a tower's
        // constructor must not enqueue units or ask for a path.
        auto tower = std::make_unique<Tower>(node.Id, meta.TowerType, this, meta.Level, meta.InitialCount, meta.Faction,
                                             meta.Position);
        // The raw pointers are taken before ownership moves into towerStorage_. They stay valid as
        // that vector grows, since the towers themselves live on the heap.
        towers_.Add(node.Id, tower.get());
        towerList_.push_back(tower.get());
        towerStorage_.push_back(std::move(tower));
        // These counts describe the start only; later captures leave them unchanged.
        switch (meta.Faction) {
            case Faction::Self:
                ++towersPlayerInitial_;
                break;
            case Faction::Neutral:
                ++towersNeutralInitial_;
                break;
            case Faction::Enemy:
                ++towersEnemyInitial_;
                break;
            default:
                throw Ember::ArgumentOutOfRangeException("Faction", std::to_string(static_cast<int32_t>(meta.Faction)),
                                                         "Specified argument was out of the range of valid values.");
        }
    }
    // Spawning is stepped before moving, so a unit released in a frame also makes its first move
    // in that frame. The plain pointer is kept for Enqueue, while systems_ owns the object.
    auto spawn = std::make_unique<UnitSpawnSystem>(this);
    unitSpawnSystem_ = spawn.get();
    systems_.push_back(std::move(spawn));
    systems_.push_back(std::make_unique<UnitsMoveSystem>(this));
    systems_.push_back(std::make_unique<TowerUnitsSystem>(this));
    // Takes the address of the graph_ member, which holds for the battlefield's whole life because
    // it can be neither copied nor moved.
    pathFinder_ = std::make_unique<PathFinder>(this, &graph_, static_cast<int32_t>(towerList_.size()));
}

Battlefield::~Battlefield() {
    // A dropped battlefield must not stay on the bus.
    Unsubscribe();
}

void Battlefield::AddSystem(std::unique_ptr<IBattlefieldSystem> system) {
    systems_.push_back(std::move(system));
}

void Battlefield::Update(float dt) {
    // Once the battle is decided nothing advances any more, the clock included.
    if (battleState_ != State::Battle) {
        return;
    }
    totalTime_ += dt;
    // Goes by index because a system may call AddSystem during the pass, which can reallocate the
    // vector. A system added that way still runs in the same frame.
    for (size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->UpdateSystem(dt);
    }
    for (Tower* tower : towerList_) {
        tower->Update(dt);
    }
    // Only towers count for the result, so a side with units on the road but no tower is already
    // out.
    bool anySelf = false;
    bool anyEnemy = false;
    for (const Tower* tower : towerList_) {
        anySelf = anySelf || tower->Faction() == Faction::Self;
        anyEnemy = anyEnemy || tower->Faction() == Faction::Enemy;
    }
    // The order settles ties. With only neutral towers left the battle is lost, and taking the
    // last enemy tower in the very frame the time runs out still wins. A duration of 0 or less
    // means no time limit.
    if (!anySelf) {
        SwitchState(State::Lose);
    } else if (!anyEnemy) {
        SwitchState(State::Win);
    } else if (duration_ > 0.0f && duration_ <= totalTime_) {
        SwitchState(State::Lose);
    }
}

void Battlefield::Enqueue(Tower& from, Tower& to, Faction faction, float delay) {
    unitSpawnSystem_->Enqueue(from, to, faction, delay);
}

void Battlefield::AddUnit(std::shared_ptr<BrambleSiegeUnit> unit) {
    // Added to the list before the notification, so listeners already find the unit in Units().
    units_.push_back(unit);
    unitAdded_.Raise(unit);
}

void Battlefield::RemoveUnit(const std::shared_ptr<BrambleSiegeUnit>& unit) {
    const std::shared_ptr<BrambleSiegeUnit> removed = unit;  // the caller's reference may live in the list
    auto it = std::find(units_.begin(), units_.end(), removed);
    if (it != units_.end()) {
        units_.erase(it);
    }
    // Raised after the erase, so listeners see the list without the unit. It is also raised when
    // the unit was not in the list.
    unitRemoved_.Raise(removed);
}

bool Battlefield::GetPath(const Tower& from, const Tower& to, Faction faction, TowerPath& path) {
    return pathFinder_->FindPath(from.Id(), to.Id(), faction, path);
}

Platform::Vector3 Battlefield::GetPosition(int32_t fromId, int32_t toId, float t) const {
    return graph_.GetConnection(fromId, toId).Metadata.GetPosition(t);
}

Platform::Quaternion Battlefield::GetDirection(int32_t fromId, int32_t toId, float t) const {
    return graph_.GetConnection(fromId, toId).Metadata.GetDirection(t);
}

float Battlefield::Travel(int32_t fromId, int32_t toId, float t, float distance) const {
    return graph_.GetConnection(fromId, toId).Metadata.Travel(t, distance);
}

float Battlefield::GetPathLength(int32_t fromId, int32_t toId) const {
    return graph_.GetConnection(fromId, toId).Metadata.Length();
}

// Follows the edges that leave the tower and builds a fresh list on each call.
std::vector<int32_t> Battlefield::GetConnections(int32_t from) const {
    std::vector<int32_t> ids;
    for (const auto& edge : graph_.GetConnections(from)) {
        ids.push_back(edge.To);
    }
    return ids;
}

BrambleGraph::Connections Battlefield::GetSplineConnections(int32_t towerId) const {
    return graph_.GetConnections(towerId);
}

// Sums garrisons only; units on the road are not included.
int32_t Battlefield::CountTotalUnitsForUI(Faction faction) const {
    int32_t total = 0;
    for (const Tower* tower : towerList_) {
        if (tower->Faction() == faction) {
            total += tower->UnitsCountForUI();
        }
    }
    return total;
}

// Counts captures, not distinct towers: a tower taken, lost and taken again counts twice.
int32_t Battlefield::TowersCaptured() const {
    return static_cast<int32_t>(std::count_if(captureHistory_.begin(), captureHistory_.end(),
                                              [](const TowerCaptureRecord& r) { return r.Invader == Faction::Self; }));
}

bool Battlefield::CheckCondition(const Model::Configs::IBrambleSiegeStarCondition* condition) const {
    using namespace Model::Configs;
    // Looks at the present owners rather than the history, so a single neutral tower fails it.
    if (dynamic_cast<const BsStarConditionCaptureAllConfig*>(condition) != nullptr) {
        return std::all_of(towerList_.begin(), towerList_.end(),
                           [](const Tower* tower) { return tower->Faction() == Faction::Self; });
    }
    if (const auto* upgrade = dynamic_cast<const BsStarConditionUpgradeTowerConfig*>(condition)) {
        const auto count = std::count_if(upgradeHistory_.begin(), upgradeHistory_.end(), [&](const TowerUpgradeRecord& r) {
            // The level must match exactly here, while captures below accept that level or higher.
            // For level 2, an upgrade recorded at level 3 does not count, but a captured tower of
            // level 3 does.
            return r.FactionOwner == Faction::Self && r.Level == upgrade->Level();
        });
        return count >= upgrade->Count();
    }
    if (const auto* capture = dynamic_cast<const BsStarConditionCaptureConfig*>(condition)) {
        const auto count = std::count_if(captureHistory_.begin(), captureHistory_.end(), [&](const TowerCaptureRecord& r) {
            return r.Invader == Faction::Self && r.Level >= capture->Level();
        });
        return count >= capture->Count();
    }
    if (const auto* noEnemy = dynamic_cast<const BsStarConditionNoEnemyCaptureConfig*>(condition)) {
        // Counts every loss of a player's tower, whoever took it, and repeated losses of one tower
        // add up. With a limit of 1, one loss passes and two fail.
        const auto count = std::count_if(captureHistory_.begin(), captureHistory_.end(),
                                         [](const TowerCaptureRecord& r) { return r.Owner == Faction::Self; });
        return count <= noEnemy->EnemyCaptureLimit();
    }
    if (const auto* complete = dynamic_cast<const BsStarConditionCompleteLevelConfig*>(condition)) {
        // The clock stops with the battle, so the answer no longer changes after the result.
        return totalTime_ <= static_cast<float>(complete->Seconds());
    }
    throw Ember::NotImplementedException("The method or operation is not implemented.");
}

void Battlefield::Subscribe() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &Battlefield::OnTowerUpgradeCompleted);
    bus.Subscribe<EventBrambleSiegeTowerBeforeCapture>(this, &Battlefield::OnTowerBeforeCapture);
    bus.Subscribe<EventBrambleSiegeTowerChanged>(this, &Battlefield::OnTowerChanged);
}

// Must name the same three events as Subscribe. One left out would keep a pointer to a destroyed
// battlefield on the bus, as the destructor relies on this method.
void Battlefield::Unsubscribe() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<EventBrambleSiegeTowerUpgradeCompleted>(this, &Battlefield::OnTowerUpgradeCompleted);
    bus.Unsubscribe<EventBrambleSiegeTowerBeforeCapture>(this, &Battlefield::OnTowerBeforeCapture);
    bus.Unsubscribe<EventBrambleSiegeTowerChanged>(this, &Battlefield::OnTowerChanged);
}

void Battlefield::SwitchState(State state) {
    // Stored before publishing, so handlers that read BattleState() get the new state.
    battleState_ = state;
    EventBrambleSiegeBattlefieldStateChanged changed(state);
    Client::ServiceBus::Instance().Publish(changed);
}

void Battlefield::OnTowerUpgradeCompleted(const EventBrambleSiegeTowerUpgradeCompleted& event) {
    // Copies the values instead of keeping the tower, so later captures and upgrades do not alter
    // the record.
    upgradeHistory_.push_back(TowerUpgradeRecord{event.Tower()->Faction(), event.Tower()->Level()});
}

void Battlefield::OnTowerBeforeCapture(const EventBrambleSiegeTowerBeforeCapture& event) {
    captureHistory_.push_back(TowerCaptureRecord{event.FactionInvader(), event.FactionOwner(), event.Tower()->Level()});
    // Paths are asked for per faction, so cached ones are dropped with each capture and searched
    // anew.
    pathFinder_->InvalidatePathCache();
}

void Battlefield::OnTowerChanged(const EventBrambleSiegeTowerChanged& event) {
    Tower* tower = nullptr;
    // Looked up by id, so an event for an id this battlefield does not hold is ignored.
    if (towers_.TryGetValue(event.Tower()->Id(), tower)) {
        tower->Changed();
    }
}

}  // namespace BrambleSiege::Gameplay::Data
