/*
 * ToTop and ToPlayer only compute a plan from row indices and touch no list; Reach then carries
 * the plan out. This keeps the choice of target and pace apart from the scrolling itself.
 */
#include "client/ui/framework/LeaderBoardScroll.h"

#include <cstdlib>

#include "client/ui/framework/InfinityScrollRect.h"

namespace Client::LeaderBoardScroll {

LeaderBoardScrollPlan ToTop(int32_t firstShownIndex, int32_t differenceForTime) {
    // The distance to row 0 is the index itself; a distance equal to the limit still moves at
    // fixed speed.
    return LeaderBoardScrollPlan{0, firstShownIndex > differenceForTime};
}

LeaderBoardScrollPlan ToPlayer(float viewportHeight, float elementSize, int32_t playerRow, int32_t firstShownIndex,
                               int32_t differenceForTime) {
    int32_t shown = 0;
    // Without a positive element size nothing is divided, half stays 0 and the target is the
    // player's row itself.
    if (elementSize > 0.0f) {
        const float ratio = viewportHeight / elementSize;
        shown = static_cast<int32_t>(ratio);
        // Rounds up, so a partly visible row counts: 1000 / 150 is 6.67, which gives 7 rows and a
        // half of 3.
        if (static_cast<float>(shown) < ratio) ++shown;
    }
    const int32_t half = shown / 2;
    // For player row 50 and half 3, a list showing row 10 first goes to 53, and one showing row 80
    // first goes to 47.
    const int32_t target = firstShownIndex < playerRow ? playerRow + half : playerRow - half;
    return LeaderBoardScrollPlan{target, std::abs(target - firstShownIndex) > differenceForTime};
}

void Reach(InfinityScrollRect& list, const LeaderBoardScrollPlan& plan, float speed, float time) {
    if (plan.ForTime) {
        list.ReachForTime(plan.Target, time, EaseType::Linear);
    } else {
        list.ReachWithSpeed(plan.Target, speed, EaseType::Linear);
    }
}

}  // namespace Client::LeaderBoardScroll
