/*
 * Draws the closed chest card and the front of a troop card. Both take their data in SetContent
 * and light up the first stars of a row by index. The troop card takes its colours and star
 * picture from the RarityInfo entry of the troop's rarity, and its portrait from the bundle
 * sprites. Both views can be filled again, and parts with no new data keep their earlier look.
 */
#include "client/ui/shop/UICardViews.h"

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/shop/UIOfferViews.h"
#include "config/LocalizationConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

UICardClosed::UICardClosed() = default;
UICardClosed::~UICardClosed() = default;

void UICardClosed::SetContent(const Model::Configs::ResourceConfig* resourceConfig, int32_t numStars) {
    SetImage(resourceConfig);
    SetStarsVisible(numStars);
}

void UICardClosed::SetImage(const Model::Configs::ResourceConfig* resourceConfig) {
    if (auto image = cardImage_.lock())
        image->SetSprite(OfferSprite(resourceConfig));
}

void UICardClosed::SetStarsVisible(int32_t numStars) {
    // The index is cast to a signed type so that a negative count hides every star; an unsigned
    // comparison would show them all. A count above the number of nodes shows the whole row.
    for (size_t i = 0; i < stars_.size(); ++i)
        NodeActivation::SetActive(stars_[i], static_cast<int32_t>(i) < numStars);
}

const Platform::SerializedMembers<UICardClosed>& UICardClosed::Serialized() {
    using M = Platform::SerializedMembers<UICardClosed>;
    static const M members{M::Member<&UICardClosed::cardImage_>("_cardImage"),
                           M::Member<&UICardClosed::stars_>("_stars")};
    return members;
}

UICardShop::UICardShop() = default;
UICardShop::~UICardShop() = default;

void UICardShop::SetContent(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) {
    // Checked before any widget is touched, so a rejected call leaves the card as it was. The
    // highest count accepted is 4.
    if (stars >= MaxStars)
        throw Ember::ArgumentOutOfRangeException("stars", "troop (" + troopsConfig.Key() + ") ");
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(troopsConfig.RarityIdRef());
    if (auto image = squadImage_.lock())
        image->SetSprite(IBundleSprites::Current()->LoadSprite(troopsConfig.IconRef()));
    // Without a rarity entry the gradient, shadow and name colours stay as they were, while
    // portrait, name and star count are still set.
    if (rarity != nullptr) {
        SimpleGradient::SetGradientToImage(squadRarityImage_.lock().get(), rarity->GradientBackgroundColor);
        if (auto shadow = shadowImage_.lock()) {
            // A copy, so the shared rarity entry is not changed. Only the alpha differs between
            // the two ends, which makes the shadow fade out without shifting its hue.
            auto clear = rarity->ShadowColor;
            clear.a = 0.0f;
            shadow->SetColors(clear, rarity->ShadowColor);
        }
        if (auto background = nameBackground_.lock())
            background->SetColor(rarity->NameQuadColor);
    }
    if (auto name = squadNameText_.lock()) {
        // A troop without a name reference gets an empty text, which also clears the name of a
        // troop shown before.
        name->SetText(troopsConfig.NameRef() != nullptr ? troopsConfig.NameRef()->Value() : std::string());
    }
    for (size_t i = 0; i < stars_.size(); ++i) {
        auto star = stars_[i].lock();
        if (!star)
            continue;
        // Without a rarity sprite the star keeps the picture it has; whether it is visible depends
        // on the count alone.
        if (rarity != nullptr && rarity->Star)
            star->SetSprite(rarity->Star);
        NodeActivation::SetActive(star->Node(), static_cast<int32_t>(i) < stars);
    }
}

const Platform::SerializedMembers<UICardShop>& UICardShop::Serialized() {
    using M = Platform::SerializedMembers<UICardShop>;
    using T = UICardShop;
    static const M members{M::Member<&T::squadImage_>("_squadImage"),
                           M::Member<&T::nameBackground_>("_nameBackground"),
                           M::Member<&T::squadNameText_>("_squadNameText"),
                           M::Member<&T::squadRarityImage_>("_squadRarityImage"),
                           M::Member<&T::shadowImage_>("_shadowImage"),
                           M::Member<&T::stars_>("_stars")};
    return members;
}

}  // namespace Client
