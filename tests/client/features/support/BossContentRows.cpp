/*
 * Reads bundled config tables as JSON and adds the boss content row and its alias entry to a
 * fixture's tables.
 */
#include "BossContentRows.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

namespace FeatureTesting {

boost::json::object BundledTable(const std::string& name) {
    // A file that cannot be opened leaves the text empty, and parsing empty text throws.
    std::ifstream file(EMBER_SOURCE_DIR "/data/configs/common/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return boost::json::parse(text.str()).as_object();
}

void AddBossContent(Model::Configs::Testing::FixtureConfigManager& config) {
    auto content = BundledTable("content");
    content["boss_hunt"] = boost::json::object{{"key", "boss_hunt"}};
    config.SetTable("content", boost::json::serialize(content));
    auto alias = BundledTable("alias");
    alias["ContentBossId"] = "boss_hunt";
    config.SetTable("alias", boost::json::serialize(alias));
}

}  // namespace FeatureTesting
