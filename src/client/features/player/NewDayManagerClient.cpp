/*
 * Polls for a new day from the update hook: on the frames that pass the frame filter it asks the
 * meta manager about the current cloud timestamp and sends the new-day command on a yes.
 * Initialize must come before the first update, as the pointers are used unchecked.
 */
#include "client/features/player/NewDayManagerClient.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/util/format/TimeUtils.h"
#include "meta/lifecycle/NewDayManager.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace Client {

NewDayManagerClient::NewDayManagerClient() = default;
NewDayManagerClient::~NewDayManagerClient() = default;

void NewDayManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    newDayManager_ = locator.GetInstance<Meta::Managers::NewDayManager>();
    cloudTime_ = locator.GetInstance<CloudTimeManager>();
}

void NewDayManagerClient::UpdateService() {
    // Tested first, so other frames skip both the clock read and the day check.
    if (!FrameCountHelper::IsFrame30()) {
        return;
    }
    if (newDayManager_->IsNewDay(cloudTime_->Timestamp())) {
        ServiceLocatorExtensions::ProcessCommand(*locator_, Meta::CommandProcessor::Commands::NewDayCommand());
    }
}

}  // namespace Client
