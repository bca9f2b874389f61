/*
 * Plays a scripted crowd on one thread and compares its full text record with a stored file. The
 * scenario class builds obstacles and agents and advances them, and its hash condenses the raw
 * positions and velocities after a step into one number. The runner writes that number for every
 * step and then the final raw values of each agent. Since the comparison is on raw bits, a change
 * to creation order, parameters, arithmetic or output format shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CrowdTestSupport.h"
#include "battle/navigation/NavigationSystem.h"
#include "support/Golden.h"

namespace Battle {
namespace {

using namespace CrowdTest;

// A fixed crowd: two groups crossing a field with three hexagonal rocks inside clockwise
// bounds, a few stopped agents in the way, one charging agent, one agent on another
// layer, and an agent taken out and put back (which reorders the agents). Stepped phase
// by phase; every raw of the result is compared with the committed golden.
class CrowdScenario {
public:
    // Creation order fixes the indices used later: 96 walkers in left and right pairs, three
    // stopped agents, then the charger, 100 in all.
    CrowdScenario() {
        system.setTimeStep(TimeStep);
        // Winding matters: the hexagons run counterclockwise and the outer rectangle clockwise,
        // which is how RVO tells a solid shape from an enclosing border. Both are in place before
        // the obstacles are processed.
        for (const F64Vec2 centre : {V(0, 0), V(-3, 3), V(3, -3)}) system.createObstacle(Hexagon(centre, Dec(12)));
        system.createObstacle({V(-12, 8), V(12, 8), V(12, -8), V(-12, -8)});
        system.processObstacles();

        for (int32_t row = 0; row < 8; ++row) {
            for (int32_t col = 0; col < 6; ++col) {
                const int32_t k = row * 6 + col;
                AgentParams p;
                p.radius = Dec(4 + k % 3);
                p.speed = Dec(15 + k % 7);
                // k = 17 is row 2, column 5, and both agents of that pair get the mask.
                p.mask = k == 17 ? 1 : 0;
                const F64Vec2 left = VDec(-100 + 6 * col, -56 + 15 * row);
                // The extra 3 tenths keep a pair from being exact mirror images: k = 0 starts at
                // (-10, -5.6) and (10, 5.9).
                const F64Vec2 right = VDec(100 - 6 * col, 56 - 15 * row + 3);
                auto a = MakeAgent(system, left, p);
                a->SetDestination(right + VDec(0, 10));
                auto b = MakeAgent(system, right, p);
                b->SetDestination(left - VDec(0, 10));
                agents.push_back(a);
                agents.push_back(b);
            }
        }
        for (const F64Vec2 spot : {VDec(-15, 10), VDec(15, -10), VDec(0, 25)}) {
            auto s = MakeAgent(system, spot);
            s->SetIsStopped(true);
            agents.push_back(s);
        }
        AgentParams fast;
        fast.speed = F64(3);
        fast.radius = Dec(6);
        auto charger = MakeAgent(system, V(-6, -7), fast);
        charger->SetIsChargeMode(true);
        charger->SetDestination(V(6, 7));
        agents.push_back(charger);
    }

    static std::vector<F64Vec2> Hexagon(F64Vec2 centre, F64 r) {
        const F64 c = F64::Ratio1000(500) * r;
        const F64 s = F64::Ratio1000(866) * r;
        return {centre + F64Vec2(r, F64::Zero), centre + F64Vec2(c, s),  centre + F64Vec2(-c, s),
                centre + F64Vec2(-r, F64::Zero), centre + F64Vec2(-c, -s), centre + F64Vec2(c, -s)};
    }

    void Step(int32_t step) {
        // Index 5 is the right-hand agent of k = 2. The toggle comes before the phases, so this
        // step's tree rebuild already sees the new order.
        if (step == 40) {
            agents[5]->SetEnabled(false);
            agents[5]->SetEnabled(true);
        }
        StepPhases(system);
    }

    // 64-bit FNV-1a over each value's eight bytes, lowest first, so the result does not depend on
    // the machine's byte order. Agents are taken in creation order, so a reordering inside the
    // system counts only through its effect on motion.
    uint64_t Hash() const {
        uint64_t h = 14695981039346656037ull;
        auto mix = [&](int64_t raw) {
            for (int i = 0; i < 8; ++i) {
                h ^= static_cast<uint64_t>(raw) >> (8 * i) & 0xFF;
                h *= 1099511628211ull;
            }
        };
        for (const auto& a : agents) {
            mix(a->Position().RawX);
            mix(a->Position().RawY);
            mix(a->velocity().RawX);
            mix(a->velocity().RawY);
        }
        return h;
    }

    NavigationSystem system;
    std::vector<std::shared_ptr<Agent>> agents;
};

constexpr int32_t Steps = 120;

// The step hashes show when two runs part and the closing lines show which agents differ. The
// stream returns to decimal after each hash, so step numbers and raw values stay decimal.
std::string RunScenario() {
    CrowdScenario scenario;
    std::ostringstream out;
    out << "# crowd avoidance golden: " << scenario.agents.size() << " agents, " << Steps << " steps\n";
    for (int32_t step = 1; step <= Steps; ++step) {
        scenario.Step(step);
        out << "step " << step << " " << std::hex << scenario.Hash() << std::dec << "\n";
    }
    for (size_t i = 0; i < scenario.agents.size(); ++i) {
        const auto& a = *scenario.agents[i];
        out << "agent " << i << " " << a.Position().RawX << " " << a.Position().RawY << " " << a.velocity().RawX
            << " " << a.velocity().RawY << "\n";
    }
    return out.str();
}

const std::string GoldenPath = std::string(EMBER_SOURCE_DIR) + "/tests/battle/navigation/crowd_golden.txt";

TEST(CrowdGoldenTest, HundredAgentsMatchTheCommittedGolden) {
    TestSupport::ExpectMatchesGolden(GoldenPath, RunScenario());
}

}  // namespace
}  // namespace Battle
