#pragma once
// What a location's road template names (its level document and its bots) and the battlefield
// built from them, for the headless runs; the view reads the same members from its template.

#include <memory>
#include <string>
#include <vector>

#include "modes/bramble_siege/model/AIConfig.h"
#include "modes/bramble_siege/model/Battlefield.h"

namespace Model::Configs {
class BsLocationConfig;
}

namespace BrambleSiege::Gameplay {

struct RoadTemplateSettings {
    std::string LevelDocument;
    std::vector<std::string> AIConfigs;
};

class LevelSetup {
public:
    // The type and members of the view component on a road template.
    static constexpr const char* ViewType = "BrambleSiege.Gameplay.BattlefieldView";
    static constexpr const char* LevelMember = "_levelDocument";
    static constexpr const char* BotsMember = "_aiConfigs";

    // The location's road template as the bundled data holds it
    // (bundles/<bundle>/<lower-case path>.json); FormatException for one without the view.
    static RoadTemplateSettings ReadRoadTemplate(const Model::Configs::BsLocationConfig& location);
    // The named level with one bot per settings document, in order, after the built-in
    // systems; names must be plain.
    static std::unique_ptr<Data::Battlefield> Build(const std::string& levelDocument,
                                                    const std::vector<AI::AIConfig>& bots);
    static AI::AIConfig ReadBot(const std::string& name);
};

}  // namespace BrambleSiege::Gameplay
