#pragma once
// The arena clients over the device's meta for the developer panels: three rooms (0-1000,
// 1000-2000, 2000-3000), the player in region "DE", the arena managers in the locator, the
// developer menu's layout, and the season and profile answers of the arena API.

#include <memory>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/util/ILocalizationSource.h"

namespace Platform {
class SceneNode;
}

namespace DevTools::Tests {

class DevArenaFixture : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string Season();
    static std::string Player(int32_t points);
    // Every later arena batch is answered with these, comma-joined.
    void Script(const std::vector<std::string>& responses);
    // The developer menu's panel of that name, shown.
    Platform::SceneNode& ShowPanel(const std::string& name);
    static Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name);
    bool LogHas(const std::string& text) const;

    std::shared_ptr<Client::Arena::PvpSeasonManager> seasons_;
    std::shared_ptr<Client::Arena::PvpRegionManager> regions_;
    std::shared_ptr<Client::Arena::PvpRoomManager> rooms_;
    std::shared_ptr<Client::Arena::PvpPlayerManager> players_;
    std::shared_ptr<Client::Arena::PvpGlobalLeaderboardManager> globals_;
    Platform::SceneNode* menu_ = nullptr;

private:
    std::unique_ptr<Client::ILocalizationSource> texts_;
};

}  // namespace DevTools::Tests
