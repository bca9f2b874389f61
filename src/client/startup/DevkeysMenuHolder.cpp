#include "client/startup/DevkeysMenuHolder.h"

#include <memory>

#include "base/Exceptions.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/Resource.h"

namespace Client {

DevkeysMenuHolder::DevkeysMenuHolder() : Platform::Component(Platform::ComponentUpdates::None) {}

DevkeysMenuHolder::~DevkeysMenuHolder() = default;

const Platform::SerializedMembers<DevkeysMenuHolder>& DevkeysMenuHolder::Serialized() {
    using M = Platform::SerializedMembers<DevkeysMenuHolder>;
    static const M members{M::Member<&DevkeysMenuHolder::menu_>("_menu")};
    return members;
}

void DevkeysMenuHolder::OnCreate() {
    // The flags the handshake set before the lobby's layout was made; never asked again.
    const auto flags = ServiceLocator::Instance().GetInstance<AuthFlagsService>();
    if (!flags || !flags->IsDevkeysAvailable() || menu_.empty()) return;
    auto* engine = Platform::Engine::Current().get();
    const auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(menu_));
    if (!layout) throw Ember::InvalidOperationException("The developer menu layout " + menu_ + " is missing");
    engine->Instantiate(*layout, Node());
}

}  // namespace Client
