/*
 * Finds a location's road template in the bundled data and builds a battlefield from what it
 * names. ReadRoadTemplate follows the configuration row to a JSON file and takes the level name
 * and bot names from its view component. ReadBot turns a bot name into settings, and Build takes
 * the level name with those settings and returns a battlefield owned by the caller.
 */
#include "modes/bramble_siege/gameplay/LevelSetup.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "config/battle/BsLocationConfig.h"
#include "config/economy/BundleConfig.h"
#include "modes/bramble_siege/model/BrambleGraph.h"
#include "modes/bramble_siege/model/BundledData.h"
#include "modes/bramble_siege/model/SimpleAI.h"

namespace BrambleSiege::Gameplay {

namespace {

// Binary mode keeps the bytes as stored. An empty file gives an empty string, which is left to the
// parser to judge.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Ember::FormatException(Ember::Format("`{0}` cannot be read", path.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

RoadTemplateSettings LevelSetup::ReadRoadTemplate(const Model::Configs::BsLocationConfig& location) {
    const auto* row = location.RoadTemplateRef();
    // The order matters: each pointer or optional is tested before the next test reads through it.
    if (row == nullptr || row->BundleRef() == nullptr || !row->Path() || !row->BundleRef()->Name()) {
        throw Ember::FormatException(Ember::Format("Location `{0}` names no road template", location.Key()));
    }
    const std::string bundle = *row->BundleRef()->Name();
    std::string asset = *row->Path();
    // The cast to unsigned char matters because tolower has undefined behaviour for negative
    // values other than EOF.
    std::transform(asset.begin(), asset.end(), asset.begin(), [](unsigned char c) { return std::tolower(c); });
    // Both names become parts of a file path, so they must be plain before the path is put
    // together.
    if (!Data::BundledData::IsPlainName(bundle) || !Data::BundledData::IsPlainName(asset)) {
        throw Ember::ArgumentException(
            Ember::Format("Road template `{0}` is not a plain name under the bundled data", row->Key()), "Path");
    }
    // For a bundle "siege" and a Path of "Road_01" this gives bundles/siege/road_01.json under the
    // data folder.
    const auto path = Data::BundledData::Folder() / "bundles" / bundle / (asset + ".json");
    const boost::json::value document = Ember::ParseJson(ReadText(path));
    // A wrong shape at any of these levels gives null instead of an error here, and so ends in the
    // "has no" exception at the bottom.
    const auto* root = document.is_object() ? document.get_object().if_contains("root") : nullptr;
    const auto* components = root != nullptr && root->is_object() ? root->get_object().if_contains("components") : nullptr;
    if (components != nullptr && components->is_array()) {
        for (const auto& entry : components->get_array()) {
            const auto* o = entry.if_object();
            const auto* type = o != nullptr ? o->if_contains("type") : nullptr;
            // Other components are skipped, and so are entries without a text type. The first
            // match decides the result, and later ones are not looked at.
            if (type == nullptr || !type->is_string() || type->get_string() != ViewType) continue;
            RoadTemplateSettings settings;
            const auto* members = o->if_contains("members");
            const auto* level = members != nullptr && members->is_object() ? members->get_object().if_contains(LevelMember)
                                                                           : nullptr;
            if (level == nullptr || !level->is_string()) {
                throw Ember::FormatException(
                    Ember::Format("`{0}`: member `{1}` is not a text", path.string(), LevelMember));
            }
            settings.LevelDocument = std::string(level->get_string());
            // The bot list may be absent, which leaves AIConfigs empty. Reading through members is
            // valid here because the level was found in it.
            if (const auto* bots = members->get_object().if_contains(BotsMember)) {
                if (!bots->is_array()) {
                    throw Ember::FormatException(
                        Ember::Format("`{0}`: member `{1}` is not a list", path.string(), BotsMember));
                }
                for (const auto& name : bots->get_array()) {
                    if (!name.is_string()) {
                        throw Ember::FormatException(
                            Ember::Format("`{0}`: member `{1}` holds a value that is not a text", path.string(), BotsMember));
                    }
                    settings.AIConfigs.emplace_back(name.get_string());
                }
            }
            return settings;
        }
    }
    throw Ember::FormatException(Ember::Format("`{0}` has no {1}", path.string(), ViewType));
}

std::unique_ptr<Data::Battlefield> LevelSetup::Build(const std::string& levelDocument,
                                                     const std::vector<AI::AIConfig>& bots) {
    auto battlefield =
        std::make_unique<Data::Battlefield>(Data::BrambleGraphReader::ReadFile(Data::BundledData::LevelPath(levelDocument).string()));
    for (const AI::AIConfig& bot : bots) {
        // Bots are added in list order. Each is given the battlefield by reference, and its
        // address stays the same when the unique_ptr is returned because the object lives on the
        // heap.
        battlefield->AddSystem(std::make_unique<AI::SimpleAI>(bot, *battlefield));
    }
    return battlefield;
}

AI::AIConfig LevelSetup::ReadBot(const std::string& name) {
    return AI::AIConfig::ReadFile(Data::BundledData::BotPath(name));
}

}  // namespace BrambleSiege::Gameplay
