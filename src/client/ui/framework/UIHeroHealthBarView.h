#pragma once
// A hero's health bar as drawn: the fill and the level, and, when given a world transform to
// watch, its place on the screen after every frame's updates. The battle's bars and the
// formation-sharing window's static bar use it.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class UIHeroHealthBarView final : public UIBase {
public:
    UIHeroHealthBarView();
    ~UIHeroHealthBarView() override;

    void SetContent(float value, const std::string& level);
    void SetContent(float value);
    void SetWatchTransform(Platform::SceneNode* watched);
    // Moves to the watched transform's screen point; stays put without one.
    void ForceUpdatePosition();
    float Value() const;
    static const Platform::SerializedMembers<UIHeroHealthBarView>& Serialized();

protected:
    void LateUpdate() override { ForceUpdatePosition(); }

private:
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> captionLevel_;
    Platform::NodeHandle watchTransform_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroHealthBarView, "Client.UIHeroHealthBarView")
