#pragma once
// Turns the engine's variable frame time into the battle's fixed step: frame time is summed
// in fixed point, at most one step runs per frame (only in the Battle state), and the step's
// parallel jobs are started in the late update so the workers run while the engine renders.
// Views move their displayed state toward the model's by the interpolation factor.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "services/IServiceLocator.h"

namespace Battle {
class SystemsManager;
class IBattleServiceBus;
class EventWarManagerWarStarted;
}  // namespace Battle

namespace Client {

class AuthFlagsService;
class StandardExceptionHandler;

class SystemsManagerUpdater : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                              public virtual IServiceLocationUpdate,
                              public virtual IServiceLocationLateUpdate {
public:
    static constexpr const char* OwnerName = "SystemsManagerUpdater";
    using TickedHandler = std::function<void(FixMath::F64)>;
    using HandlerId = int;

    SystemsManagerUpdater();
    ~SystemsManagerUpdater() override;

    // Frame seconds to fixed point: the float product by 2^32 truncated toward zero;
    // +infinity gives the most negative raw value.
    static FixMath::F64 ToFixed(float seconds);

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void UpdateService() override;
    void LateUpdateService() override;

    // The application is being torn down (the start-up entry's closed flag); set by the
    // composition root, since the entry sits above the battle client.
    void SetApplicationClosedCheck(std::function<bool()> isClosed) { isClosed_ = std::move(isClosed); }

    FixMath::F64 InterpolationValue() const { return interpolationValue_; }
    // Holds the factor until the next frame's update (views' tests and tools).
    void SetInterpolationValue(FixMath::F64 value) { interpolationValue_ = value; }
    FixMath::F64 CumulativeDt() const { return cummulativeDt_; }
    bool NeedUpdate() const { return needUpdate_; }

    // Inline: every unit view calls these every frame.
    FixMath::F64 Lerp(FixMath::F64& displayed, FixMath::F64 model) const {
        displayed = FixMath::F64::Lerp(displayed, model, interpolationValue_);
        return displayed;
    }
    FixMath::F64Vec3 Lerp(FixMath::F64Vec3& displayed, const FixMath::F64Vec3& model) const {
        displayed = FixMath::F64Vec3::Lerp(displayed, model, interpolationValue_);
        return displayed;
    }
    FixMath::F64Quat Slerp(FixMath::F64Quat& displayed, const FixMath::F64Quat& model) const {
        displayed = FixMath::F64Quat::Slerp(displayed, model, interpolationValue_);
        return displayed;
    }

    // Developer hook, told the remaining accumulator after each step. Safe to call from any
    // thread: the handler list is replaced as a whole.
    HandlerId AddTicked(TickedHandler handler);
    void RemoveTicked(HandlerId id);

    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);

private:
    struct TickedEntry {
        HandlerId id;
        TickedHandler handler;
    };
    using TickedList = std::vector<TickedEntry>;

    void RaiseTicked();
    void Fail(const std::exception_ptr& exception);
    void HandleException(const std::exception_ptr& exception, const std::string& description,
                         const std::vector<std::string>& codes);

    std::shared_ptr<Battle::SystemsManager> systemsManager_;
    std::shared_ptr<AuthFlagsService> authFlagsService_;
    std::shared_ptr<Battle::IBattleServiceBus> bus_;
    std::unique_ptr<StandardExceptionHandler> exceptionHandler_;
    std::function<bool()> isClosed_;
    FixMath::F64 cummulativeDt_ = FixMath::F64::Zero;
    bool needUpdate_ = false;
    FixMath::F64 interpolationValue_ = FixMath::F64::One;
    float lastFrameTime_ = 0.0f;
    float floatTimeStep_ = 0.0f;
    std::atomic<std::shared_ptr<const TickedList>> ticked_;
    std::atomic<HandlerId> nextTickedId_{1};
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SystemsManagerUpdater, "Client.SystemsManagerUpdater")
