#pragma once
// The loading screen of the start-up scene: a bar of loader weights.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"

namespace Platform {
class Label;
class SceneNode;
}  // namespace Platform

namespace Client::Startup {

class UILoadingCanvas final : public Platform::Component {
public:
    static constexpr float DestroyDelaySeconds = 1.0f;

    UILoadingCanvas();
    ~UILoadingCanvas() override;

    // A loading screen node with its bar label under parent (the scene root when null).
    static std::shared_ptr<UILoadingCanvas> Create(Platform::SceneNode* parent);

    // The bar back at 0 with total as its maximum.
    void StartProgress(float total);
    void Progress(float value);
    // The loading screen goes DestroyDelaySeconds of real time later.
    void DestroyLoadingCap();

    float Value() const { return value_; }
    float Maximum() const { return maximum_; }

protected:
    void Update() override;

private:
    void Refresh();

    float value_ = 0.0f;
    float maximum_ = 0.0f;
    double destroyAt_ = -1.0;
    std::weak_ptr<Platform::Label> bar_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::UILoadingCanvas, "Client.Startup.UILoadingCanvas")
