/*
 * Defines the mail events' destructors out of line, in one place.
 */
#include "client/core/events/MailEvents.h"

namespace Client {

EventMailClientCacheChanged::~EventMailClientCacheChanged() = default;
EventMailShared::~EventMailShared() = default;

}  // namespace Client
