#pragma once
// The view tests' headless engine over the shipped game data, with the mode's battle types
// registered and the device's animation service running.

#include <memory>
#include <string>

#include "../view/ViewFixture.h"
#include "config/battle/FixtureConfigManager.h"

namespace Model::Configs {
class BsLocationConfig;
}

namespace BrambleSiege::Gameplay {
class BattlefieldView;
}

namespace BrambleSiege::Testing {

class ShippedViewFixture : public ViewFixture {
protected:
    ShippedViewFixture();
    ~ShippedViewFixture() override;
    std::shared_ptr<Model::Configs::IConfigManager> MakeConfigs() override;
    void SetUp() override;
    void TearDown() override;

    const Model::Configs::BsLocationConfig& Location(const std::string& key);
    // The location's road template under a fresh node.
    std::shared_ptr<Gameplay::BattlefieldView> RoadView(const std::string& location);

    std::unique_ptr<Model::Configs::Testing::FixtureConfigManager> shipped_;
};

std::string ReadText(const std::string& path);

}  // namespace BrambleSiege::Testing
