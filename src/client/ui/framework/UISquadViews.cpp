/*
 * Draws squads in two styles from the same three inputs: a unit configuration, a level and a
 * count. The detailed view looks up the unit's rarity for its gradient, star and text colour, and
 * takes the hero or troop difference from the squad type. The simple view shows a sprite chosen by
 * rarity in place of the unit's own icon, and turns the level into a row of lit stars. In both,
 * the SetContent overloads pass everything to one private Show, so a change to the look belongs
 * there. Parts that are not set are skipped.
 */
#include "client/ui/framework/UISquadViews.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/RarityConfigExtension.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

ISquadView::~ISquadView() = default;
AbstractUISquadView::~AbstractUISquadView() = default;

namespace {

// Switches the image component and leaves its node active, unlike NodeActivation, which acts on
// the node.
void EnableImage(const std::weak_ptr<Platform::Image>& image, bool enabled) {
    if (auto locked = image.lock()) locked->SetEnabled(enabled);
}

}  // namespace

UISquadView::UISquadView() = default;
UISquadView::~UISquadView() = default;

// Stores references for later use and draws nothing; the look changes at the next SetContent.
void UISquadView::SetParts(const Parts& parts) {
    squadIcon_ = parts.squadIcon;
    rarityGradient_ = parts.rarityGradient;
    captionCount_ = parts.captionCount;
    captionName_ = parts.captionName;
    objectStar_ = parts.objectStar;
    rarityStar_ = parts.rarityStar;
    captionLevel_ = parts.captionLevel;
    border_ = parts.border;
    objectShining_ = parts.objectShining;
}

// For a caller that knows just the interface, the unit itself reports its squad type. The two
// overloads below have a concrete configuration and name the type directly.
void UISquadView::SetContent(const Model::Configs::IUnit& unit, int32_t level, int32_t count) {
    Show(unit, unit.SquadType(), level, count);
}

void UISquadView::SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count) {
    Show(troop, Meta::Army::SquadType::TROOP, level, count);
}

void UISquadView::SetContent(const Model::Configs::HeroConfig& hero, int32_t level, int32_t count) {
    Show(hero, Meta::Army::SquadType::HERO, level, count);
}

void UISquadView::Show(const Model::Configs::IUnit& unit, Meta::Army::SquadType type, int32_t level,
                       int32_t count) {
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(unit.RarityIdRef());
    // Heroes hide the whole star object, so enabling the rarity star further down does not bring
    // that object back for them.
    NodeActivation::SetActive(objectStar_, type != Meta::Army::SquadType::HERO);
    // Disabled when the rarity is unknown, so a reused view does not keep the gradient of the unit
    // shown before.
    EnableImage(rarityGradient_, rarity != nullptr);
    if (rarity != nullptr) SimpleGradient::SetGradientToImage(rarityGradient_.lock().get(), rarity->GradientBackgroundColor);
    // A known rarity may still come without a star sprite; the image is then disabled so that it
    // cannot show an old one.
    const bool hasStar = rarity != nullptr && rarity->Star != nullptr;
    EnableImage(rarityStar_, hasStar);
    if (auto star = rarityStar_.lock(); star && hasStar) star->SetSprite(rarity->Star);
    if (auto caption = captionLevel_.lock()) {
        caption->SetText(std::to_string(level));
        // A fully transparent black text colour means "keep the label's own".
        if (rarity != nullptr && !(rarity->TextColor == ZeroColor)) caption->SetColor(rarity->TextColor);
    }
    // Always written with the prefix, even for one: a count of 1 reads x1.
    if (auto caption = captionCount_.lock()) caption->SetText(Ember::Format("x{0}", count));
    if (auto caption = captionName_.lock())
        caption->SetText(unit.NameRef() != nullptr ? unit.NameRef()->Value() : std::string());
    auto border = border_.lock();
    // The border is recoloured only in layouts that also have the shining object; without it the
    // border keeps its own colour. Both branches set colour and shine, so a view reused from a
    // hero to a troop returns to the default look.
    if (border && objectShining_.Get() != nullptr) {
        const bool isHero = type == Meta::Army::SquadType::HERO;
        const auto contents = UIRewardContents::Instance();
        border->SetColor(isHero ? contents->colorGold_ : contents->colorDefault_);
        NodeActivation::SetActive(objectShining_, isHero);
    }
    if (auto icon = squadIcon_.lock()) icon->SetSprite(IBundleSprites::Current()->LoadSprite(unit.IconRef()));
}

const Platform::SerializedMembers<UISquadView>& UISquadView::Serialized() {
    using M = Platform::SerializedMembers<UISquadView>;
    // The strings are the stored names of the parts, so renaming a field must not change them.
    static const M members{M::Member<&UISquadView::squadIcon_>("_squadIcon"),
                           M::Member<&UISquadView::rarityGradient_>("_rarityGradient"),
                           M::Member<&UISquadView::captionCount_>("_captionCount"),
                           M::Member<&UISquadView::captionName_>("_captionName"),
                           M::Member<&UISquadView::objectStar_>("_objectStar"),
                           M::Member<&UISquadView::rarityStar_>("_rarityStar"),
                           M::Member<&UISquadView::captionLevel_>("_captionLevel"),
                           M::Member<&UISquadView::border_>("_border"),
                           M::Member<&UISquadView::objectShining_>("_objectShining")};
    return members;
}

UISquadViewSimple::UISquadViewSimple() = default;
UISquadViewSimple::~UISquadViewSimple() = default;

void UISquadViewSimple::SetParts(const Parts& parts) {
    squadIcon_ = parts.squadIcon;
    objectStars_ = parts.objectStars;
    captionCount_ = parts.captionCount;
    useX_ = parts.useX;
    spriteEpic_ = parts.spriteEpic;
    spriteLegendary_ = parts.spriteLegendary;
}

void UISquadViewSimple::SetContent(const Model::Configs::IUnit& unit, int32_t level, int32_t count) {
    Show(unit, level, count);
}

void UISquadViewSimple::SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count) {
    Show(troop, level, count);
}

void UISquadViewSimple::SetContent(const Model::Configs::HeroConfig& hero, int32_t level, int32_t count) {
    Show(hero, level, count);
}

void UISquadViewSimple::Show(const Model::Configs::IUnit& unit, int32_t level, int32_t count) {
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(unit.RarityIdRef());
    // Falls back to the type derived from the rarity id when the table has no entry, so this view
    // can still pick a sprite where UISquadView would go without gradient and star.
    const auto type = rarity != nullptr ? rarity->RarityType
                                        : Model::Configs::RarityConfigExtension::GetRarityType(unit.RarityIdRef());
    std::shared_ptr<const Platform::Sprite> sprite;
    // Legendary has a sprite of its own, and the three lower rarities share the epic one. Other
    // values throw before any part is touched, so the view keeps its previous content.
    switch (type) {
        case Model::Configs::RarityType::legendary:
            sprite = spriteLegendary_;
            break;
        case Model::Configs::RarityType::common:
        case Model::Configs::RarityType::rare:
        case Model::Configs::RarityType::epic:
            sprite = spriteEpic_;
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("rarityType");
    }
    if (auto icon = squadIcon_.lock()) icon->SetSprite(sprite);
    // Lights the first level stars: with five stars and level 3, indexes 0 to 2 are on and 3 and 4
    // off. A level above the number of stars lights them all. The cast to a signed type matters
    // for negative levels, which would otherwise turn into huge unsigned numbers and light every
    // star instead of none.
    for (size_t i = 0; i < objectStars_.size(); ++i)
        NodeActivation::SetActive(objectStars_[i], static_cast<int64_t>(i) < level);
    if (auto caption = captionCount_.lock())
        caption->SetText(useX_ ? Ember::Format("\u00d7{0}", count) : std::to_string(count));
}

const Platform::SerializedMembers<UISquadViewSimple>& UISquadViewSimple::Serialized() {
    using M = Platform::SerializedMembers<UISquadViewSimple>;
    // Covers every field that SetParts can fill, so a view can be set up from saved data or from
    // code; a new part belongs in both places.
    static const M members{M::Member<&UISquadViewSimple::squadIcon_>("_squadIcon"),
                           M::Member<&UISquadViewSimple::objectStars_>("_objectStars"),
                           M::Member<&UISquadViewSimple::captionCount_>("_captionCount"),
                           M::Member<&UISquadViewSimple::useX_>("_useX"),
                           M::Member<&UISquadViewSimple::spriteEpic_>("_spriteEpic"),
                           M::Member<&UISquadViewSimple::spriteLegendary_>("_spriteLegendary")};
    return members;
}

}  // namespace Client
