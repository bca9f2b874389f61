/*
 * Draws one row of the damage ranking, either from a list item or straight from a finished data
 * object. Both ways end in SetContentWithDto, which sets the texts, colours, place and portraits
 * and notes whether the data was still incomplete. While it was, Update asks the stored item each
 * frame and draws the row again once the full information is there. Reset clears the row so that
 * its view can be used for another player.
 */
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRankElement.h"

#include <algorithm>
#include <cctype>

#include "base/Format.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/CardsHelper.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client::Boss {

namespace {

// An empty text counts as blank too, since all_of is true for an empty range. The parameter is
// unsigned char because isspace is undefined for negative values, which plain char can give for
// non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

UIPopupHonorHuntDamageRankElement::UIPopupHonorHuntDamageRankElement()
    : AbstractRatingUserElement(Platform::ComponentUpdates::Update) {}
UIPopupHonorHuntDamageRankElement::~UIPopupHonorHuntDamageRankElement() = default;

void UIPopupHonorHuntDamageRankElement::SetContent(const BossLeaderBoardItemDataSource& item) {
    // The item is kept so that Update can ask it again later, when its player's info was not
    // complete at this point.
    item_ = item;
    SetContentWithDto(item_.GetItem());
}

// Also called directly for the pinned row. In that case item_ stays unset, so Update does not
// redraw the row even if the data was incomplete.
void UIPopupHonorHuntDamageRankElement::SetContentWithDto(const BossLeaderBoardData& data) {
    isNeedRequestData_ = !data.IsFullData();
    // A nickname that is empty or only spaces is replaced by a name made from the user id, so the
    // row does not look nameless.
    SetPlayerName(IsBlank(data.Nickname()) ? SecurityHelper::GetObfuscatedPlayerName(data.UserId()) : data.Nickname());
    ViewHelpers::SetText(captionDamage_, NumFormatExtensions::ToStringKilos(data.Damage(), 4));
    // A negative level is shown as 1, while 0 and above are shown as they are: -1 gives 1, 0 gives
    // 0, 25 gives 25.
    ViewHelpers::SetText(captionHeroLevel_, Ember::Format("{0}{1}", Localization::Get("caption_lvl"),
                                                          data.LastHeroLevel() < 0 ? 1 : data.LastHeroLevel()));
    SetColorMode(data.IsPlayer());
    SetPlace(data.Ranking());
    ShowAvatar(data.Avatar());
    ShowHero(data.LastHeroUsed());
}

// Dropping the item and the flag stops Update from drawing the former player into a cleared row.
// Place and colours are left alone, as the next SetContentWithDto sets both.
void UIPopupHonorHuntDamageRankElement::Reset() {
    item_ = BossLeaderBoardItemDataSource();
    isNeedRequestData_ = false;
    SetPlayerName("");
    ViewHelpers::SetText(captionDamage_, "");
    ViewHelpers::SetText(captionHeroLevel_, "");
    ShowAvatar("");
    ShowHero("");
}

// The redraw sets isNeedRequestData_ again from the new data, so the polling ends by itself once
// that data is full.
void UIPopupHonorHuntDamageRankElement::Update() {
    if (!isNeedRequestData_ || !item_.IsSet()) return;
    if (item_.HasFullInformation()) SetContentWithDto(item_.GetItem());
}

// The sprite and the rarity are both looked up with the validated id, so they belong to the same
// avatar. Without an avatar collection the portrait keeps its present look.
void UIPopupHonorHuntDamageRankElement::ShowAvatar(const std::string& avatarId) {
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    if (avatars == nullptr) return;
    const std::string valid = avatars->ValidateAvatar(avatarId);
    if (auto image = playerPortrait_.Image.lock()) image->SetSprite(avatars->FindAvatarSprite(valid));
    UIPortrait::ShowAvatarRarity(avatars->FindAvatar(valid), playerPortrait_.Rarity.lock().get(),
                                 playerPortrait_.Shadow.lock().get());
}

// Tries the key as a hero first. An empty key, an unknown hero or a missing CardsHelper leaves
// hero null, and the key is then validated and drawn as an avatar id, with a null rarity. Reset
// relies on this path by passing an empty key.
void UIPopupHonorHuntDamageRankElement::ShowHero(const std::string& heroKey) {
    const Model::Configs::HeroConfig* hero = nullptr;
    if (!heroKey.empty()) {
        if (auto cards = ServiceLocator::Instance().GetInstance<Meta::Managers::CardsHelper>()) {
            hero = cards->GetHeroConfig(heroKey);
        }
    }
    if (hero != nullptr) {
        if (auto image = heroPortrait_.Image.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(hero->IconRef()));
        UIPortrait::ShowRarity(hero->RarityIdRef(), heroPortrait_.Rarity.lock().get(), heroPortrait_.Shadow.lock().get());
        return;
    }
    auto avatars = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    if (avatars == nullptr) return;
    if (auto image = heroPortrait_.Image.lock()) image->SetSprite(avatars->FindAvatarSprite(avatars->ValidateAvatar(heroKey)));
    UIPortrait::ShowRarity(nullptr, heroPortrait_.Rarity.lock().get(), heroPortrait_.Shadow.lock().get());
}

const Platform::SerializedMembers<UIPopupHonorHuntDamageRankElement::Portrait>&
UIPopupHonorHuntDamageRankElement::Portrait::Serialized() {
    using T = Portrait;
    using M = Platform::SerializedMembers<T>;
    // Read for both playerPortrait_ and heroPortrait_, whose type is this struct. The names here
    // have no leading underscore, unlike those of the row itself.
    static const M members{M::Member<&T::Image>("image"), M::Member<&T::Rarity>("rarity"),
                           M::Member<&T::Shadow>("shadow")};
    return members;
}

const Platform::SerializedMembers<UIPopupHonorHuntDamageRankElement>& UIPopupHonorHuntDamageRankElement::Serialized() {
    using T = UIPopupHonorHuntDamageRankElement;
    using M = Platform::SerializedMembers<T>;
    // The entries from _rankSprites to _captions belong to inherited fields, which have to be
    // listed here as well; the last four are the row's own. item_ and isNeedRequestData_ are
    // run-time state and stay out.
    static const M members{M::Member<&T::rankSprites_>("_rankSprites"),
                           M::Member<&T::rankColors_>("_rankColors"),
                           M::Member<&T::rankDefaultColorText_>("_rankDefaultColorText"),
                           M::Member<&T::rankDefaultColorPlayerText_>("_rankDefaultColorPlayerText"),
                           M::Member<&T::modeDefault_>("_modeDefault"),
                           M::Member<&T::modePlayer_>("_modePlayer"),
                           M::Member<&T::imageRank_>("_imageRank"),
                           M::Member<&T::captionRank_>("_captionRank"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captions_>("_captions"),
                           M::Member<&T::captionDamage_>("_captionDamage"),
                           M::Member<&T::captionHeroLevel_>("_captionHeroLevel"),
                           M::Member<&T::playerPortrait_>("_playerPortrait"),
                           M::Member<&T::heroPortrait_>("_heroPortrait")};
    return members;
}

}  // namespace Client::Boss
