#include "client/features/analytics/AnrDiagnostician.h"

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {

void AnrDiagnostician::StartTracking() {
    Platform::AnrTracking::Current()->Start(TrackedAnrDurationMs);
    LogManager::GetLogger("AnrDiagnostician")->Info(Ember::Format("Started tracking ANRs of {0}ms", TrackedAnrDurationMs));
}

}  // namespace Client
