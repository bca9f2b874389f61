#pragma once
// The missions mode client as the battle locations and the auto battle ask for it: the mode's own client
// implements this and registers it, so the battle client includes no mode screen.

#include "base/TypeName.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "services/IServiceLocator.h"

namespace Client {

class IMissionsManager2Client : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IMissionsManager2Client() override;
    // The selected missions difficulty.
    virtual Meta::Modes::MissionsDifficultyMode CurrentDifficultyMode() const = 0;
    // Sets up the battle of the next missions level of that difficulty; a client without the
    // missions screens has none to set up.
    virtual void SelectMission(Meta::Modes::MissionsDifficultyMode difficultyMode);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IMissionsManager2Client, "Client.IMissionsManager2Client")
