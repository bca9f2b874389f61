#include "client/core/IMissionsManager2Client.h"

namespace Client {

IMissionsManager2Client::~IMissionsManager2Client() = default;

}  // namespace Client
