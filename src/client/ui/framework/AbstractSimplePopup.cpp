/*
 * Hides a popup on a click outside it and fills the text of its one-label and many-label forms.
 * Update tests the click against the target and owner rectangles, then blocks the open button and
 * leaves a timer to release it. UISimplePopup writes a single label, while
 * UISimplePopupMultistring draws labels from a pool built on first use and remembers them weakly
 * for ShownLabels.
 */
#include "client/ui/framework/AbstractSimplePopup.h"

#include "client/core/CentralizedTimerService.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHelper.h"
#include "client/util/ScenePools.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

AbstractSimplePopup::AbstractSimplePopup() : UIBase(Platform::ComponentUpdates::Update) {}
AbstractSimplePopup::~AbstractSimplePopup() = default;

std::shared_ptr<Platform::RectTransform> AbstractSimplePopup::Target() const {
    if (auto target = target_.lock()) {
        return target;
    }
    // Null when the popup has no node either; Update then leaves it open.
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

void AbstractSimplePopup::Update() {
    if (!isHideOnMissClick_) {
        return;
    }
    const auto target = Target();
    if (!target || UIHelper::IsClickInRectangle(*target)) {
        return;
    }
    // The owner is optional; without one only the target rectangle counts as inside.
    if (const auto owner = owner_.lock(); owner && UIHelper::IsClickInRectangle(*owner)) {
        return;
    }
    // Hidden before the button is looked up, so the popup closes even when no open button is set.
    SetVisibility(false);
    if (const auto button = openButton_.lock(); Platform::IsAlive(button.get())) {
        button->SetClickFlag(false);
        // The callback captures the button and not the popup, so the release does not depend on
        // the popup still existing. The weak reference lets the button go away during the delay.
        std::weak_ptr<UIButton> weak = button;
        auto* timers = CentralizedTimerService::Instance();
        if (timers == nullptr) {
            return;
        }
        // A one-shot timer with an automatic id, on unscaled time.
        timers->RegisterDelayed(
            OpenButtonLockSeconds,
            [weak] {
                if (auto locked = weak.lock(); Platform::IsAlive(locked.get())) locked->SetClickFlag(true);
            },
            "", false);
    }
}

void AbstractSimplePopup::TearDown() {
    UIBase::TearDown();
    // Only the owner is forgotten here; target_ and openButton_ stay as they were.
    owner_.reset();
}

UISimplePopup::UISimplePopup() = default;
UISimplePopup::~UISimplePopup() = default;

void UISimplePopup::SetContent(const std::string& message) {
    if (auto label = captionMessage_.lock()) {
        label->SetText(message);
    }
}

const Platform::SerializedMembers<UISimplePopup>& UISimplePopup::Serialized() {
    using M = Platform::SerializedMembers<UISimplePopup>;
    // The owner is not in the list, as it is supplied through SetOwner.
    static const M members{M::Member<&UISimplePopup::target_>("_target"),
                           M::Member<&UISimplePopup::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&UISimplePopup::openButton_>("_openButton"),
                           M::Member<&UISimplePopup::captionMessage_>("_captionMessage")};
    return members;
}

UISimplePopupMultistring::UISimplePopupMultistring() = default;
UISimplePopupMultistring::~UISimplePopupMultistring() = default;

void UISimplePopupMultistring::SetContent(const std::vector<std::string>& messages) {
    // The pool is built on the first call that has a line template and is then kept; without a
    // template the call does nothing.
    if (!pool_) {
        if (!captionMessageTemplate_) {
            return;
        }
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<Platform::Label>>(captionMessageTemplate_, root_.Get());
    }
    // The old labels must go back before new ones are taken. Releasing after the loop would take
    // back the new lines as well.
    pool_->ReleaseAll(true);
    shown_.clear();
    for (const auto& message : messages) {
        // A message that gets no label is skipped, so shown_ can be shorter than messages.
        if (auto label = pool_->Get()) {
            label->SetText(message);
            shown_.push_back(label);
        }
    }
}

std::vector<std::shared_ptr<Platform::Label>> UISimplePopupMultistring::ShownLabels() const {
    std::vector<std::shared_ptr<Platform::Label>> labels;
    for (const auto& weak : shown_) {
        // Labels destroyed since then are left out, so positions may no longer match the messages.
        if (auto label = weak.lock()) labels.push_back(label);
    }
    return labels;
}

const Platform::SerializedMembers<UISimplePopupMultistring>& UISimplePopupMultistring::Serialized() {
    using M = Platform::SerializedMembers<UISimplePopupMultistring>;
    static const M members{M::Member<&UISimplePopupMultistring::target_>("_target"),
                           M::Member<&UISimplePopupMultistring::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&UISimplePopupMultistring::openButton_>("_openButton"),
                           M::Member<&UISimplePopupMultistring::root_>("_root"),
                           M::Member<&UISimplePopupMultistring::captionMessageTemplate_>("_captionMessageTemplate")};
    return members;
}

}  // namespace Client
