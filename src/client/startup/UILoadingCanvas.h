#pragma once
// The loading screen of the start-up scene: the share of the loaders' weight done, in percent.

#include <memory>
#include <string>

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
    // The loading screen goes DestroyDelaySeconds of real time later, through a one-shot timer.
    void DestroyLoadingCap();

    float Value() const { return value_; }
    float Maximum() const { return maximum_; }
    // "50%" at half of the total weight.
    std::string ProgressText() const;

protected:
    void OnEnable() override;

private:
    void Refresh();

    float value_ = 0.0f;
    float maximum_ = 0.0f;
    std::weak_ptr<Platform::Label> bar_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::UILoadingCanvas, "Client.Startup.UILoadingCanvas")
