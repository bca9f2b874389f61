#pragma once
// A bot's settings: the noise, the waits, the side it plays and its rules. Stored as JSON
// documents under data/bramble_siege/bots/<name>.json.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "modes/bramble_siege/model/AIRule.h"

namespace BrambleSiege::Gameplay::AI {

class AIConfig {
public:
    float RuleRandomPriority = 0.0f;
    float DefaultCooldown = 0.0f;
    float RuleMinimumPriority = 0.0f;
    Data::Faction Faction = Data::Faction::Enemy;
    std::vector<AIRule> Rules;

    // Every rule adds its actions for Faction, then each action in turn gets r times
    // RuleRandomPriority added, one draw per action from the battlefield's source.
    void GetActions(Data::Battlefield& battlefield, std::vector<AIAction>& actions) const;

    // FormatException naming the source and the member for a document that does not read;
    // ArgumentException for an upgrade rule with a coefficient on the target.
    static AIConfig Read(std::string_view json, std::string_view source);
    static AIConfig ReadFile(const std::filesystem::path& path);
};

}  // namespace BrambleSiege::Gameplay::AI
