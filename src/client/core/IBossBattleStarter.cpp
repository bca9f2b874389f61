/*
 * Gives three interfaces the battle HUD uses their out-of-line destructors, which implementers
 * link against.
 */
#include "client/core/IBossBattleStarter.h"
#include "client/core/IAutoBattle.h"

namespace Client {

IBossBattleStarter::~IBossBattleStarter() = default;
ILibraryBattleStarter::~ILibraryBattleStarter() = default;
IAutoBattle::~IAutoBattle() = default;

}  // namespace Client
