// The navigation system as a battle system: when the crowd job runs, what it takes at its
// start, how agents, circle obstacles and the area bounds are registered and rebuilt, the
// push out of circles and the bounds clamp, and that the worker count changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "../kit/UnitKit.h"
#include "CrowdTestSupport.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/ObstacleRef.h"

namespace Battle {
namespace {

using namespace CrowdTest;
using TestKit::LogLine;

// Counts the job's starts and the calls of each phase; runs the phases on Complete.
struct JobLog {
    // Holds the count of every Start call, zeros included, so a test can tell a job started over
    // no agents from a job never started.
    std::vector<int> starts;
    // Indexed by the position of a phase in the job's step list. The four entries are fixed here,
    // so a job built with a fifth phase would index past the end in Complete.
    std::vector<int> phaseCalls = std::vector<int>(4, 0);
};

// Stands in for the parallel job on the calling thread. Start merely records and arms it, and the
// phases run inside Complete, so whatever a test changes between the two happens before any phase
// has executed.
class LoggedJob final : public IParallelJob {
public:
    // The job keeps a plain pointer to the log and does not own it, so the log must outlive every
    // Start and Complete.
    LoggedJob(std::vector<ParallelJobDelegate> steps, JobLog& log) : steps_(std::move(steps)), log_(&log) {}
    void Start(int count) override {
        log_->starts.push_back(count);
        count_ = count;
        // A start over zero items never counts as running, so the matching Complete returns at
        // once and no phase is called.
        running_ = count > 0;
    }
    void Complete() override {
        // Makes a repeated Complete harmless: a job that has already finished does not run or
        // count its phases twice.
        if (!running_) return;
        // The phase loop is the outer one, so every item finishes phase s before any item enters
        // phase s + 1. Swapping the loops would let later phases read items whose earlier phases
        // have not run.
        for (size_t s = 0; s < steps_.size(); ++s) {
            for (int i = 0; i < count_; ++i) {
                steps_[s](i);
                ++log_->phaseCalls[s];
            }
        }
        running_ = false;
    }
    bool IsRunning() const override { return running_; }

private:
    std::vector<ParallelJobDelegate> steps_;
    JobLog* log_;
    int count_ = 0;
    bool running_ = false;
};

// The factory captures the log by reference, and each job it makes writes to that same log, so
// counts add up over all jobs of a kit.
std::shared_ptr<IParallelJob::ParallelJobFactory> LoggedJobs(JobLog& log) {
    return std::make_shared<IParallelJob::ParallelJobFactory>(
        [&log](std::vector<IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<LoggedJob>(std::move(steps), log);
        });
}

struct NavKit : TestKit::BattleKit {
    // The job factory is registered before the navigation system is resolved, so it is already
    // there if resolving asks for it. The result of GetInstance is dropped; the call matters for
    // what the locator does with the system.
    explicit NavKit(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs) {
        Locator.Register<IParallelJob::ParallelJobFactory>(std::move(jobs));
        Locator.Register<NavigationSystem>(Nav);
        Locator.GetInstance<NavigationSystem>();
    }
    // Jobs is not yet constructed when its reference is taken here. That works because the factory
    // just stores the reference, and Jobs is constructed before the body of the other constructor
    // runs.
    NavKit() : NavKit(LoggedJobs(Jobs)) {}

    // One step of the crowd as the step driver runs it: finish the previous job, move the
    // clock, start the next job.
    void Run(F64 dt = TimeStep) {
        Nav->FinishJob();
        Time->AddTime(dt);
        Nav->ScheduleJob();
    }
    // Use this when a test reads results. After Run alone the logged job is still pending and the
    // agents have not moved.
    void RunAndFinish(F64 dt = TimeStep) {
        Run(dt);
        Nav->FinishJob();
    }

    // Filled through the default constructor's factory; with a factory passed in from outside it
    // stays empty.
    JobLog Jobs;
    std::shared_ptr<NavigationSystem> Nav = std::make_shared<NavigationSystem>();
};

// One raw unit is 1/2^32, so expected values can be given to the last bit.
F64Vec2 Raw(int64_t x, int64_t y) { return F64Vec2::FromRaw(x, y); }

// With 32 fraction bits, 0.005 is 21474836.48 raw, cut to 21474836. That value is the shortest
// step that starts a job, and one raw unit less is skipped.
TEST(NavigationSystemTest, AStepShorterThanFiveThousandthsStartsNoJob) {
    NavKit kit;
    auto agent = MakeAgent(*kit.Nav, V(0, 0));
    agent->SetDestination(V(5, 0));

    kit.RunAndFinish(F64::FromRaw(21474835));
    EXPECT_TRUE(kit.Jobs.starts.empty());
    EXPECT_EQ(agent->getPosition(), V(0, 0));
    EXPECT_EQ(agent->getVelocity(), F64Vec2::Zero());
    EXPECT_EQ(kit.Nav->getGlobalTime(), F64::Zero);
    // The agent is registered already, but getNumAgents counts the list taken at the last rebuild,
    // and a skipped step does not rebuild.
    EXPECT_EQ(kit.Nav->getNumAgents(), 0) << "nothing was rebuilt";

    kit.RunAndFinish(F64::FromRaw(21474836));
    EXPECT_EQ(kit.Jobs.starts, std::vector<int>{1});
    EXPECT_EQ(kit.Jobs.phaseCalls, (std::vector<int>{1, 1, 1, 1}));
    // The clock holds the second step alone: the 21474835 raw units of the skipped step are not
    // carried over.
    EXPECT_EQ(kit.Nav->getGlobalTime(), F64::FromRaw(21474836));
    EXPECT_EQ(kit.Nav->getTimeStep(), F64::FromRaw(21474836));
    EXPECT_GT(agent->getPosition().X(), F64::Zero);

    kit.RunAndFinish();
    EXPECT_EQ(kit.Nav->getGlobalTime(), F64::FromRaw(21474836) + TimeStep);
}

TEST(NavigationSystemTest, WithoutAgentsTheJobStartsOverNothing) {
    NavKit kit;
    kit.Nav->setAreaBounds(F64(10), F64(10), F64::Zero, F64::Zero);
    kit.Run();
    // The start over zero agents leaves the job idle, yet the clock advances and the obstacles are
    // rebuilt as in any other step.
    EXPECT_FALSE(kit.Nav->IsRunning());
    kit.Nav->FinishJob();
    EXPECT_EQ(kit.Jobs.starts, std::vector<int>{0});
    EXPECT_EQ(kit.Jobs.phaseCalls, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(kit.Nav->getGlobalTime(), TimeStep);
    EXPECT_EQ(kit.Nav->getNumObstacleVertices(), 4) << "the bounds ring was built";
}

TEST(NavigationSystemTest, CreateAgentSetsTheLayerBitAndIdsFollowTheListFromTheNextRebuild) {
    NavKit kit;
    // The expected bits match a shift by the low five bits of the mask: 33 wraps to 1 and gives 2,
    // while -1 wraps to 31 and gives the sign bit, the smallest int32.
    const std::pair<int32_t, int32_t> masks[] = {
        {0, 1}, {1, 2}, {31, std::numeric_limits<int32_t>::min()}, {33, 2}, {-1, std::numeric_limits<int32_t>::min()}};
    std::vector<std::shared_ptr<Agent>> agents;
    for (const auto& [mask, bit] : masks) {
        AgentParams p;
        p.mask = mask;
        agents.push_back(MakeAgent(*kit.Nav, V(static_cast<int32_t>(agents.size()) * 3, 0), p));
        EXPECT_EQ(agents.back()->mask(), bit) << "mask " << mask;
        // An agent has the id -1 until a job start has taken it into the current list.
        EXPECT_EQ(agents.back()->id(), -1);
    }
    EXPECT_EQ(kit.Nav->agents(), agents) << "appended in creation order";

    kit.RunAndFinish();
    for (size_t i = 0; i < agents.size(); ++i) EXPECT_EQ(agents[i]->id(), static_cast<int32_t>(i));

    // Out and back in: the agent moves to the end, but ids change only at the next rebuild.
    agents[1]->SetEnabled(false);
    agents[1]->SetEnabled(true);
    EXPECT_EQ(kit.Nav->agents().back(), agents[1]);
    // The id is stale here: the agent is last in the list, at index 4, but keeps 1 until the
    // rebuild renumbers everyone.
    EXPECT_EQ(agents[1]->id(), 1);
    kit.RunAndFinish();
    const std::vector<std::shared_ptr<Agent>> order = {agents[0], agents[2], agents[3], agents[4], agents[1]};
    EXPECT_EQ(kit.Nav->currentAgents(), order);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->id(), static_cast<int32_t>(i));

    agents[3]->SetEnabled(false);
    kit.RunAndFinish();
    EXPECT_EQ(kit.Nav->getNumAgents(), 4);
    EXPECT_EQ(kit.Jobs.starts.back(), 4);
}

TEST(NavigationSystemTest, ArmyResetDropsTheAgentsAndKeepsObstaclesAndBounds) {
    NavKit kit;
    auto a = MakeAgent(*kit.Nav, V(-3, 0));
    MakeAgent(*kit.Nav, V(3, 0));
    kit.Nav->addObstacle(ObstacleRef::Circle(V(0, 4), F64::One));
    kit.Nav->setAreaBounds(F64(20), F64(20), F64::Zero, F64::Zero);
    // Two agents and one circle make 3. The bounds add nothing, and after the reset the circle
    // alone leaves 1.
    EXPECT_EQ(kit.Nav->GetSystemHashCode(), 3);
    a->SetPosition(V(7, 7));
    EXPECT_EQ(kit.Nav->GetSystemHashCode(), 3) << "positions do not enter the hash";

    kit.Bus->Publish(EventWarManagerResetArmy{});
    EXPECT_TRUE(kit.Nav->agents().empty());
    EXPECT_EQ(kit.Nav->obstacles().size(), 1u);
    ASSERT_NE(kit.Nav->bounds(), nullptr);
    EXPECT_EQ(kit.Nav->GetSystemHashCode(), 1);

    kit.RunAndFinish();
    EXPECT_EQ(kit.Nav->getNumAgents(), 0);
    // Six circle points and four bounds corners make ten. The check is a lower bound because
    // building the obstacle tree can split edges and append more.
    EXPECT_GE(kit.Nav->getNumObstacleVertices(), 10);
    EXPECT_EQ(kit.Jobs.starts, std::vector<int>{0});
}

TEST(NavigationSystemTest, ChangingTheAgentsWhileTheJobRunsIsLoggedAndStillTakesEffect) {
    NavKit kit;
    auto a = MakeAgent(*kit.Nav, V(0, 0));
    auto b = MakeAgent(*kit.Nav, V(3, 0));
    kit.Run();
    ASSERT_TRUE(kit.Nav->IsRunning());

    auto c = MakeAgent(*kit.Nav, V(6, 0));
    a->SetEnabled(false);
    // The third change: creating c, disabling a and adding a back each log one error. The re-added
    // agent goes to the end, hence the order b, c, a.
    kit.Nav->AddAgent(*a);
    EXPECT_EQ(kit.Log->Lines, (std::vector<LogLine>(3, LogLine{"Error", "Job not finished!"})));
    EXPECT_EQ(kit.Nav->agents(), (std::vector<std::shared_ptr<Agent>>{b, c, a}));
    EXPECT_EQ(kit.Nav->currentAgents().size(), 2u) << "the running job keeps its agents";

    kit.Nav->FinishJob();
    b->SetEnabled(false);
    EXPECT_EQ(kit.Log->Lines.size(), 3u) << "after the job, changes are quiet";
}

TEST(NavigationSystemTest, ACircleScalesTheArcTemplateAroundItsCentre) {
    const auto circle = ObstacleRef::Circle(V(1, -1), F64(2));
    ASSERT_EQ(circle->vertices.size(), 6u);
    EXPECT_EQ(circle->position, V(1, -1));
    EXPECT_EQ(circle->radius, F64(2));
    // 90 degrees: (0, 1) * 2 + (1, -1).
    EXPECT_EQ(circle->vertices[0], V(1, 1));
    // 120 degrees: (-0.5, raw 3719550720) * 2 + (1, -1).
    EXPECT_EQ(circle->vertices[3], Raw(0, 3719550720LL * 2 - 4294967296LL));
    // 140 degrees is the last point: the ring is an arc, not a circle.
    EXPECT_EQ(circle->vertices[5], Raw(-3290135808LL * 2 + 4294967296LL, 2760751872LL * 2 - 4294967296LL));

    // The obstacle keeps its own copy of a given polygon.
    std::vector<F64Vec2> polygon = {V(0, 0), V(1, 0), V(0, 1)};
    ObstacleRef copy(polygon);
    polygon[0] = V(9, 9);
    EXPECT_EQ(copy.vertices[0], V(0, 0));
}

TEST(NavigationSystemTest, BoundsAreAClockwiseRingOfTruncatedHalvesBuiltAfterTheCircles) {
    NavKit kit;
    kit.Nav->addObstacle(ObstacleRef::Circle(V(0, 0), F64::One));
    // Odd raws: each half truncates toward zero, the negative half from the negated raw.
    kit.Nav->setAreaBounds(F64::FromRaw(21), F64::FromRaw(-9), F64(1), F64(2));
    // This refers into the ring as it is now. The next setAreaBounds replaces that ring, so the
    // later checks fetch the vertices anew.
    const auto& v = kit.Nav->bounds()->vertices;
    const int64_t one = int64_t{1} << 32;
    ASSERT_EQ(v.size(), 4u);
    // Half of 21 is 10, and half of -21 is -10, where rounding down would give -11. The height -9
    // gives -4 and 4 the same way, so this ring is upside down in y.
    EXPECT_EQ(v[0], Raw(-10 + one, -4 + 2 * one));
    EXPECT_EQ(v[1], Raw(10 + one, -4 + 2 * one));
    EXPECT_EQ(v[2], Raw(10 + one, 4 + 2 * one));
    EXPECT_EQ(v[3], Raw(-10 + one, 4 + 2 * one));

    kit.Nav->setAreaBounds(F64(10), F64(6), F64::Zero, F64::Zero);
    ASSERT_EQ(kit.Nav->bounds()->vertices.size(), 4u) << "the ring is replaced, not extended";
    kit.RunAndFinish();
    const auto& edges = kit.Nav->currentObstacles();
    // The circle's six points take the indexes 0 to 5 and the bounds 6 to 9. Edges cut by the tree
    // are appended behind them, so these indexes hold.
    ASSERT_GE(edges.size(), 10u);
    EXPECT_EQ(edges[0]->point_, V(0, 1));
    EXPECT_EQ(edges[6]->point_, V(-5, 3));
    EXPECT_EQ(edges[9]->point_, V(-5, -3));

    kit.Nav->removeAreaBounds();
    kit.Nav->removeObstacles();
    kit.RunAndFinish();
    EXPECT_EQ(kit.Nav->getNumObstacleVertices(), 0);
    EXPECT_EQ(kit.Nav->ClampPosition(V(50, 50)), V(50, 50));
}

TEST(NavigationSystemTest, ClampPositionTestsLeftRightTopBottomInThatOrder) {
    NavigationSystem nav;
    EXPECT_EQ(nav.ClampPosition(V(99, -99)), V(99, -99)) << "no bounds";
    // Width 10 around x = 1 and height 6 around y = 0 allow x from -4 to 6 and y from -3 to 3.
    nav.setAreaBounds(F64(10), F64(6), F64(1), F64::Zero);
    const std::pair<F64Vec2, F64Vec2> cases[] = {
        {V(0, 0), V(0, 0)},   {V(-9, 1), V(-4, 1)}, {V(9, 1), V(6, 1)},
        {V(1, 5), V(1, 3)},   {V(1, -5), V(1, -3)}, {V(-9, 9), V(-4, 3)},
    };
    for (const auto& [point, expected] : cases) EXPECT_EQ(nav.ClampPosition(point), expected);

    // Inverted bounds show the order: the later test wins.
    nav.setAreaBounds(F64(-4), F64(-4), F64::Zero, F64::Zero);
    // With size -4 the left edge is at 2 and the right at -2: x goes 0, 2, -2. The top is at -2
    // and the bottom at 2: y goes 0, -2, 2.
    EXPECT_EQ(nav.ClampPosition(V(0, 0)), V(-2, 2));
}

TEST(NavigationSystemTest, CirclesPushByHalfTheOverlapOnlyWithinTheSumOfTheSquaresThenTheBoundsClamp) {
    NavKit kit;
    // The task is driven directly, without a job, so Collide can be checked apart from the other
    // phases.
    NavigationSystem::SimulatorTask task(kit.Locator);
    AgentParams p;
    p.radius = F64::Half;
    const NavigationSystem::ObstacleList circles = {ObstacleRef::Circle(V(0, 0), F64(2)),
                                                    ObstacleRef::Circle(V(0, 10), F64(2))};
    auto bounds = std::make_shared<ObstacleRef>(std::vector<F64Vec2>{V(-3, 3), V(3, 3), V(3, -3), V(-3, -3)});
    struct Case {
        F64Vec2 start;
        F64Vec2 expected;
        const char* why;
    };
    // With radii 0.5 and 2, a push needs a squared distance below 4.25, and its length is half of
    // 2.5 less the distance. The start at y = 9.5 is 0.5 from the second circle, so it is pushed
    // by 1 to 8.5, and the top bound then brings it to 3.
    const Case cases[] = {
        // d = 1: 1 < 0.25 + 4, overlap 1.5, pushed out by 0.75.
        {V(1, 0), F64Vec2(F64::Ratio100(175), F64::Zero), "half the overlap"},
        {V(0, -1), F64Vec2(F64::Zero, -F64::Ratio100(175)), "along the centre line"},
        // d = 2.2 overlaps (2.2 < 2.5) but 4.84 is not below 4.25.
        {VDec(22, 0), VDec(22, 0), "outside the squares' sum"},
        {V(0, 0), V(0, 0), "at the centre the direction is zero"},
        // d = 0.5: overlap 2, pushed by 1 to x = 2.5 ... and from the second rock nothing.
        {VDec(0, 5), VDec(0, 15), "pushed up"},
        {VDec(0, 95), VDec(0, 30), "pushed down by the far rock, then clamped to the top"},
    };
    for (const Case& c : cases) {
        // Collide moves the agent, so each case needs a fresh one. Earlier agents stay registered
        // in the system, but the task sees just the single agent in its list.
        auto agent = MakeAgent(*kit.Nav, c.start, p);
        const NavigationSystem::AgentList agents = {agent};
        task.Start(agents, circles, bounds);
        task.Collide(0);
        EXPECT_EQ(agent->getPosition(), c.expected) << c.why;
    }

    // Without bounds nothing clamps.
    auto agent = MakeAgent(*kit.Nav, VDec(0, 95), p);
    const NavigationSystem::AgentList agents = {agent};
    task.Start(agents, circles, nullptr);
    task.Collide(0);
    EXPECT_EQ(agent->getPosition(), VDec(0, 85));
}

TEST(NavigationSystemTest, TheJobTakesTheObstacleCountOfItsStart) {
    NavKit kit;
    AgentParams p;
    p.radius = F64::Half;
    auto agent = MakeAgent(*kit.Nav, V(1, 0), p);
    agent->SetIsStopped(true);
    // The logged job runs its phases in FinishJob, by which time the new circle is already in the
    // list. It is the count taken at this start that keeps the circle out of the running job.
    kit.Run();
    // Added while the job runs: the job does not push against it.
    kit.Nav->addObstacle(ObstacleRef::Circle(V(0, 0), F64(2)));
    kit.Nav->FinishJob();
    const F64Vec2 before = agent->getPosition();
    EXPECT_LT(before.X(), F64(2));
    kit.RunAndFinish();
    EXPECT_GT(agent->getPosition().X(), before.X()) << "pushed from the next job on";
}

TEST(NavigationSystemTest, AnAgentCastsItsRayAgainstTheObstacleTree) {
    NavKit kit;
    kit.Nav->setAreaBounds(F64(10), F64(10), F64::Zero, F64::Zero);
    auto agent = MakeAgent(*kit.Nav, V(0, 0));
    kit.RunAndFinish();
    // A marker value: a miss overwrites it with zero, so callers must not expect the point to
    // survive a failed cast.
    F64Vec2 point = V(7, 7);
    EXPECT_TRUE(agent->raycast(V(20, 0), point));
    EXPECT_EQ(point, V(5, 0));
    EXPECT_FALSE(agent->raycast(V(3, 0), point));
    EXPECT_EQ(point, V(0, 0));
    EXPECT_TRUE(kit.Nav->raycast(V(0, 0), V(0, -20), point));
    EXPECT_EQ(point, V(0, -5));
}

// A crowd with rocks and bounds stepped through the real job on the shared pool; every
// agent's position and velocity after every step, as raws.
std::vector<std::vector<int64_t>> RunCrowd(int workers) {
    // The job comes from the shared pool instead of the logged one, so the phases can really run
    // in parallel.
    NavKit kit(TestKit::JobsOf(workers));
    NavigationSystem& nav = *kit.Nav;
    for (const F64Vec2 c : {V(0, 0), V(-3, 2), V(3, -2)}) nav.addObstacle(ObstacleRef::Circle(c, Dec(12)));
    nav.setAreaBounds(F64(24), F64(16), F64::Zero, F64::Zero);
    std::vector<std::shared_ptr<Agent>> agents;
    for (int32_t k = 0; k < 80; ++k) {
        AgentParams p;
        p.radius = Dec(3 + k % 3);
        p.speed = Dec(15 + k % 7);
        p.mask = k % 5 == 0 ? 1 : 0;
        // Even and odd agents start on opposite sides, and each pair shares a row, since k / 2 is
        // equal for both. The mirrored destinations send the two streams through each other and
        // the rocks.
        const F64Vec2 start = VDec((k % 2 == 0 ? -100 : 100) + (k % 8) * 3, -60 + (k / 2) * 3);
        auto a = MakeAgent(nav, start, p);
        a->SetDestination(F64Vec2(-start.X(), start.Y() + Dec(5)));
        if (k % 13 == 0) a->SetIsChargeMode(true);
        agents.push_back(a);
    }
    std::vector<std::vector<int64_t>> trace;
    for (int32_t step = 0; step < 60; ++step) {
        kit.Run();
        kit.Nav->FinishJob();
        // The changes come after FinishJob, so the next start takes them: agent 7 moves to the end
        // and the new circle enters the tree. This step's trace still uses the old order.
        if (step == 20) {
            agents[7]->SetEnabled(false);
            agents[7]->SetEnabled(true);
            nav.addObstacle(ObstacleRef::Circle(V(6, 0), F64::One));
        }
        std::vector<int64_t> raws;
        // Recorded in the order of the current list, so a difference in agent order would show up
        // as well as one in the values.
        for (const auto& a : nav.currentAgents()) {
            raws.insert(raws.end(), {a->getPosition().RawX, a->getPosition().RawY, a->getVelocity().RawX,
                                     a->getVelocity().RawY});
        }
        trace.push_back(std::move(raws));
    }
    return trace;
}

TEST(NavigationSystemTest, TheWorkerCountChangesNoAgentAfterAnyStep) {
    const auto one = RunCrowd(1);
    const auto sixteen = RunCrowd(16);
    const auto three = RunCrowd(3);
    ASSERT_EQ(one.size(), sixteen.size());
    for (size_t step = 0; step < one.size(); ++step) {
        // Raws are compared exactly, without tolerance, and the assert stops at the first step
        // that differs, before later steps bury the cause.
        ASSERT_EQ(one[step], sixteen[step]) << "step " << step;
        ASSERT_EQ(one[step], three[step]) << "step " << step;
    }
    // Guards against a hollow pass: a crowd that stood still would give equal traces for any
    // number of workers.
    EXPECT_NE(one.front(), one.back()) << "the crowd moved";
}

}  // namespace
}  // namespace Battle
