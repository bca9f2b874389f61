/*
 * Turns squad and rarity data into the visible state of the fuse window's views. A row hands
 * squads to its tiles by position and works out which are chosen by comparing ids with the slots,
 * so neither needs to know the other. A slot shows its squad through the same tile type. Taps run
 * the other way, from a tile's button to its pointer-down event. Widgets are weak references,
 * locked at each use, and one that is gone is skipped.
 */
#include "client/ui/army/UITempleFuseViews.h"

#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/NodeActivation.h"
#include "config/economy/RarityConfigExtension.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

// ---- squad tile

UITempleFuseSquadInfo::UITempleFuseSquadInfo() = default;
UITempleFuseSquadInfo::~UITempleFuseSquadInfo() = default;

const Platform::SerializedMembers<UITempleFuseSquadInfo>& UITempleFuseSquadInfo::Serialized() {
    using T = UITempleFuseSquadInfo;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call, and shared by every tile. The quoted name is the key, so a
    // C++ member can be renamed as long as its string stays.
    static const M members{
        M::Member<&T::imageIcon_>("_imageIcon"),           M::Member<&T::captionLevel_>("_captionLevel"),
        M::Member<&T::rarityImage_>("_rarityImage"),       M::Member<&T::rarityStar_>("_rarityStar"),
        M::Member<&T::choosedOverlay_>("_choosedOverlay"), M::Member<&T::button_>("_button")};
    return members;
}

void UITempleFuseSquadInfo::Initialize() {
    UISquadInfoBase::Initialize();
    // The click goes through Tap, so a direct call to Tap reaches the same listeners, and a tile
    // without a button still works that way.
    if (auto button = button_.lock())
        button->OnClick.Subscribe([this] { Tap(); });
}

// The flag and overlay change even when no star is bound. A chosen star gets 0.6 in red, green and
// blue with alpha kept at 1, so it darkens without turning transparent. The other branch writes
// white, so a reused tile loses its old grey.
void UITempleFuseSquadInfo::SetChoosed(bool isChoosed) {
    isChoosed_ = isChoosed;
    NodeActivation::SetActive(choosedOverlay_, isChoosed);
    if (auto star = rarityStar_.lock()) {
        star->SetColor(isChoosed
                           ? Platform::Color{ChoosedColorValue, ChoosedColorValue, ChoosedColorValue, 1.0f}
                           : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
}

// ---- list row

UITempleFuseRow::UITempleFuseRow() = default;
UITempleFuseRow::~UITempleFuseRow() = default;

const Platform::SerializedMembers<UITempleFuseRow>& UITempleFuseRow::Serialized() {
    using T = UITempleFuseRow;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::items_>("_items"),
                           M::Member<&T::squadsContainer_>("_squadsContainer"),
                           M::Member<&T::headerText_>("_headerText")};
    return members;
}

// Both overloads set both nodes, so one row object can switch between header and squads in either
// direction.
void UITempleFuseRow::SetContent(const std::string& headerText) {
    NodeActivation::SetActive(squadsContainer_, false);
    NodeActivation::SetActive(headerText_, true);
    if (auto header = headerText_.lock())
        header->SetText(headerText);
}

void UITempleFuseRow::SetContent(const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads,
                                 bool isFromBattlefield,
                                 const std::vector<std::optional<SquadDataInfo>>& slotsData) {
    NodeActivation::SetActive(squadsContainer_, true);
    NodeActivation::SetActive(headerText_, false);
    // Runs over the views, not the squads, so squads beyond the last view are not shown. With four
    // views and the entries A, empty, B, view 0 shows A, view 2 shows B, and views 1 and 3 are
    // hidden.
    for (size_t i = 0; i < items_.size(); ++i) {
        auto view = items_[i].lock();
        // A view that is gone still uses up its index, so later squads keep their places.
        if (!view)
            continue;
        const auto squad = i < squads.size() ? squads[i] : nullptr;
        if (!squad) {
            // Hiding does not reset the tile: Squad() on a hidden view still returns the squad it
            // showed before.
            view->SetVisibility(false);
            continue;
        }
        view->SetVisibility(true);
        view->SetSquad(squad);
        view->SetFromBattlefield(isFromBattlefield);
        bool chosen = false;
        // Matches by id, not by pointer, so a slot holding another object for the same squad still
        // counts. Empty slots and slots without a squad match nothing.
        for (const auto& slot : slotsData) {
            if (slot && slot->SquadData && slot->SquadData->Id == squad->Id) {
                chosen = true;
                break;
            }
        }
        // Written for false as well, otherwise a reused view would keep the mark of its previous
        // squad.
        view->SetChoosed(chosen);
    }
}

// ---- slot

UITempleFuseSlot::UITempleFuseSlot() = default;
UITempleFuseSlot::~UITempleFuseSlot() = default;

const Platform::SerializedMembers<UITempleFuseSlot>& UITempleFuseSlot::Serialized() {
    using T = UITempleFuseSlot;
    using M = Platform::SerializedMembers<T>;
    static const M members{
        M::Member<&T::backgroundImage_>("_backgroundImage"), M::Member<&T::plusImage_>("_plusImage"),
        M::Member<&T::rarityColors_>("_rarityColors"), M::Member<&T::squadView_>("_squadView"),
        M::Member<&T::markSelected_>("_markSelected")};
    return members;
}

// With three colours, indexes 0 to 2 are accepted, while -1 and 3 leave both images as they were.
// Negatives must be refused before the cast to size_t, which would make them huge.
void UITempleFuseSlot::SetRarityColor(int32_t rarityIndex) {
    if (rarityIndex < 0 || rarityIndex >= static_cast<int32_t>(rarityColors_.size()))
        return;
    const auto color = rarityColors_[static_cast<size_t>(rarityIndex)];
    if (auto image = backgroundImage_.lock())
        image->SetColor(color);
    if (auto image = plusImage_.lock())
        image->SetColor(color);
}

// The tile changes only when info carries a squad, but the plus image and the mark change in any
// case. Use Clear, not an empty info, to empty a slot.
void UITempleFuseSlot::SetSquad(const SquadDataInfo& info) {
    if (auto view = squadView_.lock(); view && info.SquadData) {
        view->SetVisibility(true);
        view->SetSquad(info.SquadData);
        view->SetFromBattlefield(info.IsInBattlefield);
    }
    NodeActivation::SetActive(plusImage_, false);
    NodeActivation::SetActive(markSelected_, info.IsInBattlefield);
}

// Only visibility changes here: the tile keeps its last squad and the images keep their rarity
// colour.
void UITempleFuseSlot::Clear() {
    if (auto view = squadView_.lock())
        view->SetVisibility(false);
    NodeActivation::SetActive(plusImage_, true);
    NodeActivation::SetActive(markSelected_, false);
}

// ---- closed rarity card

UIRarityCardClosed::UIRarityCardClosed() = default;
UIRarityCardClosed::~UIRarityCardClosed() = default;

const Platform::SerializedMembers<UIRarityCardClosed>& UIRarityCardClosed::Serialized() {
    using T = UIRarityCardClosed;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::cardImage_>("_cardImage"),
                           M::Member<&T::GlowTimeline>("GlowTimeline"),
                           M::Member<&T::ShakeTween>("ShakeTween")};
    return members;
}

// The number is stored even when no display record is found. RarityType() then returns the new
// value while the image keeps its earlier sprite.
void UIRarityCardClosed::SetRarity(int32_t rarityType) {
    rarityType_ = rarityType;
    const auto* rarity =
        RarityInfo::Instance()->GetRarity(static_cast<Model::Configs::RarityType>(rarityType));
    if (auto image = cardImage_.lock(); image && rarity != nullptr)
        image->SetSprite(rarity->CardImage);
}

}  // namespace Client
