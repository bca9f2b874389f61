#pragma once
// Where the ranking lists' jump buttons go: to the top, or to the player's row placed near the
// middle of the viewport; far jumps take a fixed time, near ones a fixed speed.

#include <cstdint>

namespace Client {

class InfinityScrollRect;

struct LeaderBoardScrollPlan {
    int32_t Target = 0;
    bool ForTime = false;
    bool operator==(const LeaderBoardScrollPlan&) const = default;
};

namespace LeaderBoardScroll {

LeaderBoardScrollPlan ToTop(int32_t firstShownIndex, int32_t differenceForTime);
// half = ceil(viewport / element) / 2; coming from above, the target lies below the player's row.
LeaderBoardScrollPlan ToPlayer(float viewportHeight, float elementSize, int32_t playerRow, int32_t firstShownIndex,
                               int32_t differenceForTime);
// Moves the list by the plan with linear easing: over the time, or at the speed.
void Reach(InfinityScrollRect& list, const LeaderBoardScrollPlan& plan, float speed, float time);

}  // namespace LeaderBoardScroll
}  // namespace Client
