#pragma once
// The menu that switches the arena boards, with the list of board types its entries stand for,
// and its dropdown, whose open list offers last season's results while they exist.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Selectable.h"

namespace Client {
class UIButton;
}

namespace Client::Arena {

class LeaderboardMenuDropdownCustom : public Platform::Dropdown {
public:
    LeaderboardMenuDropdownCustom();
    ~LeaderboardMenuDropdownCustom() override;
    static const Platform::SerializedMembers<LeaderboardMenuDropdownCustom>& Serialized();

protected:
    Platform::SceneNode& CreateDropdownList(const Platform::NodeTemplate& listTemplate) override;

private:
    Tasks::Task<void> CheckLastSeason(std::weak_ptr<UIButton> button);
    void OpenLastSeason();
};

class UILeaderboardMenu : public UIBase {
public:
    UILeaderboardMenu();
    ~UILeaderboardMenu() override;

    // A room entry only for a room player: the room of the player's points.
    void CallForContent(LeaderboardType leaderboardType, int32_t playerPoints, int32_t selectedIndex);
    void SetContent(LeaderboardType leaderboardType, int32_t playerPoints, int32_t selectedIndex) {
        CallForContent(leaderboardType, playerPoints, selectedIndex);
    }
    // The board each entry stands for, in entry order.
    const std::vector<LeaderboardType>& EntryTypes() const { return entryTypes_; }
    std::shared_ptr<Platform::Dropdown> Dropdown() const { return dropdown_.lock(); }

    UIEvent<int32_t> SelectedIndexChanged;

    static const Platform::SerializedMembers<UILeaderboardMenu>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Dropdown> dropdown_;
    std::vector<LeaderboardType> entryTypes_;
};

void RegisterLeaderboardMenuTypes();
// Every type of the rating row, the boards and their menu, the rewards popup and the last
// season's popup.
void RegisterArenaBoardAndRewardTypes();

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::LeaderboardMenuDropdownCustom, "Client.Arena.LeaderboardMenuDropdownCustom")
EMBER_TYPE_NAME(Client::Arena::UILeaderboardMenu, "Client.Arena.UILeaderboardMenu")
