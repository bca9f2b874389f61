#pragma once
// The battle's crowd simulation, the seventh system of the step. It owns the steering
// agents, the circle obstacles and the area bounds, rebuilds the agent list and the trees
// on the main thread only when they changed, and after each step runs the avoidance of
// every agent as one parallel job of four phases (schedule; neighbours and new velocity;
// move; push out of circles and clamp into the bounds), each phase finished for every agent
// before the next starts, so the result does not depend on threads or timing. Between
// ScheduleJob and FinishJob the job owns the agents, the obstacle list and the bounds.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/Services.h"
#include "battle/navigation/Agent.h"
#include "battle/navigation/KdTree.h"
#include "battle/navigation/Line.h"
#include "battle/navigation/Obstacle.h"
#include "battle/navigation/ObstacleRef.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class BattleTimeManager;
class EventWarManagerResetArmy;
class IBattleServiceBus;

class NavigationSystem final : public virtual IJobBaseSystem, public virtual IServiceLocationTear {
public:
    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;
    using AgentList = std::vector<std::shared_ptr<Agent>>;
    using ObstacleList = std::vector<std::shared_ptr<ObstacleRef>>;

    // Steps shorter than this (raw 21474836, 5/1000 truncated) start no job.
    static constexpr F64 MinTimeStep = F64::FromRaw((int64_t{5} << 32) / 1000);

    // The step's job over the agents of the last rebuild, the system's obstacle list (only
    // its first entries, as many as when the job started) and the bounds of that moment.
    class SimulatorTask {
    public:
        explicit SimulatorTask(IServiceLocator& locator);
        SimulatorTask(const SimulatorTask&) = delete;
        SimulatorTask& operator=(const SimulatorTask&) = delete;

        void Start(const AgentList& agents, const ObstacleList& obstacles, std::shared_ptr<ObstacleRef> bounds);
        void Complete() { parallelJob_->Complete(); }
        bool IsRunning() const { return parallelJob_->IsRunning(); }

        // The four phases for one agent index.
        void Schedule(int index);
        void Step(int index);
        void Update(int index);
        void Collide(int index);

    private:
        std::unique_ptr<IParallelJob> parallelJob_;
        const AgentList* agents_ = nullptr;
        const ObstacleList* obstacles_ = nullptr;
        int32_t obstaclesCount_ = 0;
        std::shared_ptr<ObstacleRef> bounds_;
    };

    // Usable without Initialize as a bare crowd (tests, benchmarks); the job and the
    // battle services come with Initialize.
    NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;
    // Waits for a job still running: it reads the agents and obstacles destroyed here.
    ~NavigationSystem() override;

    // IBaseSystem, IJobBaseSystem
    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;
    void UpdateSystem() override {}
    void Dispose() override {}
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;
    void ScheduleJob() override;
    void FinishJob() override;
    bool IsRunning() const override;

    void OnArmyReset(const EventWarManagerResetArmy& event);

    // Agents. A new agent is enabled and appended; mask is a layer number, its bit is
    // 1 << (mask & 31); the speed limit stays 0 until the first schedule. Ids become the
    // agents' indexes at the next rebuild.
    std::shared_ptr<Agent> createAgent(F64Vec2 position, F64 neighborDist, int32_t maxNeighbors, F64 timeHorizon,
                                       F64 timeHorizonObst, F64 radius, F64 maxSpeed, int32_t mask, F64Vec2 velocity);
    // Moves the agent to the end of the list (appends it when absent).
    void AddAgent(Agent& agent);
    void removeAgent(Agent& agent);

    // Obstacles and bounds, as the location loads them.
    void addObstacle(std::shared_ptr<ObstacleRef> obstacle);
    void removeObstacle(const ObstacleRef& obstacle);
    void removeObstacles();
    // The clockwise ring (-w/2, h/2), (w/2, h/2), (w/2, -h/2), (-w/2, -h/2) plus the offset,
    // which keeps agents inside.
    void setAreaBounds(F64 width, F64 height, F64 offsetX, F64 offsetY);
    void removeAreaBounds();

    // The point clamped into the bounds (x < left, x > right, y > top, y < bottom, in that
    // order); unchanged without bounds.
    F64Vec2 ClampPosition(F64Vec2 point) const;
    static F64Vec2 ClampPosition(const ObstacleRef& bounds, F64Vec2 point);
    bool raycast(F64Vec2 from, F64Vec2 to, F64Vec2& point) const { return kdTree_.raycast(from, to, point); }
    bool queryVisibility(F64Vec2 q1, F64Vec2 q2, F64 radius) const {
        return kdTree_.queryVisibility(q1, q2, radius);
    }

    // The crowd core the job runs on. The agent list of the coming step is taken when it
    // changed (each agent's id_ becomes its index) and the agent tree rebuilt; the tree
    // takes fresh arrays exactly then.
    void rebuildAgentTree();
    // Appends one ring of edges; counter-clockwise rings keep agents outside, clockwise ones
    // inside. Rings of one vertex are not supported.
    void createObstacle(const std::vector<F64Vec2>& vertices);
    // Builds the obstacle tree over the edges created so far; splits add edges.
    void processObstacles() { kdTree_.buildObstacleTree(); }

    // Index accessors over the agents and edges of the last rebuild.
    int32_t getAgentAgentNeighbor(int32_t agentNo, int32_t neighborNo) const;
    int32_t getAgentMaxNeighbors(int32_t agentNo) const { return agentAt(agentNo).maxNeighbors_; }
    F64 getAgentNeighborDist(int32_t agentNo) const { return agentAt(agentNo).neighborDist_; }
    int32_t getAgentNumAgentNeighbors(int32_t agentNo) const;
    int32_t getAgentNumObstacleNeighbors(int32_t agentNo) const;
    int32_t getAgentObstacleNeighbor(int32_t agentNo, int32_t neighborNo) const;
    const std::vector<Line>& getAgentOrcaLines(int32_t agentNo) const { return agentAt(agentNo).orcaLines_; }
    F64Vec2 getAgentPosition(int32_t agentNo) const { return agentAt(agentNo).position_; }
    F64Vec2 getAgentPrefVelocity(int32_t agentNo) const { return agentAt(agentNo).prefVelocity_; }
    F64 getAgentRadius(int32_t agentNo) const { return agentAt(agentNo).radius_; }
    F64 getAgentTimeHorizon(int32_t agentNo) const { return agentAt(agentNo).timeHorizon_; }
    F64 getAgentTimeHorizonObst(int32_t agentNo) const { return agentAt(agentNo).timeHorizonObst_; }
    F64Vec2 getAgentVelocity(int32_t agentNo) const { return agentAt(agentNo).velocity_; }
    F64 getGlobalTime() const noexcept { return globalTime_; }
    int32_t getNumAgents() const noexcept { return static_cast<int32_t>(currentAgents_.size()); }
    int32_t getNumObstacleVertices() const noexcept { return static_cast<int32_t>(currentObstacles_.size()); }
    int32_t GetNumWorkers() const noexcept { return numWorkers_; }
    F64Vec2 getObstacleVertex(int32_t vertexNo) const { return obstacleAt(vertexNo).point_; }
    int32_t getNextObstacleVertexNo(int32_t vertexNo) const { return obstacleAt(vertexNo).next_->id_; }
    int32_t getPrevObstacleVertexNo(int32_t vertexNo) const { return obstacleAt(vertexNo).previous_->id_; }
    F64 getTimeStep() const noexcept { return timeStep_; }

    void setAgentMaxNeighbors(int32_t agentNo, int32_t value) { agentAt(agentNo).maxNeighbors_ = value; }
    void setAgentNeighborDist(int32_t agentNo, F64 value) { agentAt(agentNo).neighborDist_ = value; }
    void setAgentPosition(int32_t agentNo, F64Vec2 value) { agentAt(agentNo).position_ = value; }
    void setAgentPrefVelocity(int32_t agentNo, F64Vec2 value) { agentAt(agentNo).prefVelocity_ = value; }
    void setAgentRadius(int32_t agentNo, F64 value) { agentAt(agentNo).radius_ = value; }
    void setAgentTimeHorizon(int32_t agentNo, F64 value) { agentAt(agentNo).timeHorizon_ = value; }
    void setAgentTimeHorizonObst(int32_t agentNo, F64 value) { agentAt(agentNo).timeHorizonObst_ = value; }
    void setAgentVelocity(int32_t agentNo, F64Vec2 value) { agentAt(agentNo).velocity_ = value; }
    void setGlobalTime(F64 value) noexcept { globalTime_ = value; }
    void setTimeStep(F64 timeStep) noexcept { timeStep_ = timeStep; }
    // The template agent; nothing creates agents from it.
    void setAgentDefaults(F64 neighborDist, int32_t maxNeighbors, F64 timeHorizon, F64 timeHorizonObst, F64 radius,
                          F64 maxSpeed, F64Vec2 velocity);

    // Read-only views for the battle's other systems and for tests.
    const AgentList& agents() const noexcept { return agents_; }
    const AgentList& currentAgents() const noexcept { return currentAgents_; }
    const std::vector<std::unique_ptr<Obstacle>>& currentObstacles() const noexcept { return currentObstacles_; }
    const ObstacleList& obstacles() const noexcept { return obstacles_; }
    const std::shared_ptr<ObstacleRef>& bounds() const noexcept { return bounds_; }
    const Agent* defaultAgent() const noexcept { return defaultAgent_.get(); }
    const KdTree& kdTree() const noexcept { return kdTree_; }

private:
    friend class Agent;
    friend class KdTree;

    Obstacle& appendObstacle();
    // Logs the misuse of changing the agents while the job owns them; the change proceeds.
    void CheckNotExecuting() const;
    // Room in the step's agent list and the agent tree for every agent held, taken as an
    // agent joins (a unit's own event), so that the rebuilds of the steps allocate nothing.
    void reserveAgentRoom();
    Agent& agentAt(int32_t agentNo) const { return *currentAgents_.at(static_cast<size_t>(agentNo)); }
    const Obstacle& obstacleAt(int32_t vertexNo) const { return *currentObstacles_.at(static_cast<size_t>(vertexNo)); }

    std::unique_ptr<SimulatorTask> task_;
    AgentList currentAgents_;
    std::vector<std::unique_ptr<Obstacle>> currentObstacles_;
    KdTree kdTree_;
    F64 timeStep_;
    std::unique_ptr<Agent> defaultAgent_;
    int32_t numWorkers_ = 0;
    F64 globalTime_;
    bool needRebuildAgents_ = false;
    AgentList agents_;
    bool needRebuildObstacles_ = false;
    ObstacleList obstacles_;
    bool executing_ = false;
    std::shared_ptr<ObstacleRef> bounds_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleTimeManager> timeManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::NavigationSystem, "Battle.NavigationSystem")
