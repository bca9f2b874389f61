#pragma once
// The lobby over the device's meta with the fuse window's types registered, squads given to
// the player directly, and the fuse window opened from its template.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/ui/army/UIWindowTempleFuse.h"
#include "records/army/SquadData.h"

namespace Client {
class UIPopupFuse;
}
namespace Meta::Managers {
class PlayerSquadsManager;
}

namespace ArmyTests {

class TempleFuseFixture : public ScreenTests::ScreensFixture {
protected:
    TempleFuseFixture();
    ~TempleFuseFixture() override;
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::PlayerSquadsManager& Squads();
    // A squad of the troop in the barracks, or on the battlefield in that cell.
    std::shared_ptr<Meta::Army::SquadData> Barracks(int32_t id, const std::string& troop, int32_t level);
    std::shared_ptr<Meta::Army::SquadData> Field(int32_t id, const std::string& troop, int32_t level,
                                                 int32_t cell);
    void Discover(const std::string& troop);
    void GiveGold(int32_t amount);

    // Opens the window at once and runs two frames.
    Client::UIWindowTempleFuse& Open();
    Client::UIWindowTempleFuse* Window();
    std::shared_ptr<Client::UIPopupFuse> Popup();
    Platform::SceneNode& WindowAt(const std::string& path);
    // The shown squad tile of that squad, or null.
    std::shared_ptr<Client::UITempleFuseSquadInfo> ViewOf(int32_t squadId);
    // The ids listed in the barracks and the battlefield parts (header padding left out).
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads);
    // The squad ids of the first fuse command journalled, in its order.
    std::vector<int32_t> FusedIds() const;
    static std::string Text(Platform::SceneNode& node);
    static bool Shown(Platform::SceneNode& node);
};

}  // namespace ArmyTests
