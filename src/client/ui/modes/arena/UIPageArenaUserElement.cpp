/*
 * Draws one rating row, either tied to a live item or as a single snapshot. SetContent subscribes
 * to the item and redraws on each change, while ShowContent draws the values it is given and keeps
 * no link. Both drop any earlier binding first and finish in ShowRow, which picks the loading or
 * the full look. A bound item is held by raw pointer, so it must outlive the binding.
 */
#include "client/ui/modes/arena/UIPageArenaUserElement.h"

#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/resources/Assets.h"

namespace Client::Arena {

UIPageArenaUserElement::UIPageArenaUserElement() = default;
// The subscription captures this row, so leaving it in place would let a later change call into a
// destroyed object.
UIPageArenaUserElement::~UIPageArenaUserElement() { Unbind(); }

void UIPageArenaUserElement::SetContent(IPvpLeaderBoardItem* item) {
    Unbind();
    if (item == nullptr) return;
    item_ = item;
    changedToken_ = item->Changed().Subscribe([this] {
        if (item_ != nullptr) ShowRow(item_->Item());
    });
    // Draws the current values at once, as the subscription reports only later changes.
    ShowRow(item->Item());
}

void UIPageArenaUserElement::ShowContent(const IPvpLeaderBoardItem& item) {
    Unbind();
    ShowRow(item.Item());
}

void UIPageArenaUserElement::ShowRow(const PvpLeaderBoardItemDto& row) {
    // Comes before the name check so that the player's own row has its colours even while loading.
    SetColorMode(row.IsPlayer);
    // A missing or empty name means the data hasn't come, so only the place is passed on.
    if (!row.Name.has_value() || row.Name->empty()) {
        SetLoadingMode(row.Place);
        return;
    }
    SetActiveMode();
    SetPlace(row.Place);
    SetPlayerName(*row.Name);
    SetPortrait(row.AvatarId.value_or(""));
    SetRankPower(row.Power);
    SetRankPoints(row.Points);
    if (auto placement = leaguePlacement_.lock()) {
        // Loading mode hides the placement, and views are reused, so it has to be shown again
        // here.
        placement->SetVisibility(true);
        placement->SetContentAsync(row.Points);
    }
}

void UIPageArenaUserElement::SetLoadingMode(int32_t place) {
    AbstractRatingUserElement::SetLoadingMode(place);
    // Without this a reused view would show the previous player's league beside a loading row.
    if (auto placement = leaguePlacement_.lock()) placement->SetVisibility(false);
}

void UIPageArenaUserElement::Unsubscribe() { Unbind(); }

void UIPageArenaUserElement::Unbind() {
    // Unsubscribing needs item_, so it comes before the pointer is cleared. With nothing bound the
    // call changes nothing, so it can be repeated freely.
    if (item_ != nullptr) item_->Changed().Unsubscribe(changedToken_);
    item_ = nullptr;
    changedToken_ = 0;
}

const Platform::SerializedMembers<UIPageArenaUserElement>& UIPageArenaUserElement::Serialized() {
    using T = UIPageArenaUserElement;
    using M = Platform::SerializedMembers<T>;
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
                           M::Member<&T::imageRankPower1_>("_imageRankPower1"),
                           M::Member<&T::imageRankPower2_>("_imageRankPower2"),
                           M::Member<&T::captionRankPower_>("_captionRankPower"),
                           M::Member<&T::captionRank_>("_captionRank"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionRankPoints_>("_captionRankPoints"),
                           M::Member<&T::captions_>("_captions"),
                           M::Member<&T::leaguePlacement_>("_leaguePlacement")};
    return members;
}

void RegisterPageArenaUserElementTypes() { Platform::ResourceTypes::Register<UIPageArenaUserElement>(); }

}  // namespace Client::Arena
