/*
 * Holds only the interface's virtual destructor, defined here out of line.
 */
#include "client/core/IRaceNotificationSource.h"

namespace Client {

IRaceNotificationSource::~IRaceNotificationSource() = default;

}  // namespace Client
