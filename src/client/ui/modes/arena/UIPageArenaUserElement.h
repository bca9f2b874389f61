#pragma once
// The arena rating row of one player: place, name, portrait, power, points and league badge,
// bound to a live leaderboard item whose changes redraw it.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/ui/framework/UILobbyElements.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UILeaguePlacement;
}

namespace Client::Arena {

class UIPageArenaUserElement : public AbstractRatingUserElement {
public:
    UIPageArenaUserElement();
    ~UIPageArenaUserElement() override;

    // Unbinds the previous item, binds this one and shows its row; null only unbinds.
    void SetContent(IPvpLeaderBoardItem* item);
    // Shows the item's row without following its changes, for a list that redraws its rows
    // itself (a subscription per bind would allocate while the list scrolls).
    void ShowContent(const IPvpLeaderBoardItem& item);
    // A row that nothing updates, as the last season's boards give them.
    void ShowRow(const PvpLeaderBoardItemDto& row);
    void SetLoadingMode(int32_t place) override;
    IPvpLeaderBoardItem* BoundItem() const { return item_; }

    static const Platform::SerializedMembers<UIPageArenaUserElement>& Serialized();

protected:
    void Unsubscribe() override;

private:
    void Unbind();

    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    IPvpLeaderBoardItem* item_ = nullptr;
    LeaderboardChangedEvent::Token changedToken_ = 0;
};

void RegisterPageArenaUserElementTypes();

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::UIPageArenaUserElement, "Client.Arena.UIPageArenaUserElement")
