#pragma once
// Picks a rich-text label's font size from its width when enabled: the size of the last step
// whose width threshold lies below the label's width, the steps taken in the order entered.

#include <memory>

#include "base/TypeName.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class RichTextSizeSteps : public Platform::Component {
public:
    RichTextSizeSteps();
    ~RichTextSizeSteps() override;

    void SetTarget(const std::shared_ptr<Platform::Label>& label) { target_ = label; }
    // Width threshold to font size.
    SerializableDictionary<float, float>& Steps() { return steps_; }

    static const Platform::SerializedMembers<RichTextSizeSteps>& Serialized();

protected:
    void OnEnable() override;

private:
    std::weak_ptr<Platform::Label> target_;
    SerializableDictionary<float, float> steps_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RichTextSizeSteps, "Client.RichTextSizeSteps")
