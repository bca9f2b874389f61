/*
 * Runs the crowd in steps. ScheduleJob() brings the agent list and the two trees up to date and
 * starts a job of four passes over the agents; FinishJob() waits for it to end. Changes to agents,
 * obstacles and bounds set a rebuild flag, and the next ScheduleJob() that starts a step acts on
 * it. Agents should join or leave only after FinishJob(), because the job reads shared state
 * through pointers.
 */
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
    // The delegates capture this, so the task must stay at one address while the job exists.
    // Collide stands last because it corrects and clamps the position the earlier passes leave.
    auto factory = locator.GetInstance<IParallelJob::ParallelJobFactory>();
    std::vector<IParallelJob::ParallelJobDelegate> steps;
    steps.emplace_back([this](int index) { Schedule(index); });
    steps.emplace_back([this](int index) { Step(index); });
    steps.emplace_back([this](int index) { Update(index); });
    steps.emplace_back([this](int index) { Collide(index); });
    parallelJob_ = (*factory)(std::move(steps));
}

void NavigationSystem::SimulatorTask::Start(const AgentList& agents, const ObstacleList& obstacles,
                                            std::shared_ptr<ObstacleRef> bounds) {
    // Keeps pointers to the caller's lists, not copies, so the lists must outlive the run. The
    // bounds are shared instead: removeAreaBounds() drops the system's pointer without freeing the
    // ring under the job.
    agents_ = &agents;
    obstacles_ = &obstacles;
    obstaclesCount_ = static_cast<int32_t>(obstacles.size());
    bounds_ = std::move(bounds);
    parallelJob_->Start(static_cast<int>(agents.size()));
}

void NavigationSystem::SimulatorTask::Schedule(int index) { (*agents_)[static_cast<size_t>(index)]->schedule(); }

void NavigationSystem::SimulatorTask::Step(int index) {
    Agent& agent = *(*agents_)[static_cast<size_t>(index)];
    agent.computeNeighbors();
    agent.computeNewVelocity();
}

void NavigationSystem::SimulatorTask::Update(int index) { (*agents_)[static_cast<size_t>(index)]->update(); }

// Each push is measured from the same position, as setPosition() comes only at the end, so one
// circle's push does not change the test against the next.
void NavigationSystem::SimulatorTask::Collide(int index) {
    Agent& a = *(*agents_)[static_cast<size_t>(index)];
    const F64 radius = a.radius();
    const F64 rSq = radius * radius;
    F64Vec2 push = F64Vec2::Zero();
    for (int32_t k = 0; k < obstaclesCount_; ++k) {
        const ObstacleRef& o = *(*obstacles_)[static_cast<size_t>(k)];
        const F64 RSq = o.radius * o.radius;
        const F64Vec2 d = a.getPosition() - o.position;
        const F64 dSq = F64Vec2::LengthSqr(d);
        // The sum of the squares, not the square of the summed radii: the server's test.
        if (dSq < rSq + RSq) {
            // pen is negative here, so subtracting points the push away from the circle. With
            // radii 1 and 3 at distance 3, 9 < 10 holds, pen is -1 and the agent moves half a unit
            // outward, to 3.5. There 12.25 < 10 fails, so no push follows although the discs still
            // overlap.
            const F64 pen = F64::Sqrt(dSq) - (radius + o.radius);
            const F64 half = F64::Half * pen;
            push = push - d.Normalized() * half;
        }
    }
    F64Vec2 position = a.getPosition() + push;
    if (bounds_) {
        position = ClampPosition(*bounds_, position);
    }
    a.setPosition(position);
}

// --- The system ---

NavigationSystem::NavigationSystem() : kdTree_(*this) {}

// The reset stands in the body so that the agent and obstacle lists, which a running job reads,
// still exist while it waits.
NavigationSystem::~NavigationSystem() {
    // The job's runner waits for a run in flight when it goes.
    task_.reset();
}

void NavigationSystem::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerResetArmy>(this, &NavigationSystem::OnArmyReset);
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    log_ = locator.GetInstance<ILogger>();
    task_ = std::make_unique<SimulatorTask>(locator);
}

void NavigationSystem::TearDown() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerResetArmy>(this, &NavigationSystem::OnArmyReset);
    }
}

int32_t NavigationSystem::GetSystemHashCode() {
    return static_cast<int32_t>(agents_.size() + obstacles_.size());
}

std::string_view NavigationSystem::GetSystemTypeName() const { return Ember::TypeName<NavigationSystem>(); }

void NavigationSystem::ScheduleJob() {
    const F64 deltaTime = timeManager_->deltaTime;
    // A step this short starts no job and leaves the clock and the rebuild flags as they are, so
    // pending changes wait for a later call.
    if (deltaTime < MinTimeStep) {
        return;
    }
    timeStep_ = deltaTime;
    rebuildAgentTree();
    if (needRebuildObstacles_) {
        // Clearing also removes the edges that the last tree build split off. The old tree still
        // points at the freed edges, so buildObstacleTree() must follow before the job starts.
        currentObstacles_.clear();
        for (const auto& obstacle : obstacles_) {
            // An obstacle without vertices adds no edge here and acts on agents only through
            // Collide().
            createObstacle(obstacle->vertices);
        }
        if (bounds_) {
            createObstacle(bounds_->vertices);
        }
        needRebuildObstacles_ = false;
        kdTree_.buildObstacleTree();
    }
    globalTime_ = globalTime_ + timeStep_;
    executing_ = true;
    task_->Start(currentAgents_, obstacles_, bounds_);
}

void NavigationSystem::FinishJob() {
    if (task_) {
        task_->Complete();
    }
    executing_ = false;
}

// Asks the job itself. executing_ is different: it stays true until FinishJob() is called, even if
// the passes have ended.
bool NavigationSystem::IsRunning() const { return task_ && task_->IsRunning(); }

void NavigationSystem::OnArmyReset(const EventWarManagerResetArmy& /*event*/) {
    // currentAgents_ keeps the old agents alive until a later ScheduleJob() refills it, so a job
    // in flight still finds them.
    agents_.clear();
    needRebuildAgents_ = true;
}

void NavigationSystem::CheckNotExecuting() const {
    // Only logs, and the caller's change goes ahead; it neither waits nor throws, so FinishJob()
    // has to be called first.
    if (executing_ && log_) {
        log_->LogError("Job not finished!");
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
    agent->baseSpeed_ = maxSpeed;
    // mask is a bit number, not a set of bits: 5 gives 32. It wraps at 32 to keep the shift
    // defined, so 33 acts as 1 and gives 2.
    agent->mask_ = static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(mask) & 31u));
    agent->velocity_ = velocity;
    agent->id_ = -1;
    // Room for a crowded step's neighbours and lines up front, so the lists stop growing
    // early in a battle instead of one agent at a time.
    const auto lines = static_cast<size_t>(std::max(maxNeighbors, 0)) + 16;
    agent->agentNeighbors_.reserve(static_cast<size_t>(std::max(maxNeighbors, 0)));
    agent->obstacleNeighbors_.reserve(16);
    agent->orcaLines_.reserve(lines);
    agent->tempLines_.reserve(lines);
    agents_.push_back(agent);
    reserveAgentRoom();
    needRebuildAgents_ = true;
    return agent;
}

void NavigationSystem::AddAgent(Agent& agent) {
    CheckNotExecuting();
    // Removing first keeps an agent from being listed twice; one added again moves to the end. The
    // caller needs its own shared_ptr, as the list's is dropped before shared_from_this() runs.
    std::erase_if(agents_, [&](const std::shared_ptr<Agent>& a) { return a.get() == &agent; });
    agents_.push_back(agent.shared_from_this());
    reserveAgentRoom();
    needRebuildAgents_ = true;
}

void NavigationSystem::reserveAgentRoom() {
    const size_t count = agents_.size();
    if (currentAgents_.capacity() < count) {
        currentAgents_.reserve(std::max(count, 2 * currentAgents_.capacity()));
    }
    kdTree_.reserveAgents(count);
}

void NavigationSystem::removeAgent(Agent& agent) {
    CheckNotExecuting();
    std::erase_if(agents_, [&](const std::shared_ptr<Agent>& a) { return a.get() == &agent; });
    needRebuildAgents_ = true;
}

void NavigationSystem::addObstacle(std::shared_ptr<ObstacleRef> obstacle) {
    if (!obstacle) {
        throw Ember::ArgumentNullException("obstacle");
    }
    obstacles_.push_back(std::move(obstacle));
    needRebuildObstacles_ = true;
}

void NavigationSystem::removeObstacle(const ObstacleRef& obstacle) {
    // Matches by address, not by shape, and removes one entry. An obstacle that is not listed
    // costs only a rebuild of the edges.
    const auto found =
        std::find_if(obstacles_.begin(), obstacles_.end(), [&](const auto& o) { return o.get() == &obstacle; });
    if (found != obstacles_.end()) {
        obstacles_.erase(found);
    }
    needRebuildObstacles_ = true;
}

void NavigationSystem::removeObstacles() {
    obstacles_.clear();
    needRebuildObstacles_ = true;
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
    // ClampPosition() relies on this corner order: 0 is left and top, 1 is right, 3 is bottom. It
    // runs clockwise, unlike a solid obstacle, so the ring encloses the agents. Width 10, height 6
    // and offset (1, 0) give (-4, 3), (6, 3), (6, -3), (-4, -3).
    auto& v = bounds_->vertices;
    v.clear();
    v.push_back(F64Vec2(negHalfW, halfH) + offset);
    v.push_back(F64Vec2(halfW, halfH) + offset);
    v.push_back(F64Vec2(halfW, negHalfH) + offset);
    v.push_back(F64Vec2(negHalfW, negHalfH) + offset);
    needRebuildObstacles_ = true;
}

void NavigationSystem::removeAreaBounds() {
    bounds_.reset();
    needRebuildObstacles_ = true;
}

F64Vec2 NavigationSystem::ClampPosition(F64Vec2 point) const {
    return bounds_ ? ClampPosition(*bounds_, point) : point;
}

F64Vec2 NavigationSystem::ClampPosition(const ObstacleRef& bounds, F64Vec2 point) {
    const auto& v = bounds.vertices;
    // Fewer than four corners make no rectangle, so nothing is clamped. With the corners (-4, 3)
    // to (6, -3), the point (8, -5) becomes (6, -3).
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
    const bool rebuild = needRebuildAgents_;
    if (rebuild) {
        // Grows by doubling: agents that join one by one reallocate the list only now and then.
        if (currentAgents_.capacity() < agents_.size()) {
            currentAgents_.reserve(std::max(agents_.size(), 2 * currentAgents_.capacity()));
        }
        currentAgents_.clear();
        currentAgents_.insert(currentAgents_.end(), agents_.begin(), agents_.end());
        // An agent's id is its index in currentAgents_, so it holds only until the list is next
        // refilled.
        for (size_t i = 0; i < currentAgents_.size(); ++i) currentAgents_[i]->id_ = static_cast<int32_t>(i);
    }
    kdTree_.buildAgentTree(rebuild);
    needRebuildAgents_ = false;
}

Obstacle& NavigationSystem::appendObstacle() {
    // Each edge has its own allocation, so the raw previous_, next_ and tree pointers stay valid
    // while the vector grows.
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
        // Read before appendObstacle(), after which back() would be the new edge itself.
        Obstacle* const last = i != 0 ? currentObstacles_.back().get() : nullptr;
        Obstacle& obstacle = appendObstacle();
        obstacle.point_ = vertices[i];
        if (last != nullptr) {
            obstacle.previous_ = last;
            last->next_ = &obstacle;
        }
        // Closes the ring: in a triangle, edge 2 gets edge 0 as next_ and becomes its previous_.
        if (i == n - 1) {
            Obstacle* const firstEdge = currentObstacles_[first].get();
            obstacle.next_ = firstEdge;
            firstEdge->previous_ = &obstacle;
        }
        obstacle.direction_ = RVOMath::normalize(vertices[next] - vertices[i]);
        // A corner that turns left or runs straight is convex, and both ends of a two-point wall
        // count as such. The corners of a clockwise rectangle turn right, so they are not.
        obstacle.convex_ =
            n == 2 || RVOMath::leftOf(vertices[prev], vertices[i], vertices[next]) >= FixMath::F64::Zero;
    }
}

// --- Index accessors ---

int32_t NavigationSystem::getAgentAgentNeighbor(int32_t agentNo, int32_t neighborNo) const {
    // at() throws on a bad index, and on a negative one too, since the cast makes it huge.
    return agentAt(agentNo).agentNeighbors_.at(static_cast<size_t>(neighborNo)).second->id_;
}

int32_t NavigationSystem::getAgentNumAgentNeighbors(int32_t agentNo) const {
    return static_cast<int32_t>(agentAt(agentNo).agentNeighbors_.size());
}

int32_t NavigationSystem::getAgentNumObstacleNeighbors(int32_t agentNo) const {
    return static_cast<int32_t>(agentAt(agentNo).obstacleNeighbors_.size());
}

int32_t NavigationSystem::getAgentObstacleNeighbor(int32_t agentNo, int32_t neighborNo) const {
    // This id numbers edges in currentObstacles_, not entries of obstacles_.
    return agentAt(agentNo).obstacleNeighbors_.at(static_cast<size_t>(neighborNo)).second->id_;
}

void NavigationSystem::setAgentDefaults(F64 neighborDist, int32_t maxNeighbors, F64 timeHorizon, F64 timeHorizonObst,
                                        F64 radius, F64 maxSpeed, F64Vec2 velocity) {
    // Holds values only: it is not put in agents_, so the job does not move it. Position and mask
    // are not set here.
    if (!defaultAgent_) {
        defaultAgent_ = std::make_unique<Agent>(*this);
    }
    defaultAgent_->maxNeighbors_ = maxNeighbors;
    defaultAgent_->baseSpeed_ = maxSpeed;
    defaultAgent_->neighborDist_ = neighborDist;
    defaultAgent_->radius_ = radius;
    defaultAgent_->timeHorizon_ = timeHorizon;
    defaultAgent_->timeHorizonObst_ = timeHorizonObst;
    defaultAgent_->velocity_ = velocity;
}

}  // namespace Battle
