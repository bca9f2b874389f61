/*
 * Switches a tab between its loading, content and error looks. RefreshContent asks the subclass
 * whether it is loaded, then has it either fill the content or start a load. Each change of look
 * goes through SetMode, which records the mode and toggles the nodes.
 */
#include "client/ui/framework/AbstractUIPopupPvpRewardsTabWithLoading.h"

#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace Client {

AbstractUIPopupPvpRewardsTabWithLoading::AbstractUIPopupPvpRewardsTabWithLoading() = default;
AbstractUIPopupPvpRewardsTabWithLoading::~AbstractUIPopupPvpRewardsTabWithLoading() = default;

void AbstractUIPopupPvpRewardsTabWithLoading::RefreshContent() {
    if (IsLoaded()) {
        SetMode(Mode::Content);
        SetContent();
    } else {
        // Set before the load starts, so a load that finishes within the call can still switch the
        // look afterwards.
        SetMode(Mode::Loading);
        CallAsyncLoadContent();
    }
}

void AbstractUIPopupPvpRewardsTabWithLoading::SetMode(Mode mode) {
    mode_ = mode;
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(mode == Mode::Loading);
        if (mode == Mode::Loading) animation->PlayAnimation();
    }
    NodeActivation::SetActive(content_, mode == Mode::Content);
    NodeActivation::SetActive(error_, mode == Mode::Error);
}

void AbstractUIPopupPvpRewardsTabWithLoading::SetErrorMode(const std::string& errorText,
                                                           const std::vector<std::string>& codes) {
    SetMode(Mode::Error);
    if (auto caption = captionError_.lock()) caption->SetText(errorText);
    // Switched both ways, because an earlier error may have left the line shown.
    NodeActivation::SetActive(captionErrorCodes_, !codes.empty());
    if (codes.empty()) return;
    std::string line = Localization::Get("caption_error_code") + ": ";
    // Codes A1 and B2 are joined as "A1, B2".
    for (size_t i = 0; i < codes.size(); ++i) line += (i == 0 ? "" : ", ") + codes[i];
    if (auto caption = captionErrorCodes_.lock()) caption->SetText(std::move(line));
}

}  // namespace Client
