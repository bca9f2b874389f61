#pragma once
// The boss content of the tests' game data: the bundled tables lack it, so a fixture adds a
// content row "boss_hunt" that the alias names as the boss content, before its set-up.

#include <boost/json/object.hpp>

#include <string>

#include "config/battle/FixtureConfigManager.h"

namespace FeatureTesting {

// The bundled table of that name (data/configs/common/<name>.json).
boost::json::object BundledTable(const std::string& name);
void AddBossContent(Model::Configs::Testing::FixtureConfigManager& config);

}  // namespace FeatureTesting
