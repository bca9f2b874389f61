/*
 * Gives the interface's virtual destructor its single, out-of-line definition.
 */
#include "client/features/boss/IBossModeManager.h"

namespace Client::Boss {

IBossModeManager::~IBossModeManager() = default;

}  // namespace Client::Boss
