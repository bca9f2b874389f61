/*
 * Counts down a wait on each update and makes one decision when it runs out. The config fills the
 * action list, the list is sorted best first, and the front action is invoked if its priority
 * beats the minimum. That action's own cooldown, or the default one when nothing was chosen,
 * becomes the next wait.
 */
#include "modes/bramble_siege/model/SimpleAI.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BrambleSiege::Gameplay::AI {

SimpleAI::SimpleAI(AIConfig config, Data::Battlefield& battlefield)
    : config_(std::move(config)), battlefield_(&battlefield) {}

SimpleAI::~SimpleAI() = default;

int SimpleAI::ActionsCompare(const AIAction& x, const AIAction& y) {
    const bool xNan = std::isnan(x.Priority);
    const bool yNan = std::isnan(y.Priority);
    if (xNan || yNan) {
        return xNan == yNan ? 0 : (yNan ? -1 : 1);
    }
    return y.Priority < x.Priority ? -1 : (x.Priority < y.Priority ? 1 : 0);
}

void SimpleAI::SortActions(std::vector<AIAction>& actions) {
    // A comparator that mishandles NaN breaks std::sort, so the NaNs go last first and only
    // the numbers are sorted.
    const auto numbers = std::stable_partition(actions.begin(), actions.end(),
                                               [](const AIAction& a) { return !std::isnan(a.Priority); });
    std::stable_sort(actions.begin(), numbers,
                     [](const AIAction& x, const AIAction& y) { return ActionsCompare(x, y) < 0; });
}

void SimpleAI::UpdateSystem(float dt) {
    cooldown_ -= dt;
    // Exactly zero still waits. The wait starts at zero, so the first update with a positive dt
    // decides.
    if (cooldown_ >= 0.0f) {
        return;
    }
    actions_.clear();
    config_.GetActions(*battlefield_, actions_);
    SortActions(actions_);
    // The comparison is strict, and false for NaN, so a list holding only NaN priorities selects
    // nothing.
    if (!actions_.empty() && actions_.front().Priority > config_.RuleMinimumPriority) {
        lastSelectedAction_ = actions_.front();
        lastSelectedAction_->Invoke();
        // The new wait replaces the old value, so time overshot below zero is not carried over.
        cooldown_ = lastSelectedAction_->CoolDown;
    } else {
        lastSelectedAction_.reset();
        cooldown_ = config_.DefaultCooldown;
    }
}

}  // namespace BrambleSiege::Gameplay::AI
