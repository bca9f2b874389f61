/*
 * Builds on the hero screens' set-up to give tests config rows of their own and an opened troop
 * popup. Rows are merged into a table's JSON text and handed to the config, and later lookups go
 * through the located config manager. OpenTroopPopup activates the popup, and the path helpers
 * then read from whichever instance the UI manager finds, so they throw until one is open.
 */
#include "TroopScreensFixture.h"

#include <boost/json.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "client/ui/army/TroopScreenTypes.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/SquadsManager.h"

namespace ArmyTests {

TroopScreensFixture::TroopScreensFixture() = default;
TroopScreensFixture::~TroopScreensFixture() = default;

void TroopScreensFixture::SetUp() {
    HeroScreensFixture::SetUp();
    Client::RegisterTroopScreenTypes();
}

void TroopScreensFixture::AddRows(const std::string& table, const std::string& rowsJson) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    // A file that is missing or empty yields no text and counts as an empty table, so the added
    // rows then make up the whole table.
    auto rows = text.str().empty() ? boost::json::object() : boost::json::parse(text.str()).as_object();
    const auto added = boost::json::parse(rowsJson);
    // Assigning by key replaces a whole bundled row of the same key; its members are not merged.
    for (const auto& [key, value] : added.as_object()) rows[key] = value;
    config_.SetTable(table, boost::json::serialize(rows));
}

const Model::Configs::TroopsConfig& TroopScreensFixture::Troop(const std::string& key) {
    Model::Configs::TroopsConfig* row = nullptr;
    if (!Locator().GetInstance<Model::Configs::IConfigManager>()->TroopsTable()->TryGetValue(key, row))
        throw std::runtime_error("no troop " + key);
    return *row;
}

void TroopScreensFixture::FindTroop(const std::string& key) { Get<Meta::Managers::SquadsManager>().FoundNewSquad(key); }

Client::UIPopupTroopInfo& TroopScreensFixture::OpenTroopPopup(const std::string& key) {
    const auto& troop = Troop(key);
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupTroopInfo>(
        std::make_shared<Client::UISetupPopupTroopInfo>(&troop), Client::ActivationSettings(false));
    // The popup is looked up only after two frames have run, and its absence becomes an exception
    // here.
    RunFrames(2);
    auto* popup = TroopPopup();
    if (popup == nullptr) throw std::runtime_error("the troop popup did not open");
    return *popup;
}

Client::UIPopupTroopInfo* TroopScreensFixture::TroopPopup() {
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupTroopInfo>().get();
}

Platform::SceneNode& TroopScreensFixture::TroopPopupAt(const std::string& path) {
    auto* popup = TroopPopup();
    if (popup == nullptr) throw std::runtime_error("no troop popup");
    return PopupAt(*popup->Node(), path);
}

std::string TroopScreensFixture::TroopText(const std::string& path) { return Text(TroopPopupAt(path)); }

}  // namespace ArmyTests
