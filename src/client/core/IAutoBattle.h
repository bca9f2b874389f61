#pragma once
// The auto battle switch as the battle HUD sees it; the auto battle manager, which lives above
// the screens, implements it.

#include <cstdint>
#include <functional>

namespace Client {

class IAutoBattle {
public:
    virtual ~IAutoBattle();
    virtual bool IsAvailable() const = 0;
    virtual bool IsEnabled() const = 0;
    // At most one change per engine frame.
    virtual void SetIsEnabled(bool value) = 0;
    virtual int32_t TicketCount() const = 0;
    virtual int32_t AddEnabledChanged(std::function<void()> handler) = 0;
    virtual void RemoveEnabledChanged(int32_t handle) = 0;
    // Ends a pending start.
    virtual void Stop() = 0;
};

}  // namespace Client
