/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "client/features/arena/IArenaFlowManager.h"

namespace Client::Arena {

IArenaFlowManager::~IArenaFlowManager() = default;

}  // namespace Client::Arena
