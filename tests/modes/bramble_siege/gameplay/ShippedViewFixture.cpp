/*
 * Builds a view test's engine on the game's own config tables and English texts, then hands tests
 * rows and battlefield views from them. MakeConfigs creates the config manager and keeps it in
 * shipped_, Location reads rows through configs_, and RoadView turns a row's road template into a
 * view under a new node.
 */
#include "ShippedViewFixture.h"

#include <fstream>
#include <sstream>

#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/BsLocationConfig.h"
#include "modes/bramble_siege/gameplay/BattlefieldLoader.h"
#include "modes/bramble_siege/screens/BrambleSiegeScreenTypes.h"
#include "modes/bramble_siege/gameplay/BattlefieldView.h"
#include "modes/bramble_siege/view/TemplateInstance.h"

namespace BrambleSiege::Testing {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that can't be opened gives an empty string, not an error.
    return text.str();
}

ShippedViewFixture::ShippedViewFixture() = default;
ShippedViewFixture::~ShippedViewFixture() = default;

std::shared_ptr<Model::Configs::IConfigManager> ShippedViewFixture::MakeConfigs() {
    shipped_ = std::make_unique<Model::Configs::Testing::FixtureConfigManager>(EMBER_SOURCE_DIR "/data/configs", "en");
    shipped_->SetFile("/localization/en.json", ReadText(EMBER_SOURCE_DIR "/data/localization/en.json"));
    // Built on an empty shared_ptr, this pointer is not null but owns nothing. shipped_ remains
    // the owner and must outlive every copy handed out.
    return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), shipped_->Manager());
}

void ShippedViewFixture::SetUp() {
    ViewFixture::SetUp();
    Screens::RegisterBrambleSiegeScreenTypes();
    RegisterAnimationService();
}

void ShippedViewFixture::TearDown() {
    ViewFixture::TearDown();
    // Dropped only after the base teardown, because the pointer from MakeConfigs does not keep the
    // manager alive.
    shipped_.reset();
}

const Model::Configs::BsLocationConfig& ShippedViewFixture::Location(const std::string& key) {
    return *configs_->BsLocationTable()->Item(key);
}

std::shared_ptr<Gameplay::BattlefieldView> ShippedViewFixture::RoadView(const std::string& location) {
    auto& parent = Engine().CreateNode("Battle");
    auto templates = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>();
    return InstantiateComponent<Gameplay::BattlefieldView>(*templates, Location(location).RoadTemplateRef(), parent);
}

}  // namespace BrambleSiege::Testing
