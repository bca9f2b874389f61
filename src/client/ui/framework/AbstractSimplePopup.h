#pragma once
// Small text popups that hide on a tap outside them (and outside the element they belong
// to). The button that opened one ignores clicks for 0.3 s afterwards, so the tap that hid
// the popup cannot open it again at once.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIButton;
template <typename T>
class ComponentObjectPoolSceneNode;

class AbstractSimplePopup : public UIBase {
public:
    static constexpr float OpenButtonLockSeconds = 0.3f;

    ~AbstractSimplePopup() override;

    // The target rectangle; the popup's own when unset.
    std::shared_ptr<Platform::RectTransform> Target() const;
    void SetOwner(const std::shared_ptr<Platform::RectTransform>& owner) { owner_ = owner; }
    void SetOpenButton(const std::shared_ptr<UIButton>& button) { openButton_ = button; }
    std::shared_ptr<UIButton> OpenButton() const { return openButton_.lock(); }

protected:
    AbstractSimplePopup();

    void Update() override;
    void TearDown() override;

    std::weak_ptr<Platform::RectTransform> target_;
    bool isHideOnMissClick_ = true;
    std::weak_ptr<UIButton> openButton_;
    std::weak_ptr<Platform::RectTransform> owner_;
};

class UISimplePopup : public AbstractSimplePopup {
public:
    UISimplePopup();
    ~UISimplePopup() override;

    void SetContent(const std::string& message);

    static const Platform::SerializedMembers<UISimplePopup>& Serialized();

protected:
    std::weak_ptr<Platform::Label> captionMessage_;
};

// One label per line, taken from a pool of copies of the line template under the root.
class UISimplePopupMultistring : public AbstractSimplePopup {
public:
    UISimplePopupMultistring();
    ~UISimplePopupMultistring() override;

    void SetContent(const std::vector<std::string>& messages);
    // The labels handed out by the last SetContent, in order.
    std::vector<std::shared_ptr<Platform::Label>> ShownLabels() const;

    static const Platform::SerializedMembers<UISimplePopupMultistring>& Serialized();

private:
    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> captionMessageTemplate_;
    std::unique_ptr<ComponentObjectPoolSceneNode<Platform::Label>> pool_;
    std::vector<std::weak_ptr<Platform::Label>> shown_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISimplePopup, "Client.UISimplePopup")
EMBER_TYPE_NAME(Client::UISimplePopupMultistring, "Client.UISimplePopupMultistring")
