/*
 * Draws one board row from a holder it shares and redraws it whenever that holder signals a
 * change. SetContent drops the old subscription before taking the new one, and RefreshContent
 * chooses the loading or the filled look by whether the name is empty. Rebinding, the framework's
 * Unsubscribe and the destructor all end in Unbind.
 */
#include "client/ui/modes/race/UIWindowRaceUserElement.h"

#include "client/ui/framework/NodeActivation.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client::Race {

UIWindowRaceUserElement::UIWindowRaceUserElement() = default;
// The subscribed callback holds a raw this, so it has to be removed before the row goes away.
UIWindowRaceUserElement::~UIWindowRaceUserElement() { Unbind(); }

void UIWindowRaceUserElement::SetContent(std::shared_ptr<RaceLeaderboardItem> item) {
    // Must run while item_ still points to the old holder, because changedToken_ belongs to that
    // one. Passing the bound holder again works too, since the parameter keeps it alive through
    // the reset.
    Unbind();
    item_ = std::move(item);
    if (item_ == nullptr) return;
    changedToken_ = item_->Changed().Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void UIWindowRaceUserElement::RefreshContent() {
    if (item_ == nullptr) return;
    const auto& row = item_->Item();
    SetColorMode(row.IsPlayer);
    // An empty name means the row's data has not arrived: only the place is shown, and name,
    // portrait and points are left alone.
    if (row.Name.empty()) {
        SetLoadingMode(row.Place);
        return;
    }
    SetActiveMode();
    SetPlace(row.Place);
    SetPlayerName(row.Name);
    SetPortrait(row.AvatarId);
    SetRankPoints(row.Points);
}

void UIWindowRaceUserElement::SetActiveMode() {
    AbstractRatingUserElement::SetActiveMode();
    NodeActivation::SetActive(loadingIndicator_, false);
}

void UIWindowRaceUserElement::SetLoadingMode(int32_t place) {
    AbstractRatingUserElement::SetLoadingMode(place);
    NodeActivation::SetActive(loadingIndicator_, true);
}

void UIWindowRaceUserElement::Unsubscribe() { Unbind(); }

void UIWindowRaceUserElement::Unbind() {
    // A second call finds item_ null and does nothing, so the destructor may follow Unsubscribe.
    if (item_ != nullptr) item_->Changed().Unsubscribe(changedToken_);
    item_.reset();
    changedToken_ = 0;
}

const Platform::SerializedMembers<UIWindowRaceUserElement>& UIWindowRaceUserElement::Serialized() {
    using T = UIWindowRaceUserElement;
    using M = Platform::SerializedMembers<T>;
    // Only the last entry is declared by this class; the others are inherited.
    static const M members{M::Member<&T::rankSprites_>("_rankSprites"),
                           M::Member<&T::rankColors_>("_rankColors"),
                           M::Member<&T::rankDefaultColorText_>("_rankDefaultColorText"),
                           M::Member<&T::rankDefaultColorPlayerText_>("_rankDefaultColorPlayerText"),
                           M::Member<&T::modeDefault_>("_modeDefault"),
                           M::Member<&T::modePlayer_>("_modePlayer"),
                           M::Member<&T::imageRank_>("_imageRank"),
                           M::Member<&T::portraitObject1_>("_portraitObject1"),
                           M::Member<&T::portraitObject2_>("_portraitObject2"),
                           M::Member<&T::uiPortrait_>("_uiPortrait"),
                           M::Member<&T::imageRankPoints_>("_imageRankPoints"),
                           M::Member<&T::captionRank_>("_captionRank"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionRankPoints_>("_captionRankPoints"),
                           M::Member<&T::captions_>("_captions"),
                           M::Member<&T::loadingIndicator_>("_loadingIndicator")};
    return members;
}

}  // namespace Client::Race
