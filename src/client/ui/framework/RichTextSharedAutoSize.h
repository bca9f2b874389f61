#pragma once
// Gives a group of rich-text labels (buttons in a row, say) one font size: the smallest that
// auto-sizing finds among them, so the longest text fits and all look alike.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class RichTextSharedAutoSize : public Platform::Component {
public:
    RichTextSharedAutoSize();
    ~RichTextSharedAutoSize() override;

    // Replaces the target list.
    void SetContent(const std::vector<std::shared_ptr<Platform::Label>>& labels);
    // Each label fits itself by auto-size, then all take the smallest size with auto-size off.
    // An empty list changes nothing.
    void RefreshMinSize();

    static const Platform::SerializedMembers<RichTextSharedAutoSize>& Serialized();

private:
    std::vector<std::weak_ptr<Platform::Label>> targets_;
    float minSize_ = 18.0f;
    float maxSize_ = 72.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RichTextSharedAutoSize, "Client.RichTextSharedAutoSize")
