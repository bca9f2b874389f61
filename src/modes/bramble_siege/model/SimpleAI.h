#pragma once
// A rule-driven bot: a battlefield system that, each time its wait runs out, gathers every
// rule's actions, adds noise and carries out the best one above the minimum.

#include <optional>
#include <vector>

#include "modes/bramble_siege/model/AIConfig.h"
#include "modes/bramble_siege/model/BattlefieldSystems.h"

namespace BrambleSiege::Gameplay::AI {

class SimpleAI final : public Data::IBattlefieldSystem {
public:
    SimpleAI(AIConfig config, Data::Battlefield& battlefield);
    ~SimpleAI() override;

    void UpdateSystem(float dt) override;

    // Highest priority first: y's priority against x's, a NaN below every number.
    static int ActionsCompare(const AIAction& x, const AIAction& y);
    // Numbers highest first, equal ones in list order, then every NaN.
    static void SortActions(std::vector<AIAction>& actions);

    const AIConfig& Config() const { return config_; }
    // The last decision's actions, best first.
    const std::vector<AIAction>& Actions() const { return actions_; }
    const std::optional<AIAction>& LastSelectedAction() const { return lastSelectedAction_; }
    float Cooldown() const { return cooldown_; }

private:
    AIConfig config_;
    Data::Battlefield* battlefield_;
    std::vector<AIAction> actions_;
    std::optional<AIAction> lastSelectedAction_;
    float cooldown_ = 0.0f;
};

}  // namespace BrambleSiege::Gameplay::AI
