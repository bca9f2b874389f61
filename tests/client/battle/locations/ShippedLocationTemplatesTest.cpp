/*
 * Instantiates the template of each shipped location that has an entry in the location document,
 * and compares its army bases and navigation surfaces with that entry. The config table supplies
 * the rows, which are filtered by bundle and by key. Component types are registered first, because
 * the templates refer to components by type. The tally at the end keeps the test from passing when
 * the filters let too few rows through.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/locations/LocationFixture.h"
#include "config/IConfigManager.h"
#include "config/economy/BundleConfig.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {
namespace {

// The document stores numbers as strings of signed fixed-point values with 32 fractional bits, so
// dividing by 2^32 gives the real value: "6442450944" becomes 1.5 and "-2147483648" becomes -0.5.
// The division is done in double and narrowed last, to keep precision. Text that is not a number
// makes stoll throw.
float Fixed(const boost::json::value& raw) {
    return static_cast<float>(static_cast<double>(std::stoll(std::string(raw.as_string()))) / 4294967296.0);
}

// Every template row of the locations bundle that has a location document: one battle-type
// location at its root, army bases where the document puts the armies.
class ShippedLocationTemplatesTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(ShippedLocationTemplatesTest, EachTemplateMatchesTheLocationDocumentOfItsKey) {
    Platform::RegisterPlatformSceneComponentTypes();
    RegisterLocationTypes();
    RegisterEffectTypes();  // the summons' ground shake
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    FolderTemplates templates(EMBER_SOURCE_DIR "/data/bundles/locations");
    // A file that cannot be opened leaves the text empty, and parsing empty text throws, so the
    // test fails instead of checking nothing.
    std::ifstream in(EMBER_SOURCE_DIR "/data/battle/Configs/locations.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto documents = boost::json::parse(text.str()).as_object();

    int checked = 0;
    for (const auto& [key, row] : *config->ResourceBundleTemplateTable()) {
        // The null check must come first, as a row may have no bundle reference.
        if (row->BundleRef() == nullptr || row->BundleRef()->Key() != "bundle_locations")
            continue;
        const auto* document = documents.if_contains(key);
        if (document == nullptr)
            continue;
        SCOPED_TRACE(key);
        auto nodeTemplate = templates.LoadSceneNode(row);
        ASSERT_NE(nodeTemplate, nullptr);
        auto& node = Engine().Instantiate(*nodeTemplate);
        int roots = 0;
        for (const auto& component : node.Components()) {
            // The cast to the base class counts every kind of battle-type location. Exactly one is
            // required, since GetComponent below returns a single one.
            if (std::dynamic_pointer_cast<AbstractBattleTypeLocation>(component))
                ++roots;
        }
        ASSERT_EQ(roots, 1);
        auto location = node.GetComponent<AbstractBattleTypeLocation>();
        // A missions location answers through the missions client: read its normal side.
        auto missions = std::dynamic_pointer_cast<MissionsLocation>(location);
        if (missions) {
            EXPECT_NE(missions->hard_.Terrain(), nullptr);
        }
        const BattleLocation& battleLocation = missions ? missions->normal_ : location->GetBattleLocation();
        ASSERT_NE(battleLocation.Terrain(), nullptr);
        ASSERT_NE(battleLocation.FlagBounds(), nullptr);
        const auto& groups = document->at("CharacterGroups").as_object();
        for (auto [name, base] : {std::pair{"Player", battleLocation.PlayerArmyBase()},
                                  std::pair{"Enemy", battleLocation.EnemyArmyBase()}}) {
            ASSERT_NE(base, nullptr) << name;
            const auto& position = groups.at(name).at("Position").as_object();
            // Only x and z are compared; the height of a base is left unchecked.
            EXPECT_NEAR(base->GetTransform().Position().z, Fixed(position.at("z")), 1e-4f) << name;
            EXPECT_NEAR(base->GetTransform().Position().x, Fixed(position.at("x")), 1e-4f) << name;
        }
        for (const auto& [type, surface] : document->at("NavigationData").as_object()) {
            // Any surface name other than "Fly" is looked up as the normal surface.
            const auto kind = type == "Fly" ? Battle::NavMeshType::Fly : Battle::NavMeshType::Normal;
            auto navi = battleLocation.NavSurface(kind);
            ASSERT_NE(navi, nullptr) << type;
            EXPECT_NEAR(navi->Width, Fixed(surface.at("Width")), 1e-4f);
            EXPECT_NEAR(navi->Height, Fixed(surface.at("Height")), 1e-4f);
        }
        ++checked;
    }
    // Adding or removing a location that has both a template row and a document entry changes this
    // number.
    EXPECT_EQ(checked, 6);
}

}  // namespace
}  // namespace Client::Tests
