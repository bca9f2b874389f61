#include "client/features/notifications/LocalNotificationService.h"

namespace Client {

LocalNotificationService::LocalNotificationService() = default;
LocalNotificationService::~LocalNotificationService() = default;

}  // namespace Client
