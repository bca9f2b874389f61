/*
 * Sums frame times, each capped at one battle step, and hands the sum to the shaders as a global
 * float.
 */
#include "client/battle/views/ShaderGTimeUpdater.h"

#include <algorithm>

#include "battle/kernel/SystemsManager.h"
#include "platform/NameHash.h"
#include "platform/render/Material.h"
#include "platform/time/Time.h"

namespace Client {

ShaderGTimeUpdater::ShaderGTimeUpdater() = default;
ShaderGTimeUpdater::~ShaderGTimeUpdater() = default;

void ShaderGTimeUpdater::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {}

int32_t ShaderGTimeUpdater::ShaderGTimeID() {
    static const int32_t id = Platform::NameToId("_GTime");
    return id;
}

void ShaderGTimeUpdater::UpdateService() {
    static const float step = Battle::SystemsManager::TimeStep.Float();
    // A frame longer than the step adds just the step, so after a hitch the shaders fall behind
    // real time instead of jumping ahead.
    GTime += std::min(Platform::Time::DeltaTime(), step);
    Platform::Shader::SetGlobalFloat(ShaderGTimeID(), GTime);
}

}  // namespace Client
