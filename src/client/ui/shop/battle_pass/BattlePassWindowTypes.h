#pragma once
// Registration of the battle pass windows, their pages and parts.

namespace Client {

// The pass windows, the reward track, the quests page and the pass stylers; calling it again
// changes nothing.
void RegisterBattlePassWindowTypes();

}  // namespace Client
