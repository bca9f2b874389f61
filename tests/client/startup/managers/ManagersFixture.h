#pragma once
// The shipped camera rig under a core canvas, the bundle template service in the locator,
// and a card-draw scene whose timelines run known lengths.

#include <memory>
#include <string>
#include <vector>

#include "client/battle/camera/CameraFixture.h"
#include "client/core/ServiceBus.h"
#include "platform/anim/PlayableDirector.h"

namespace Platform {
class RenderState;
}

namespace Client {
class CoreCanvas;
class GachaSceneDefinition;
}  // namespace Client

namespace Client::Tests {

class ManagersFixture : public CameraFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A card-draw scene, hidden, whose every timeline runs `seconds`.
    std::shared_ptr<GachaSceneDefinition> MakeGachaScene(float seconds);
    std::shared_ptr<Platform::PlayableDirector> Timeline(Platform::SceneNode& parent, const std::string& name,
                                                         float seconds);

    bool CanvasOn() const;
    bool CameraOn() const { return controller_->IsCameraOn(); }

    CoreCanvas* coreCanvas_ = nullptr;

private:
    std::shared_ptr<Platform::RenderState> previousRender_;
};

// Every event of T published on the client bus, in order.
template <class T>
class Recorder {
public:
    Recorder() { ServiceBus::Instance().Subscribe<T>(this, &Recorder::On); }
    ~Recorder() { ServiceBus::Instance().Unsubscribe<T>(this, &Recorder::On); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    void On(T& event) { events.push_back(event); }
    std::vector<T> events;
};

}  // namespace Client::Tests
