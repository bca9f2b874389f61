/*
 * Holds the event's destructor, defined out of line.
 */
#include "client/net/NetGetBattleLimitResult.h"

namespace Client {

EventPvpLimitChanged::~EventPvpLimitChanged() = default;

}  // namespace Client
