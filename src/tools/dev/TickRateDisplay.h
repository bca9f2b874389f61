#pragma once
// The battle's tick rate for developers: the model steps run in the last second, the nominal
// rate and the frame time still waiting after the latest step. It follows the step driver's
// developer hook, which only runs while the menu is granted.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "math/F64.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}
namespace Client {
class SystemsManagerUpdater;
}

namespace DevTools {

class FpsCheatTickController final : public Platform::Component {
public:
    FpsCheatTickController();
    ~FpsCheatTickController() override;

    void OnSystemsManagerUpdaterTicked(FixMath::F64 lastCummulativeDeltaTime);

    int32_t Counter() const { return cldtCounter_; }

    static const Platform::SerializedMembers<FpsCheatTickController>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unhook();

    std::shared_ptr<Client::SystemsManagerUpdater> systemsManagerUpdater_;
    int32_t cldtCounter_ = 0;
    float lastUnscaledTime_ = 0.0f;
    std::weak_ptr<Platform::Label> lastCummulativeDeltaTimeText_;
    std::weak_ptr<Platform::Label> targetTicks_;
    std::weak_ptr<Platform::Label> realTicks_;
    int hookId_ = 0;
};

void RegisterTickRateDisplayTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::FpsCheatTickController, "DevTools.FpsCheatTickController")
