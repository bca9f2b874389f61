/*
 * Pushes hero data into the widgets of one tile. Most setters first store the value for the
 * getters and then update the widget if the layout has it, so a card without some labels or images
 * still reports what it was given. Rarity goes from the config row through a display record to the
 * colours, and a click on the info button comes out as the card's own OnClick.
 */
#include "client/ui/framework/UIHeroCard.h"

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

UIHeroCard::UIHeroCard() = default;
UIHeroCard::~UIHeroCard() = default;

void UIHeroCard::Initialize() {
    if (auto button = buttonShowHeroInfo_.lock()) button->OnClick.Subscribe([this] { OnClick.Raise(); });
}

void UIHeroCard::SetRarity(const Model::Configs::RarityConfig* rarity) {
    // The row is held by plain pointer and must outlive its use here. The overload taking a
    // display record changes only the look, so Rarity() keeps returning the row set here.
    rarity_ = rarity;
    SetRarity(RarityInfo::Instance()->GetRarity(rarity));
}

void UIHeroCard::SetRarity(const Client::Rarity* rarity) {
    // The locked pointers are temporaries that live until the call ends, which keeps both raw
    // pointers valid inside it.
    ApplyRarityLook(rarity, heroRarityImage_.lock().get(), heroRarityShadowImage_.lock().get());
}

void UIHeroCard::ApplyRarityLook(const Client::Rarity* rarity, Platform::Image* background, SimpleGradient* shadow) {
    // Without a record the tile keeps the colours it had before.
    if (rarity == nullptr) return;
    SimpleGradient::SetGradientToImage(background, rarity->GradientBackgroundColor);
    if (shadow != nullptr) {
        // Only alpha differs between the two ends: a shadow colour of (0.2, 0.1, 0.4, 0.8) fades
        // from (0.2, 0.1, 0.4, 0).
        Platform::Color clear = rarity->ShadowColor;
        clear.a = 0.0f;
        shadow->SetColors(clear, rarity->ShadowColor);
    }
}

void UIHeroCard::SetIcon(std::shared_ptr<const Platform::Sprite> icon) {
    icon_ = std::move(icon);
    if (auto image = imageIcon_.lock()) image->SetSprite(icon_);
}

void UIHeroCard::SetFound(bool isFound) {
    isFound_ = isFound;
    if (auto image = imageIcon_.lock()) UISquadFoundContents::Instance()->ApplyToImage(*image, isFound);
}

void UIHeroCard::SetName(const std::string& name) {
    name_ = name;
    if (auto caption = captionName_.lock()) caption->SetText(name);
}

// Level 3 shows "3"; level 0 hides the label, though its text still becomes "0" and Level()
// returns 0.
void UIHeroCard::SetLevel(int32_t level) { SetLevel(level > 0, level); }

void UIHeroCard::SetLevel(bool show, int32_t level) {
    level_ = level;
    if (auto caption = captionLevel_.lock()) {
        caption->SetText(std::to_string(level));
        NodeActivation::SetActive(caption->Node(), show);
    }
}

void UIHeroCard::SetCount(bool visible, int32_t count) {
    if (auto caption = heroCount_.lock()) {
        NodeActivation::SetActive(caption->Node(), visible);
        // A count of 3 reads "×3". The count is not stored, so the label is its only holder.
        caption->SetText(Ember::Format("\u00d7{0}", count));
    }
}

void UIHeroCard::SetCornerFlag(CornerFlag flag) {
    cornerFlag_ = flag;
    // Both marks are set on each call, so at most one is showing and None hides both.
    NodeActivation::SetActive(objectNew_, flag == CornerFlag::New);
    NodeActivation::SetActive(objectSelected_, flag == CornerFlag::Selected);
}

void UIHeroCard::SetIsUpgrade(bool isUpgrade) {
    isUpgrade_ = isUpgrade;
    NodeActivation::SetActive(objectUpgrade_, isUpgrade);
}

void UIHeroCard::SetProgress(IUIProgressLevelDataSource* source, int32_t shards) {
    auto bar = heroProgressLevel_.lock();
    if (!bar) return;
    NodeActivation::SetActive(bar->Node(), source != nullptr);
    // The shard count is ignored here, and the hidden bar keeps its earlier contents until a call
    // with a source initialises it again.
    if (source == nullptr) return;
    bar->Init(source);
    bar->SetExperience(shards);
}

const Platform::SerializedMembers<UIHeroCard>& UIHeroCard::Serialized() {
    using T = UIHeroCard;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names the layout data is bound by, separate from the C++ member names,
    // so a member can be renamed freely while its string must stay in step with the layouts.
    static const M members{M::Member<&T::imageIcon_>("_imageIcon"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::heroRarityImage_>("_heroRarityImage"),
                           M::Member<&T::heroRarityShadowImage_>("_heroRarityShadowImage"),
                           M::Member<&T::heroCount_>("_heroCount"),
                           M::Member<&T::objectSelected_>("_objectSelected"),
                           M::Member<&T::objectNew_>("_objectNew"),
                           M::Member<&T::objectUpgrade_>("_objectUpgrade"),
                           M::Member<&T::buttonShowHeroInfo_>("_buttonShowHeroInfo"),
                           M::Member<&T::heroProgressLevel_>("_heroProgressLevel")};
    return members;
}

}  // namespace Client
