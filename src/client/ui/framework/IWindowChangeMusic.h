#pragma once
// A window with music of its own: the music follows it while it is open.

#include "base/TypeName.h"
#include "client/config/settings/AudioSettings.h"

namespace Client {

class IWindowChangeMusic {
public:
    virtual ~IWindowChangeMusic();
    virtual AudioID WindowMusicId() const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IWindowChangeMusic, "Client.IWindowChangeMusic")
