#pragma once
// The hero screens' lobby with the troop screens registered, extra rows merged into the bundled
// tables before they load, and the troop popup opened through the UI manager.

#include <string>

#include "HeroScreensFixture.h"
#include "client/ui/army/UIPopupTroopInfo.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace ArmyTests {

class TroopScreensFixture : public HeroScreensFixture {
protected:
    TroopScreensFixture();
    ~TroopScreensFixture() override;
    void SetUp() override;

    // The bundled table with the object's members added (or replaced); before SetUp only.
    void AddRows(const std::string& table, const std::string& rowsJson);
    const Model::Configs::TroopsConfig& Troop(const std::string& key);
    void FindTroop(const std::string& key);

    Client::UIPopupTroopInfo& OpenTroopPopup(const std::string& key);
    Client::UIPopupTroopInfo* TroopPopup();
    Platform::SceneNode& TroopPopupAt(const std::string& path);
    // The label text under the popup's path.
    std::string TroopText(const std::string& path);
};

}  // namespace ArmyTests
