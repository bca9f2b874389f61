#pragma once
// A popup tab of the arena and boss rewards popups with three looks: loading (the animation
// plays), content, and an error text with an optional line of public error codes. A refresh
// shows the content when the tab holds it, else the loading look and starts a load.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UIEffectLoadingAnimation;

class AbstractUIPopupPvpRewardsTabWithLoading : public UIBase {
public:
    enum class Mode : int32_t { Loading = 0, Content = 1, Error = 2 };

    ~AbstractUIPopupPvpRewardsTabWithLoading() override;

    void RefreshContent();
    void SetMode(Mode mode);
    // The codes line only for codes given and not empty.
    void SetErrorMode(const std::string& errorText, const std::vector<std::string>& codes);
    Mode CurrentMode() const { return mode_; }

protected:
    AbstractUIPopupPvpRewardsTabWithLoading();

    virtual bool IsLoaded() = 0;
    virtual void CallAsyncLoadContent() = 0;
    virtual void SetContent() = 0;

    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle content_;
    Platform::NodeHandle error_;
    std::weak_ptr<Platform::Label> captionError_;
    std::weak_ptr<Platform::Label> captionErrorCodes_;

private:
    Mode mode_ = Mode::Loading;
};

// The members of the tab base, for a tab's own list.
#define EMBER_REWARDS_TAB_MEMBERS(T)                                                                      \
    M::Member<&T::loadingAnimation_>("_loadingAnimation"), M::Member<&T::content_>("_content"),         \
        M::Member<&T::error_>("_error"), M::Member<&T::captionError_>("_captionError"),                   \
        M::Member<&T::captionErrorCodes_>("_captionErrorCodes")

}  // namespace Client
