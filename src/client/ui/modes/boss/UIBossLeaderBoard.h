/*
 * Fixes the template's row and view types and adds only construction and the layout table;
 * scrolling and loading are inherited.
 */
#pragma once
// The boss damage ranking list: the leaderboard template over the boss rows.

#include "base/TypeName.h"
#include "client/ui/modes/boss/UILeaderBoardTemplate.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRankElement.h"
#include "platform/resources/SerializedMembers.h"

namespace Client::Boss {

// Keeps each including source from instantiating the template itself; the one instantiation is in
// the matching source file, which must be linked in.
extern template class UILeaderBoardTemplate<BossLeaderBoardItemDataSource, UIPopupHonorHuntDamageRankElement>;

class UIBossLeaderBoard final
    : public UILeaderBoardTemplate<BossLeaderBoardItemDataSource, UIPopupHonorHuntDamageRankElement> {
public:
    UIBossLeaderBoard();
    ~UIBossLeaderBoard() override;
    static const Platform::SerializedMembers<UIBossLeaderBoard>& Serialized();
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UIBossLeaderBoard, "Client.Boss.UIBossLeaderBoard")
