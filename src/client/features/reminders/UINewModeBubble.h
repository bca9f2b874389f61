#pragma once
// The "new mode" speech bubble beside a reminder button: it pops in with an overshoot and
// shrinks away before its node is destroyed.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UINewModeBubble : public Platform::Component {
public:
    // RightSide moves the inner bubble to the left, LeftSide to the right.
    enum class Offset : int32_t { None = 0, LeftSide = 1, RightSide = 2 };

    UINewModeBubble();
    ~UINewModeBubble() override;

    static const Platform::SerializedMembers<UINewModeBubble>& Serialized();

    // Once until hidden again; a value outside Offset fails naming "offset".
    void Show(Offset offset);
    // Nothing while hidden.
    void DestroyWithDelay();
    void DestroyThis();

    bool IsVisible() const { return isVisible_; }

private:
    float showDuration_ = 0.4f;
    float hideDuration_ = 0.4f;
    Platform::NodeHandle innerBubble_;
    float offsetVertical_ = 250.0f;
    float offsetLeft_ = 100.0f;
    float offsetRight_ = -100.0f;
    bool isVisible_ = false;
};

std::span<const std::pair<std::string_view, UINewModeBubble::Offset>> SerializedEnumNames(UINewModeBubble::Offset);

}  // namespace Client

EMBER_TYPE_NAME(Client::UINewModeBubble::Offset, "Client.UINewModeBubble.Offset")
EMBER_TYPE_NAME(Client::UINewModeBubble, "Client.UINewModeBubble")
