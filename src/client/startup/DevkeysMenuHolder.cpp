#include "client/startup/DevkeysMenuHolder.h"

#include <memory>

#include "base/Exceptions.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/time/Time.h"

namespace Client {

DevkeysMenuHolder::DevkeysMenuHolder() : Platform::Component(Platform::ComponentUpdates::Update) {}

DevkeysMenuHolder::~DevkeysMenuHolder() { Unsubscribe(); }

const Platform::SerializedMembers<DevkeysMenuHolder>& DevkeysMenuHolder::Serialized() {
    using M = Platform::SerializedMembers<DevkeysMenuHolder>;
    static const M members{M::Member<&DevkeysMenuHolder::menu_>("_menu")};
    return members;
}

void DevkeysMenuHolder::OnCreate() {
    // The flags the handshake set before the lobby's layout was made; never asked again.
    const auto flags = ServiceLocator::Instance().GetInstance<AuthFlagsService>();
    if (!flags || !flags->IsDevkeysAvailable() || menu_.empty()) {
        SetEnabled(false);
        return;
    }
    ServiceBus::Instance().Subscribe<EventGameLoaded>(this, &DevkeysMenuHolder::OnGameLoaded);
    subscribed_ = true;
}

void DevkeysMenuHolder::OnGameLoaded(EventGameLoaded&) { loadedAt_ = Platform::Time::FrameCount(); }

// The frame after the game has loaded: the menu's panels warm up over the loaded services, and
// apart from the frame that sets up a war started at once.
void DevkeysMenuHolder::Update() {
    if (loadedAt_ < 0 || Platform::Time::FrameCount() <= loadedAt_) return;
    SetEnabled(false);
    Unsubscribe();
    auto* engine = Platform::Engine::Current().get();
    const auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(menu_));
    if (!layout) throw Ember::InvalidOperationException("The developer menu layout " + menu_ + " is missing");
    engine->Instantiate(*layout, Node());
}

void DevkeysMenuHolder::OnDestroy() { Unsubscribe(); }

void DevkeysMenuHolder::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &DevkeysMenuHolder::OnGameLoaded);
}

}  // namespace Client
