#pragma once
// One race board row, the list's rows and the pinned player row alike, bound to a live holder
// whose changes redraw it.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/modes/race/RaceLeaderboardItem.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::Race {

class UIWindowRaceUserElement : public AbstractRatingUserElement {
public:
    UIWindowRaceUserElement();
    ~UIWindowRaceUserElement() override;

    // Unbinds the previous holder and binds this one; null only unbinds. The holder outlives
    // the binding.
    void SetContent(std::shared_ptr<RaceLeaderboardItem> item);
    void RefreshContent();
    const std::shared_ptr<RaceLeaderboardItem>& BoundItem() const { return item_; }

    static const Platform::SerializedMembers<UIWindowRaceUserElement>& Serialized();

protected:
    void Unsubscribe() override;
    void SetActiveMode() override;
    void SetLoadingMode(int32_t place) override;

private:
    void Unbind();

    Platform::NodeHandle loadingIndicator_;
    std::shared_ptr<RaceLeaderboardItem> item_;
    UIEvent<>::Token changedToken_ = 0;
};

}  // namespace Client::Race

EMBER_TYPE_NAME(Client::Race::UIWindowRaceUserElement, "Client.Race.UIWindowRaceUserElement")
