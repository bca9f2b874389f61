#pragma once
// The arena clients over the device's meta with three rooms (0-1000, 1000-2000, 2000-3000),
// the player in region "DE", the arena's screen types registered under a core canvas, and
// helpers that script the season, the profile and the boards and open the templates.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpRoomManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/util/ILocalizationSource.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace Platform {
class EventSystem;
}


namespace ArenaScreenTests {

class ArenaScreensFixture : public ArenaTesting::ArenaFixture {
protected:
    ArenaScreensFixture();
    ~ArenaScreensFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A season of that number whose leagues are bronze 0, silver 1000 and gold 2000, with
    // rewards in "gold".
    static std::string Season(int32_t number = 9);
    static std::string Player(int32_t points, int32_t maxPoints);
    // A world or regional board of that many rows, every row with points below the last.
    static std::string Board(int32_t rows, const std::string& region, int32_t top = 5000);
    static std::string LastSeasonBoard(int32_t rows, const std::string& region);
    // Every later batch is answered with these, comma-joined.
    void Script(const std::vector<std::string>& responses);

    // A copy of the template, active under the canvas.
    Platform::SceneNode& Open(const std::string& path);
    template <class T>
    std::shared_ptr<T> OpenView(const std::string& path);
    static Platform::SceneNode& At(Platform::SceneNode& root, const std::string& path);
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);

    std::shared_ptr<Client::Arena::PvpSeasonManager> seasons_;
    std::shared_ptr<Client::Arena::PvpRegionManager> regions_;
    std::shared_ptr<Client::Arena::PvpRoomManager> rooms_;
    std::shared_ptr<Client::Arena::PvpPlayerManager> players_;
    std::shared_ptr<Client::Arena::PvpGlobalLeaderboardManager> globals_;
    std::shared_ptr<Client::Arena::PvpLastSeasonLeaderboardManager> lastSeason_;

    // A tap at the centre of the node, through the input.
    void TapOn(Platform::SceneNode& node);
    // A press at the point, moved by delta (screen pixels, y up) in steps, then released.
    void DragBy(Platform::Vector2 from, Platform::Vector2 delta);
    // The visible UI tree's lines under the named root.
    static std::string DumpOf(const std::string& rootName);

private:
    std::unique_ptr<Client::ILocalizationSource> texts_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    std::pair<std::string, std::string> previousLanguage_;

    Platform::SceneNode* canvas_ = nullptr;
};

template <class T>
std::shared_ptr<T> ArenaScreensFixture::OpenView(const std::string& path) {
    return Open(path).template GetComponent<T>();
}

}  // namespace ArenaScreenTests
