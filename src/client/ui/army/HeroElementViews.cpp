/*
 * Fills the small tiles of the hero screens: spells, talents and skins. Clicks follow one pattern
 * throughout: Initialize subscribes once to the button, and the handler looks up the action stored
 * by the latest SetContent, so a tile can be refilled without subscribing again. The talent
 * controller is the one that also listens to the service bus, and it redraws its view from the
 * talent service when an event concerns its talent or hero. Configs are kept as plain pointers and
 * must outlive the tile that shows them.
 */
#include "client/ui/army/HeroElementViews.h"

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/util/Localization.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/IAbility.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroTalentService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// An expired label is skipped silently, so a tile may lack some of its captions.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->SetText(text);
}

std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* row) {
    return ServiceLocator::Instance().GetInstance<BundlesSpriteService>()->LoadSprite(row);
}

}  // namespace

// Joins the translated word and the number with a space: if the word reads Lvl, level 5 gives Lvl
// 5. Shared by the spell and talent tiles, so a change shows in both.
std::string HeroLevelCaption(int32_t level) {
    return Ember::Format("{0} {1}", Localization::Get("caption_lvl"), level);
}

// ---- spell tile

UIPopupHeroesElementSpell::UIPopupHeroesElementSpell() = default;
UIPopupHeroesElementSpell::~UIPopupHeroesElementSpell() = default;

void UIPopupHeroesElementSpell::Initialize() {
    if (auto button = buttonSpellInfo_.lock()) {
        // The handler reads clickAction_ at the time of the click, not at subscription, so the
        // action may be set or replaced later. An empty action makes the click do nothing.
        button->OnClick.Subscribe([this] {
            if (clickAction_) clickAction_();
        });
    }
}

void UIPopupHeroesElementSpell::SetContent(const Model::Configs::IAbility& ability, int32_t level, bool isLocked,
                                           ClickAction click) {
    if (auto icon = icon_.lock()) {
        // An ability may have no info row; the sprite is then requested with a null icon reference
        // instead of following a null pointer.
        const auto* info = ability.AbilityInfoIdRef();
        icon->SetSprite(ResourcesController::ResourcesManager::Instance().GetSprite(
            info != nullptr ? info->IconIdRef() : nullptr));
    }
    SetText(captionLevel_, HeroLevelCaption(level));
    NodeActivation::SetActive(objectLocked_, isLocked);
    // Replaces the former action, even with an empty one, so a reused tile cannot fire the click
    // of its previous spell.
    clickAction_ = std::move(click);
}

std::shared_ptr<UIButton> UIPopupHeroesElementSpell::Button() const { return buttonSpellInfo_.lock(); }

const Platform::SerializedMembers<UIPopupHeroesElementSpell>& UIPopupHeroesElementSpell::Serialized() {
    using T = UIPopupHeroesElementSpell;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::icon_>("_icon"), M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::objectLocked_>("_objectLocked"),
                           M::Member<&T::buttonSpellInfo_>("_buttonSpellInfo")};
    return members;
}

// ---- talent view

UIPopupHeroesElementTalentView::UIPopupHeroesElementTalentView() = default;
UIPopupHeroesElementTalentView::~UIPopupHeroesElementTalentView() = default;

void UIPopupHeroesElementTalentView::SetImage(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto icon = icon_.lock()) icon->SetSprite(std::move(sprite));
}

void UIPopupHeroesElementTalentView::SetLocked(bool isLocked, int32_t requiredLevel) {
    NodeActivation::SetActive(objectLocked_, isLocked);
    // The required level is written only while locked. Otherwise the caption keeps its old text,
    // which cannot be seen as long as it sits under the hidden lock object.
    if (isLocked) SetText(captionHeroLockedLevel_, HeroLevelCaption(requiredLevel));
}

// Takes visibility and level separately, because a locked talent still has a level value that
// should not be displayed.
void UIPopupHeroesElementTalentView::SetTalentLevel(bool isShown, int32_t talentLevel) {
    NodeActivation::SetActive(objectLevel_, isShown);
    if (isShown) SetText(captionLevel_, HeroLevelCaption(talentLevel));
}

void UIPopupHeroesElementTalentView::SetHeader(bool isNew, bool isUpgradable) {
    NodeActivation::SetActive(objectNew_, isNew);
    // New wins over upgradable: a talent that is both shows just the new mark, so the two badges
    // never appear together.
    NodeActivation::SetActive(objectUpgrade_, isUpgradable && !isNew);
}

const Platform::SerializedMembers<UIPopupHeroesElementTalentView>& UIPopupHeroesElementTalentView::Serialized() {
    using T = UIPopupHeroesElementTalentView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::icon_>("_icon"),
                           M::Member<&T::objectLocked_>("_objectLocked"),
                           M::Member<&T::captionHeroLockedLevel_>("_captionHeroLockedLevel"),
                           M::Member<&T::objectLevel_>("_objectLevel"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::objectNew_>("_objectNew"),
                           M::Member<&T::objectUpgrade_>("_objectUpgrade")};
    return members;
}

// ---- talent controller

UIPopupHeroesElementTalentController::UIPopupHeroesElementTalentController() = default;
UIPopupHeroesElementTalentController::~UIPopupHeroesElementTalentController() {
    // The bus was given a plain pointer to this object, so a controller destroyed while subscribed
    // has to withdraw here.
    if (subscribed_) Unsubscribe();
}

Meta::Managers::HeroTalentService& UIPopupHeroesElementTalentController::HeroTalentService() {
    // Looked up on first use and kept from then on, so later refreshes skip the locator.
    if (!heroTalentService_)
        heroTalentService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroTalentService>();
    return *heroTalentService_;
}

void UIPopupHeroesElementTalentController::Initialize() {
    if (auto button = buttonInfo_.lock()) {
        button->OnClick.Subscribe([this] {
            if (clickAction_) clickAction_();
        });
    }
}

void UIPopupHeroesElementTalentController::Subscribe() {
    // Makes a repeated call harmless: without the flag the same handler would be registered twice
    // and run twice for one event.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventHeroTalentLevelChanged>(this, &UIPopupHeroesElementTalentController::OnLevelChanged);
    bus.Subscribe<Meta::Managers::EventHeroTalentNewStatusChanged>(
        this, &UIPopupHeroesElementTalentController::OnNewStatusChanged);
    bus.Subscribe<Meta::Managers::EventHeroProgressChanged>(this, &UIPopupHeroesElementTalentController::OnProgressChanged);
}

void UIPopupHeroesElementTalentController::Unsubscribe() {
    // Mirrors the guard in Subscribe, so an unmatched call does nothing. The list below must name
    // the same events and handlers as Subscribe, or one of them would stay registered.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventHeroTalentLevelChanged>(this,
                                                                 &UIPopupHeroesElementTalentController::OnLevelChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroTalentNewStatusChanged>(
        this, &UIPopupHeroesElementTalentController::OnNewStatusChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroProgressChanged>(this,
                                                              &UIPopupHeroesElementTalentController::OnProgressChanged);
}

void UIPopupHeroesElementTalentController::SetContent(const Model::Configs::HeroTalentConfig& talent, ClickAction click) {
    // Stored before RefreshState, which returns at once while this pointer is null.
    heroTalentConfig_ = &talent;
    if (auto view = talentView_.lock()) view->SetImage(LoadSprite(talent.IconRef()));
    RefreshState();
    // The flag tells the button whether there is an action at all. It must be read before the move
    // on the next line, after which click no longer holds a dependable value.
    if (auto button = buttonInfo_.lock()) button->SetClickFlag(static_cast<bool>(click));
    clickAction_ = std::move(click);
}

// Pulls the whole state anew from the service instead of patching it from an event, so the
// handlers need to decide only whether the event concerns this talent. Without content or a view
// it does nothing.
void UIPopupHeroesElementTalentController::RefreshState() {
    if (heroTalentConfig_ == nullptr) return;
    auto view = talentView_.lock();
    if (!view) return;
    auto& talents = HeroTalentService();
    const auto info = talents.GetHeroTalentInfo(heroTalentConfig_->Key());
    const bool upgradable = talents.IsTalentUpgradeAvailable(heroTalentConfig_->Key());
    // Lock and level are opposites: a locked talent shows the hero level it requires, an unlocked
    // one its own level.
    view->SetLocked(info.IsLocked(), heroTalentConfig_->RequiredLevel());
    view->SetTalentLevel(!info.IsLocked(), info.Level);
    view->SetHeader(info.IsNew, upgradable);
}

void UIPopupHeroesElementTalentController::OnLevelChanged(Meta::Managers::EventHeroTalentLevelChanged& event) {
    // Matched by key, since the bus delivers the events of other talents too. Before SetContent
    // there is no key to compare, and the event is ignored.
    if (heroTalentConfig_ != nullptr && event.HeroTalentId == heroTalentConfig_->Key()) RefreshState();
}

void UIPopupHeroesElementTalentController::OnNewStatusChanged(Meta::Managers::EventHeroTalentNewStatusChanged& event) {
    if (heroTalentConfig_ != nullptr && event.HeroTalentId == heroTalentConfig_->Key()) RefreshState();
}

void UIPopupHeroesElementTalentController::OnProgressChanged(Meta::Managers::EventHeroProgressChanged& event) {
    // Compares heroes rather than talents, because a hero's progress can bear on the lock and the
    // upgrade mark of its talents. Events without a hero config are passed over.
    if (heroTalentConfig_ != nullptr && event.HeroConfig != nullptr && event.HeroConfig->Key() == heroTalentConfig_->HeroId())
        RefreshState();
}

const Platform::SerializedMembers<UIPopupHeroesElementTalentController>&
UIPopupHeroesElementTalentController::Serialized() {
    using T = UIPopupHeroesElementTalentController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::talentView_>("_talentView"), M::Member<&T::buttonInfo_>("_buttonInfo")};
    return members;
}

// ---- skin element

UIWindowHeroSkinElement::UIWindowHeroSkinElement() = default;
UIWindowHeroSkinElement::~UIWindowHeroSkinElement() = default;

void UIWindowHeroSkinElement::Initialize() {
    if (auto button = buttonSelect_.lock()) {
        button->OnClick.Subscribe([this] {
            // Both checks are needed: before the first SetContent there is neither an action nor a
            // skin, and the call dereferences the skin.
            if (onClick_ && skin_ != nullptr) onClick_(*skin_);
        });
    }
}

void UIWindowHeroSkinElement::SetContent(const Model::Configs::HeroSkinConfig& skin,
                                         const Model::Configs::RarityConfig* heroRarity,
                                         UIWindowHeroSkinElementState state, ClickAction onClick) {
    // Keeps the address for the later click, so the config passed in must not be a temporary.
    skin_ = &skin;
    onClick_ = std::move(onClick);
    SetSprite(LoadSprite(skin.IconRef()));
    SetRarity(heroRarity);
    SetState(state);
}

void UIWindowHeroSkinElement::SetSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto image = heroImage_.lock()) image->SetSprite(std::move(sprite));
}

void UIWindowHeroSkinElement::SetRarity(const Model::Configs::RarityConfig* rarity) {
    // The locked pointers are temporaries that live until the end of this whole statement, so the
    // raw pointers stay valid during the call. An expired image arrives as null.
    UIHeroCard::ApplyRarityLook(RarityInfo::Instance()->GetRarity(rarity), heroRarityImage_.lock().get(),
                                heroRarityShadowImage_.lock().get());
}

// At most one mark is on, as each compares the same value with a different state. Any other state
// turns all three off, which also clears what a reused tile showed before.
void UIWindowHeroSkinElement::SetState(UIWindowHeroSkinElementState state) {
    NodeActivation::SetActive(objectSelected_, state == UIWindowHeroSkinElementState::Selected);
    NodeActivation::SetActive(objectNew_, state == UIWindowHeroSkinElementState::New);
    NodeActivation::SetActive(objectLocked_, state == UIWindowHeroSkinElementState::Locked);
}

const Platform::SerializedMembers<UIWindowHeroSkinElement>& UIWindowHeroSkinElement::Serialized() {
    using T = UIWindowHeroSkinElement;
    using M = Platform::SerializedMembers<T>;
    // The strings are the keys of the serialized data and have to agree with it, whatever the
    // members are called in code.
    static const M members{M::Member<&T::heroImage_>("_heroImage"),
                           M::Member<&T::heroRarityImage_>("_heroRarityImage"),
                           M::Member<&T::heroRarityShadowImage_>("_heroRarityShadowImage"),
                           M::Member<&T::objectSelected_>("_objectSelected"),
                           M::Member<&T::objectNew_>("_objectNew"),
                           M::Member<&T::objectLocked_>("_objectLocked"),
                           M::Member<&T::buttonSelect_>("_buttonSelect")};
    return members;
}

}  // namespace Client
