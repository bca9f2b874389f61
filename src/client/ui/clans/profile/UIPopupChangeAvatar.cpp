/*
 * Builds the grid of avatar tiles and handles the choice of one. SetContent clears the old grid,
 * creates a tile for each config row, marks the player's present avatar and then decides whether
 * the grid scrolls. A click travels from the tile's button through RegisterClick to OnAvatarClick,
 * which either moves the mark and passes the avatar to the profile client or shows a hint. While
 * scrolling is on, Update fades the two edge gradients by the scroll position.
 */
#include "client/ui/clans/profile/UIPopupChangeAvatar.h"

#include <algorithm>

#include "base/Format.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/features/player/ProfileManagerClient.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/SquadsManager.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// Shorthand for a locator lookup. The result can be null, as the tests at several call sites show.
template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

}  // namespace

UISetupPopupChangeAvatar::~UISetupPopupChangeAvatar() = default;

// ---- one tile

UIAvatarElement::UIAvatarElement() = default;
UIAvatarElement::~UIAvatarElement() = default;

// Keeps plain pointers to the config row and its unit, so both must outlive the tile.
void UIAvatarElement::SetContent(const Model::Configs::AvatarConfig& avatarConfig) {
    avatarConfig_ = &avatarConfig;
    unitConfig_ = avatarConfig.RequiredUnitIdRef();
    // An avatar that requires no unit is open from the start. Otherwise it is enough that either
    // the squads or the heroes manager reports the unit's key as found; a missing manager counts
    // as not found.
    isFound_ = unitConfig_ == nullptr;
    if (!isFound_) {
        auto squads = Resolve<Meta::Managers::SquadsManager>();
        auto heroes = Resolve<Meta::Managers::HeroesManager>();
        isFound_ = (squads != nullptr && squads->SquadIsFound(unitConfig_->Key())) ||
                   (heroes != nullptr && heroes->IsHeroFound(unitConfig_->Key()));
    }
    const auto* name = unitConfig_ != nullptr ? unitConfig_->NameRef() : nullptr;
    // The name is used in the unlock hint. Avatars without a unit, or whose unit has no name, get
    // a fixed word instead.
    localizedName_ = name != nullptr ? name->Value() : std::string("avatar");
    if (auto portrait = portrait_.lock()) portrait->SetPortrait(avatarConfig.Key());
    if (auto image = avatarImage_.lock()) {
        if (auto avatars = Resolve<IAvatarCollection>()) image->SetSprite(avatars->FindAvatarSprite(avatarConfig.Key()));
        if (const auto contents = UISquadFoundContents::Instance()) contents->ApplyToImage(*image, isFound_);
    }
}

void UIAvatarElement::RegisterClick(std::function<void(UIAvatarElement&)> onClick) {
    if (!onClick) return;
    auto button = button_.lock();
    if (button == nullptr) return;
    // The button's subscription holds the tile weakly, so the handler doesn't keep a removed tile
    // alive.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    button->OnClick.Subscribe([self, onClick = std::move(onClick)] {
        // Locking alone isn't enough: other code may still hold a component that the engine has
        // already destroyed, so its state is checked too. The cast is valid because the pointer
        // was made from this very tile.
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) onClick(static_cast<UIAvatarElement&>(*alive));
    });
}

void UIAvatarElement::SetSelected(bool isSelected) { NodeActivation::SetActive(checkMark_, isSelected); }

bool UIAvatarElement::IsSelectedShown() const {
    const auto* mark = checkMark_.Get();
    return mark != nullptr && mark->ActiveSelf();
}

const Platform::SerializedMembers<UIAvatarElement>& UIAvatarElement::Serialized() {
    using T = UIAvatarElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"), M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::avatarImage_>("_avatarImage"), M::Member<&T::checkMark_>("_checkMark")};
    return members;
}

// ---- the grid

UIPopupChangeAvatar::UIPopupChangeAvatar() = default;
UIPopupChangeAvatar::~UIPopupChangeAvatar() = default;

// Fails before anything is changed if the template or the root is missing. The setup object
// carries no data and isn't read.
bool UIPopupChangeAvatar::SetContent(UISetupPopupChangeAvatar&) {
    auto* root = elementsRoot_.Get();
    if (elementTemplate_ == nullptr || root == nullptr) return false;
    // A second opening of the same instance starts from an empty grid.
    for (const auto& [key, tile] : avatars_) {
        // A tile may already be gone along with its node, in which case there is nothing left to
        // destroy.
        if (auto alive = tile.lock(); alive != nullptr && alive->Node() != nullptr) {
            Platform::Engine::Current()->Destroy(*alive->Node());
        }
    }
    avatars_.clear();
    // Must be reset with the list, or a later click could try to unmark a tile of the old grid.
    selectedAvatar_.reset();
    const auto configs = Resolve<Model::Configs::IConfigManager>();
    std::weak_ptr<Platform::Component> self = shared_from_this();
    for (const auto& [key, row] : *configs->AvatarTable()) {
        if (row == nullptr) continue;
        auto tile = Platform::Engine::Current()->Instantiate(*elementTemplate_, root).GetComponent<UIAvatarElement>();
        if (tile == nullptr) continue;
        tile->SetContent(*row);
        tile->SetSelected(false);
        tile->RegisterClick([self](UIAvatarElement& clicked) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupChangeAvatar&>(*alive).OnAvatarClick(clicked);
            }
        });
        avatars_.emplace_back(row->Key(), tile);
    }
    const auto profile = Resolve<Meta::Managers::ProfileManager>();
    if (profile != nullptr && profile->AvatarId().has_value()) {
        // If the player's avatar has no tile, nothing is marked and selectedAvatar_ stays empty.
        // The first valid click then simply has no earlier mark to remove.
        if (auto tile = Tile(*profile->AvatarId())) {
            tile->SetSelected(true);
            selectedAvatar_ = tile;
        }
    }
    // Has to follow the loop, since it counts the tiles in avatars_.
    SetupScrollEnabled();
    return true;
}

// Searches the list from the front. Both an unknown key and a tile that no longer exists give
// null.
std::shared_ptr<UIAvatarElement> UIPopupChangeAvatar::Tile(const std::string& avatarKey) const {
    for (const auto& [key, tile] : avatars_) {
        if (key == avatarKey) return tile.lock();
    }
    return nullptr;
}

void UIPopupChangeAvatar::SetupScrollEnabled() {
    // The limit itself still fits: with the default of 9, nine tiles don't scroll and ten do.
    scrollEnabled_ = static_cast<int32_t>(avatars_.size()) > maxElementsWithoutScroll_;
    if (auto scroll = scroll_.lock()) {
        scroll->SetEnabled(scrollEnabled_);
        // Position 1 is the top of the content and 0 the bottom, so each opening starts at the
        // top.
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    NodeActivation::SetActive(topGradient_, scrollEnabled_);
    NodeActivation::SetActive(bottomGradient_, scrollEnabled_);
}

void UIPopupChangeAvatar::Update() {
    UIPopupBase::Update();
    // Without scrolling both gradients are switched off, so there is nothing to fade.
    if (!scrollEnabled_) return;
    auto scroll = scroll_.lock();
    if (scroll == nullptr) return;
    const auto content = scroll->Content();
    const float height = content != nullptr ? content->GetRect().height : 0.0f;
    // Turns the fade length into a share of the scroll range: 80 over a height of 800 gives 0.1.
    // Content shorter than 80 is capped at 1, and a height of 0 gives 0 rather than a division by
    // zero.
    const float ratio = height == 0.0f ? 0.0f : std::clamp(MaxGradientOpacity / height, 0.0f, 1.0f);
    const float position = scroll->VerticalNormalizedPosition();
    // With a ratio of 0.1, a position of 0.05 gives the bottom gradient an alpha of 0.5, and from
    // 0.1 upwards it is opaque. The top gradient uses the distance from 1, so it vanishes at the
    // very top.
    const auto alpha = [ratio](float value) { return ratio == 0.0f ? 0.0f : std::clamp(value / ratio, 0.0f, 1.0f); };
    if (auto bottom = bottomGradient_.lock()) bottom->SetColor({1.0f, 1.0f, 1.0f, alpha(position)});
    if (auto top = topGradient_.lock()) top->SetColor({1.0f, 1.0f, 1.0f, alpha(1.0f - position)});
}

void UIPopupChangeAvatar::OnAvatarClick(UIAvatarElement& avatarElement) {
    if (avatarElement.IsFound()) {
        // The old mark goes before the new one is set. In the reverse order, a click on the tile
        // already selected would leave it unmarked.
        if (auto previous = selectedAvatar_.lock()) previous->SetSelected(false);
        avatarElement.SetSelected(true);
        selectedAvatar_ = std::static_pointer_cast<UIAvatarElement>(avatarElement.shared_from_this());
        ProfileManagerClient::Instance().SetAvatar(avatarElement.AvatarConfig());
        return;
    }
    const auto* unit = avatarElement.UnitConfig();
    // Only the troop hint has a place for the unit's name; a locked hero gets the general text.
    // The null test covers a tile whose content was never set, which is neither found nor has a
    // unit.
    if (unit != nullptr && unit->SquadType() == Meta::Army::SquadType::TROOP) {
        UIManager::Instance()->ShowHint(Ember::Format(Localization::Get("get_to_unlock_icon_troops"), avatarElement.LocalizedName()));
        return;
    }
    UIManager::Instance()->ShowHint(Localization::Get("get_to_unlock_icon"));
}

// The close button and the target transform aren't declared in this class; they are inherited, but
// have to be listed here with its own members.
const Platform::SerializedMembers<UIPopupChangeAvatar>& UIPopupChangeAvatar::Serialized() {
    using T = UIPopupChangeAvatar;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::elementsRoot_>("_elementsRoot"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::topGradient_>("_topGradient"),
                           M::Member<&T::bottomGradient_>("_bottomGradient"),
                           M::Member<&T::maxElementsWithoutScroll_>("_maxElementsWithoutScroll")};
    return members;
}

}  // namespace Client
