/*
 * Instantiates the leaderboard template for the boss rows and lists the layout fields of the
 * concrete list.
 */
#include "client/ui/modes/boss/UIBossLeaderBoard.h"

#include "client/ui/modes/boss/UILeaderBoardTemplateImpl.h"

namespace Client::Boss {

// Matches the extern declaration in the header. The template's member definitions must be included
// above, or there would be nothing to instantiate.
template class UILeaderBoardTemplate<BossLeaderBoardItemDataSource, UIPopupHonorHuntDamageRankElement>;

UIBossLeaderBoard::UIBossLeaderBoard() = default;
UIBossLeaderBoard::~UIBossLeaderBoard() = default;

const Platform::SerializedMembers<UIBossLeaderBoard>& UIBossLeaderBoard::Serialized() {
    using T = UIBossLeaderBoard;
    using M = Platform::SerializedMembers<T>;
    // All of these fields live in the template base, which leaves it to the concrete list to name
    // them for the layout.
    static const M members{M::Member<&T::elements_>("_elements"),
                           M::Member<&T::list_>("_list"),
                           M::Member<&T::buttonMoveToPlayer_>("_buttonMoveToPlayer"),
                           M::Member<&T::buttonMoveToTop_>("_buttonMoveToTop"),
                           M::Member<&T::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&T::scrollTime_>("_scrollTime"),
                           M::Member<&T::differenceForTime_>("_differenceForTime")};
    return members;
}

}  // namespace Client::Boss
