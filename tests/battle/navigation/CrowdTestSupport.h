#pragma once
// Small builders for crowd tests: agents with everyday parameters and one avoidance step
// run phase by phase on one thread.

#include <memory>
#include <ostream>
#include <vector>

#include "battle/navigation/Agent.h"
#include "battle/navigation/NavigationSystem.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

namespace FixMath {
// Readable failure messages: the value and its raw bits.
inline void PrintTo(F64 v, std::ostream* os) { *os << v.Double() << " (raw " << v.Raw << ")"; }
inline void PrintTo(F64Vec2 v, std::ostream* os) {
    *os << "(" << v.X().Double() << ", " << v.Y().Double() << ") (raw " << v.RawX << ", " << v.RawY << ")";
}
}  // namespace FixMath

namespace Battle::CrowdTest {

using FixMath::F64;
using FixMath::F64Vec2;

// The battle's step: One / 20 on the raw value.
inline const F64 TimeStep = F64::One / 20;

inline F64 Dec(int32_t tenths) { return F64::Ratio10(tenths); }
inline F64Vec2 V(int32_t x, int32_t y) { return F64Vec2(F64(x), F64(y)); }
inline F64Vec2 VDec(int32_t xTenths, int32_t yTenths) { return F64Vec2(Dec(xTenths), Dec(yTenths)); }

struct AgentParams {
    F64 neighborDist = F64(5);
    int32_t maxNeighbors = 10;
    F64 timeHorizon = F64(2);
    F64 timeHorizonObst = F64(2);
    F64 radius = F64::Half;
    F64 speed = F64(2);
    int32_t mask = 0;
};

inline std::shared_ptr<Agent> MakeAgent(NavigationSystem& system, F64Vec2 position, const AgentParams& p = {}) {
    return system.createAgent(position, p.neighborDist, p.maxNeighbors, p.timeHorizon, p.timeHorizonObst, p.radius,
                              p.speed, p.mask, F64Vec2::Zero());
}

// The three agent phases of one step over all current agents, each phase for every agent
// before the next.
inline void StepPhases(NavigationSystem& system) {
    system.rebuildAgentTree();
    const auto& agents = system.currentAgents();
    for (const auto& a : agents) a->schedule();
    for (const auto& a : agents) {
        a->computeNeighbors();
        a->computeNewVelocity();
    }
    for (const auto& a : agents) a->update();
}

}  // namespace Battle::CrowdTest
