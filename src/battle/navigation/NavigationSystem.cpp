#include "battle/navigation/NavigationSystem.h"

#include <algorithm>
#include <cassert>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/RVOMath.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;

// --- The job ---

NavigationSystem::SimulatorTask::SimulatorTask(IServiceLocator& locator) {
    auto factory = locator.GetInstance<IParallelJob::ParallelJobFactory>();
    std::vector<IParallelJob::ParallelJobDelegate> steps;
    steps.emplace_back([this](int index) { Schedule(index); });
    steps.emplace_back([this](int index) { Step(index); });
    steps.emplace_back([this](int index) { Update(index); });
    steps.emplace_back([this](int index) { Collide(index); });
    _parallelJob = (*factory)(std::move(steps));
}

void NavigationSystem::SimulatorTask::Start(const AgentList& agents, const ObstacleList& obstacles,
                                            std::shared_ptr<ObstacleRef> bounds) {
    _agents = &agents;
    _obstacles = &obstacles;
    _obstaclesCount = static_cast<int32_t>(obstacles.size());
    _bounds = std::move(bounds);
    _parallelJob->Start(static_cast<int>(agents.size()));
}

void NavigationSystem::SimulatorTask::Schedule(int index) { (*_agents)[static_cast<size_t>(index)]->schedule(); }

void NavigationSystem::SimulatorTask::Step(int index) {
    Agent& agent = *(*_agents)[static_cast<size_t>(index)];
    agent.computeNeighbors();
    agent.computeNewVelocity();
}

void NavigationSystem::SimulatorTask::Update(int index) { (*_agents)[static_cast<size_t>(index)]->update(); }

void NavigationSystem::SimulatorTask::Collide(int index) {
    Agent& a = *(*_agents)[static_cast<size_t>(index)];
    const F64 radius = a.radius();
    const F64 rSq = radius * radius;
    F64Vec2 push = F64Vec2::Zero();
    for (int32_t k = 0; k < _obstaclesCount; ++k) {
        const ObstacleRef& o = *(*_obstacles)[static_cast<size_t>(k)];
        const F64 RSq = o.radius * o.radius;
        const F64Vec2 d = a.getPosition() - o.position;
        const F64 dSq = F64Vec2::LengthSqr(d);
        // The sum of the squares, not the square of the summed radii: the server's test.
        if (dSq < rSq + RSq) {
            const F64 pen = F64::Sqrt(dSq) - (radius + o.radius);
            const F64 half = F64::Half * pen;
            push = push - d.Normalized() * half;
        }
    }
    F64Vec2 position = a.getPosition() + push;
    if (_bounds) {
        position = ClampPosition(*_bounds, position);
    }
    a.setPosition(position);
}

// --- The system ---

NavigationSystem::NavigationSystem() : kdTree_(*this) {}

NavigationSystem::~NavigationSystem() {
    // The job's runner waits for a run in flight when it goes.
    _task.reset();
}

void NavigationSystem::Initialize(IServiceLocator& locator) {
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerResetArmy>(this, &NavigationSystem::OnArmyReset);
    _timeManager = locator.GetInstance<BattleTimeManager>();
    _log = locator.GetInstance<ILogger>();
    _task = std::make_unique<SimulatorTask>(locator);
}

void NavigationSystem::TearDown() {
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerResetArmy>(this, &NavigationSystem::OnArmyReset);
    }
}

int32_t NavigationSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_agents.size() + _obstacles.size());
}

std::string_view NavigationSystem::GetSystemTypeName() const { return Ember::TypeName<NavigationSystem>(); }

void NavigationSystem::ScheduleJob() {
    const F64 deltaTime = _timeManager->deltaTime;
    if (deltaTime < MinTimeStep) {
        return;
    }
    timeStep_ = deltaTime;
    rebuildAgentTree();
    if (_needRebuildObstacles) {
        currentObstacles_.clear();
        for (const auto& obstacle : _obstacles) {
            createObstacle(obstacle->vertices);
        }
        if (bounds_) {
            createObstacle(bounds_->vertices);
        }
        _needRebuildObstacles = false;
        kdTree_.buildObstacleTree();
    }
    globalTime_ = globalTime_ + timeStep_;
    _executing = true;
    _task->Start(currentAgents_, _obstacles, bounds_);
}

void NavigationSystem::FinishJob() {
    if (_task) {
        _task->Complete();
    }
    _executing = false;
}

bool NavigationSystem::IsRunning() const { return _task && _task->IsRunning(); }

void NavigationSystem::OnArmyReset(const EventWarManagerResetArmy& /*event*/) {
    _agents.clear();
    _needRebuildAgents = true;
}

void NavigationSystem::CheckNotExecuting() const {
    if (_executing && _log) {
        _log->LogError("Job not finished!");
    }
}

std::shared_ptr<Agent> NavigationSystem::createAgent(F64Vec2 position, F64 neighborDist, int32_t maxNeighbors,
                                                     F64 timeHorizon, F64 timeHorizonObst, F64 radius, F64 maxSpeed,
                                                     int32_t mask, F64Vec2 velocity) {
    CheckNotExecuting();
    auto agent = std::make_shared<Agent>(*this);
    agent->position_ = position;
    agent->neighborDist_ = neighborDist;
    agent->maxNeighbors_ = maxNeighbors;
    agent->timeHorizon_ = timeHorizon;
    agent->timeHorizonObst_ = timeHorizonObst;
    agent->radius_ = radius;
    agent->_baseSpeed = maxSpeed;
    agent->mask_ = static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(mask) & 31u));
    agent->velocity_ = velocity;
    agent->id_ = -1;
    _agents.push_back(agent);
    _needRebuildAgents = true;
    return agent;
}

void NavigationSystem::AddAgent(Agent& agent) {
    CheckNotExecuting();
    std::erase_if(_agents, [&](const std::shared_ptr<Agent>& a) { return a.get() == &agent; });
    _agents.push_back(agent.shared_from_this());
    _needRebuildAgents = true;
}

void NavigationSystem::removeAgent(Agent& agent) {
    CheckNotExecuting();
    std::erase_if(_agents, [&](const std::shared_ptr<Agent>& a) { return a.get() == &agent; });
    _needRebuildAgents = true;
}

void NavigationSystem::addObstacle(std::shared_ptr<ObstacleRef> obstacle) {
    if (!obstacle) {
        throw Ember::ArgumentNullException("obstacle");
    }
    _obstacles.push_back(std::move(obstacle));
    _needRebuildObstacles = true;
}

void NavigationSystem::removeObstacle(const ObstacleRef& obstacle) {
    const auto found =
        std::find_if(_obstacles.begin(), _obstacles.end(), [&](const auto& o) { return o.get() == &obstacle; });
    if (found != _obstacles.end()) {
        _obstacles.erase(found);
    }
    _needRebuildObstacles = true;
}

void NavigationSystem::removeObstacles() {
    _obstacles.clear();
    _needRebuildObstacles = true;
}

void NavigationSystem::setAreaBounds(F64 width, F64 height, F64 offsetX, F64 offsetY) {
    if (!bounds_) {
        bounds_ = std::make_shared<ObstacleRef>();
    }
    // Halves by raw division by 2 (truncation toward zero); the negative half from the
    // negated raw, so -w/2 is exactly the negation of w/2.
    const F64 halfW = F64::FromRaw(width.Raw / 2);
    const F64 negHalfW = F64::FromRaw((-width).Raw / 2);
    const F64 halfH = F64::FromRaw(height.Raw / 2);
    const F64 negHalfH = F64::FromRaw((-height).Raw / 2);
    const F64Vec2 offset(offsetX, offsetY);
    auto& v = bounds_->vertices;
    v.clear();
    v.push_back(F64Vec2(negHalfW, halfH) + offset);
    v.push_back(F64Vec2(halfW, halfH) + offset);
    v.push_back(F64Vec2(halfW, negHalfH) + offset);
    v.push_back(F64Vec2(negHalfW, negHalfH) + offset);
    _needRebuildObstacles = true;
}

void NavigationSystem::removeAreaBounds() {
    bounds_.reset();
    _needRebuildObstacles = true;
}

F64Vec2 NavigationSystem::ClampPosition(F64Vec2 point) const {
    return bounds_ ? ClampPosition(*bounds_, point) : point;
}

F64Vec2 NavigationSystem::ClampPosition(const ObstacleRef& bounds, F64Vec2 point) {
    const auto& v = bounds.vertices;
    if (v.size() < 4) {
        return point;
    }
    F64 x = point.X();
    F64 y = point.Y();
    if (x < v[0].X()) x = v[0].X();
    if (x > v[1].X()) x = v[1].X();
    if (y > v[0].Y()) y = v[0].Y();
    if (y < v[3].Y()) y = v[3].Y();
    return F64Vec2(x, y);
}

void NavigationSystem::rebuildAgentTree() {
    const bool rebuild = _needRebuildAgents;
    if (rebuild) {
        currentAgents_.reserve(_agents.size());
        currentAgents_.clear();
        currentAgents_.insert(currentAgents_.end(), _agents.begin(), _agents.end());
        for (size_t i = 0; i < currentAgents_.size(); ++i) currentAgents_[i]->id_ = static_cast<int32_t>(i);
    }
    kdTree_.buildAgentTree(rebuild);
    _needRebuildAgents = false;
}

Obstacle& NavigationSystem::appendObstacle() {
    auto& obstacle = currentObstacles_.emplace_back(std::make_unique<Obstacle>());
    obstacle->id_ = static_cast<int32_t>(currentObstacles_.size() - 1);
    return *obstacle;
}

void NavigationSystem::createObstacle(const std::vector<F64Vec2>& vertices) {
    if (vertices.empty()) return;
    // The closing link looks up the ring's first edge, which a single vertex has not yet.
    assert(vertices.size() >= 2 && "an obstacle ring needs two vertices or more");
    const size_t n = vertices.size();
    const size_t first = currentObstacles_.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t next = i == n - 1 ? 0 : i + 1;
        const size_t prev = i == 0 ? n - 1 : i - 1;
        Obstacle* const last = i != 0 ? currentObstacles_.back().get() : nullptr;
        Obstacle& obstacle = appendObstacle();
        obstacle.point_ = vertices[i];
        if (last != nullptr) {
            obstacle.previous_ = last;
            last->next_ = &obstacle;
        }
        if (i == n - 1) {
            Obstacle* const firstEdge = currentObstacles_[first].get();
            obstacle.next_ = firstEdge;
            firstEdge->previous_ = &obstacle;
        }
        obstacle.direction_ = RVOMath::normalize(vertices[next] - vertices[i]);
        obstacle.convex_ =
            n == 2 || RVOMath::leftOf(vertices[prev], vertices[i], vertices[next]) >= FixMath::F64::Zero;
    }
}

// --- Index accessors ---

int32_t NavigationSystem::getAgentAgentNeighbor(int32_t agentNo, int32_t neighborNo) const {
    return agentAt(agentNo).agentNeighbors_.at(static_cast<size_t>(neighborNo)).second->id_;
}

int32_t NavigationSystem::getAgentNumAgentNeighbors(int32_t agentNo) const {
    return static_cast<int32_t>(agentAt(agentNo).agentNeighbors_.size());
}

int32_t NavigationSystem::getAgentNumObstacleNeighbors(int32_t agentNo) const {
    return static_cast<int32_t>(agentAt(agentNo).obstacleNeighbors_.size());
}

int32_t NavigationSystem::getAgentObstacleNeighbor(int32_t agentNo, int32_t neighborNo) const {
    return agentAt(agentNo).obstacleNeighbors_.at(static_cast<size_t>(neighborNo)).second->id_;
}

void NavigationSystem::setAgentDefaults(F64 neighborDist, int32_t maxNeighbors, F64 timeHorizon, F64 timeHorizonObst,
                                        F64 radius, F64 maxSpeed, F64Vec2 velocity) {
    if (!defaultAgent_) {
        defaultAgent_ = std::make_unique<Agent>(*this);
    }
    defaultAgent_->maxNeighbors_ = maxNeighbors;
    defaultAgent_->_baseSpeed = maxSpeed;
    defaultAgent_->neighborDist_ = neighborDist;
    defaultAgent_->radius_ = radius;
    defaultAgent_->timeHorizon_ = timeHorizon;
    defaultAgent_->timeHorizonObst_ = timeHorizonObst;
    defaultAgent_->velocity_ = velocity;
}

}  // namespace Battle
