/*
 * Fills the arena battle pass window, which has a single page and two parts of its own, a header
 * and a featured unit panel. RefreshContent does the work in four steps: caption, header, featured
 * unit, levels. It runs on opening with the level from the setup and again with level 0 when a
 * battle pass is activated; an arena reset closes the window. The season number comes from the
 * arena service client, while the season name, the featured unit and the levels come from the
 * arena manager. Data that is missing is generally skipped step by step, so the rest of the window
 * still fills.
 */
#include "client/ui/shop/battle_pass/UIWindowBattlePassArena.h"

#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"
#include "client/util/Localization.h"
#include "config/battle/IUnit.h"
#include "config/LocalizationConfig.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {
namespace {

template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}

// Without the sprite service the result is null, and callers hand it straight to SetSprite, so the
// image then loses its old picture instead of showing another unit's icon.
std::shared_ptr<const Platform::Sprite> IconOf(const Model::Configs::IUnit& unit) {
    const auto sprites = Service<BundlesSpriteService>();
    return sprites != nullptr ? sprites->LoadSprite(unit.IconRef()) : nullptr;
}

// Null when the rarity settings are not available; callers then leave their gradients as they are.
const Rarity* RarityOf(const Model::Configs::IUnit& unit) {
    const auto rarities = RarityInfo::Instance();
    return rarities != nullptr ? rarities->GetRarity(unit.RarityIdRef()) : nullptr;
}

// Turns a missing name into an empty string, so the result can go into the format calls without a
// test.
std::string NameOf(const Model::Configs::IUnit& unit) {
    return unit.NameRef() != nullptr ? unit.NameRef()->Value() : std::string();
}

}  // namespace

// ----- header

UIWindowBattlePassArenaHeader::UIWindowBattlePassArenaHeader() = default;
UIWindowBattlePassArenaHeader::~UIWindowBattlePassArenaHeader() { ClearTexture(); }

// Gives up only this header's hold on the texture; whoever else shares it keeps it alive.
void UIWindowBattlePassArenaHeader::ClearTexture() { texture_.reset(); }

void UIWindowBattlePassArenaHeader::SetContent(const Model::Configs::IUnit& unit) {
    ClearTexture();
    const auto headers = FactionHeaders::Instance();
    if (headers != nullptr) {
        auto sprite = headers->GetSprite(unit.FactionId().value_or(""));
        // Keeps a reference to the texture behind the background sprite for as long as this unit
        // is shown. The sprite is tested only for this access: the image below receives it even
        // when it is null, which empties the background.
        if (sprite) texture_ = sprite->Texture;
        if (auto image = background_.lock()) image->SetSprite(sprite);
    }
    // Loaded once and used for both troop images, which therefore show the same unit.
    const auto icon = IconOf(unit);
    if (auto image = troop1_.lock()) image->SetSprite(icon);
    if (auto image = troop2_.lock()) image->SetSprite(icon);
    // One rarity supplies two different gradients, front and back. If it is not found, both keep
    // their previous colours.
    if (const auto* rarity = RarityOf(unit)) {
        if (auto gradient = gradientFront_.lock()) gradient->ApplySettings(rarity->GradientColorHeaderFront);
        if (auto gradient = gradientBack_.lock()) gradient->ApplySettings(rarity->GradientColorHeaderBack);
    }
}

// Accepts null as a request to empty the header. That clears the background and both troop images,
// while the gradients stay as they were.
void UIWindowBattlePassArenaHeader::SetContent(const Model::Configs::IUnit* unit) {
    if (unit != nullptr) {
        SetContent(*unit);
        return;
    }
    // The picture goes with the texture it was made from.
    ClearTexture();
    // The loop goes over the addresses of the weak pointers, so nothing is copied and each image
    // is locked only for its own turn.
    for (const auto* part : {&background_, &troop1_, &troop2_}) {
        if (auto image = part->lock()) image->SetSprite(nullptr);
    }
}

const Platform::SerializedMembers<UIWindowBattlePassArenaHeader>& UIWindowBattlePassArenaHeader::Serialized() {
    using T = UIWindowBattlePassArenaHeader;
    using M = Platform::SerializedMembers<T>;
    // The texture is not listed because it is derived from the unit at run time; only the
    // references to scene parts are serialized.
    static const M members{M::Member<&T::background_>("_background"), M::Member<&T::troop1_>("_troop1"),
                           M::Member<&T::troop2_>("_troop2"), M::Member<&T::gradientFront_>("_gradientFront"),
                           M::Member<&T::gradientBack_>("_gradientBack")};
    return members;
}

// ----- featured unit

UIBattlePassPageContentFeaturedUnit::UIBattlePassPageContentFeaturedUnit() = default;
UIBattlePassPageContentFeaturedUnit::~UIBattlePassPageContentFeaturedUnit() = default;

void UIBattlePassPageContentFeaturedUnit::Initialize() {
    // Both hint buttons open the same popup through one handler. The handler captures this, and
    // each button is skipped if its reference is empty.
    for (const auto* part : {&buttonHint1_, &buttonHint2_}) {
        if (auto button = part->lock()) button->OnClick.Subscribe([this] { ButtonHintClicked(); });
    }
    if (auto popup = hintPopup_.lock()) {
        // The popup starts hidden and is shown only by a click. Only the first hint button is
        // registered with it as its open button, although the second one opens it as well.
        popup->SetVisibility(false);
        popup->SetOpenButton(buttonHint1_.lock());
    }
}

// Can be called again for another unit: it overwrites whatever it can look up. The gradient is the
// rarity's front header gradient, the same one the window header uses for its front, so the two
// match.
void UIBattlePassPageContentFeaturedUnit::SetContent(const Model::Configs::IUnit& unit) {
    if (const auto* rarity = RarityOf(unit)) {
        if (auto gradient = gradient_.lock()) gradient->ApplySettings(rarity->GradientColorHeaderFront);
    }
    if (auto image = unitImage_.lock()) image->SetSprite(IconOf(unit));
    // Taken once because it goes into two texts, the hint and the endless level caption. For a
    // format such as "Chest of {0}" and a unit named "Archer" the hint would read "Chest of
    // Archer".
    const std::string name = NameOf(unit);
    if (auto popup = hintPopup_.lock()) {
        popup->SetContent(Ember::Format(Localization::Get("battlepass_arena_chest_hint_format"), name));
    }
    if (auto caption = captionEndlessLevel_.lock()) {
        caption->SetText(Ember::Format(Localization::Get("description_battlepass_arena_endless_level_format"), name));
    }
}

void UIBattlePassPageContentFeaturedUnit::ButtonHintClicked() {
    if (auto popup = hintPopup_.lock()) popup->SetVisibility(true);
}

const Platform::SerializedMembers<UIBattlePassPageContentFeaturedUnit>& UIBattlePassPageContentFeaturedUnit::Serialized() {
    using T = UIBattlePassPageContentFeaturedUnit;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::gradient_>("_gradient"),       M::Member<&T::unitImage_>("_unitImage"),
                           M::Member<&T::buttonHint1_>("_buttonHint1"), M::Member<&T::buttonHint2_>("_buttonHint2"),
                           M::Member<&T::hintPopup_>("_hintPopup"),
                           M::Member<&T::captionEndlessLevel_>("_captionEndlessLevel")};
    return members;
}

// ----- window

UIWindowBattlePassArena::UIWindowBattlePassArena() = default;
// Ends the bus subscription while the object is still whole, since the bus was given its address.
// The flag skips the call if the window was already unsubscribed.
UIWindowBattlePassArena::~UIWindowBattlePassArena() {
    if (subscribed_) Unsubscribe();
}

void UIWindowBattlePassArena::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ShowInfoPopup(); });
}

bool UIWindowBattlePassArena::SetContent(UISetupWindowBattlePassArena& setup) {
    RefreshContent(setup.Level);
    return true;
}

void UIWindowBattlePassArena::SetContent(const std::shared_ptr<AbstractUISetup>& setup) {
    // A setup that is empty or of another type fails the cast and leaves the window unchanged. The
    // dereferenced pointer selects the typed overload, whose return value is not needed here.
    if (auto* typed = dynamic_cast<UISetupWindowBattlePassArena*>(setup.get())) SetContent(*typed);
}

// The single path for filling the window, shared by opening and activation. Each step looks up its
// own services and depends on no result of the others, so a step that finds nothing does not stop
// those after it.
void UIWindowBattlePassArena::RefreshContent(int32_t level) {
    SetCaption();
    SetHeader();
    SetFeaturedUnit();
    SetLevels(level);
}

void UIWindowBattlePassArena::SetCaption() {
    const auto client = Service<Arena::BattlePassArenaServiceClient>();
    if (auto label = captionSeasonNumber_.lock()) {
        // The number label is always rewritten: without a client it ends in 0, as in "Season 0" if
        // the localized caption is "Season". The name label further down comes from another
        // service, so the number can be present while the name is empty, and the other way round.
        label->SetText(Ember::Format("{0} {1}", Localization::Get(SeasonCaptionKey),
                                     client != nullptr ? client->SeasonNumber() : 0));
    }
    const auto manager = Service<Meta::Managers::BattlePassArenaManager>();
    const auto* link = manager != nullptr ? manager->CurrentBattlepassLink() : nullptr;
    if (auto label = captionSeasonName_.lock()) {
        const auto* title = link != nullptr ? link->Title_LocalizedRef() : nullptr;
        label->SetText(title != nullptr ? title->Value() : std::string());
    }
}

// Follows the chain from manager to settings to unit and gives null as soon as one link is
// missing, so callers need just one test. It is evaluated on each call, so after a season change
// the next call sees the new unit.
const Model::Configs::IUnit* UIWindowBattlePassArena::FeaturedUnit() const {
    const auto manager = Service<Meta::Managers::BattlePassArenaManager>();
    const auto* settings = manager != nullptr ? manager->CurrentSettings() : nullptr;
    return settings != nullptr ? settings->FeaturedUnitIdRef() : nullptr;
}

void UIWindowBattlePassArena::SetHeader() {
    const auto* unit = FeaturedUnit();
    // Without a featured unit the header is not touched and keeps what it showed. Passing the
    // object instead of the pointer selects the overload that fills the header.
    if (auto header = header_.lock(); header && unit != nullptr) header->SetContent(*unit);
}

void UIWindowBattlePassArena::SetFeaturedUnit() {
    const auto* unit = FeaturedUnit();
    if (auto panel = featuredUnit_.lock(); panel && unit != nullptr) panel->SetContent(*unit);
}

void UIWindowBattlePassArena::SetLevels(int32_t level) {
    // The final false says that the page is not already open, so every refresh, including one on
    // activation, is treated as a fresh opening. The page receives null when there is no manager.
    // The temporary that owns the manager lasts until this call returns, so it covers the call
    // itself and nothing beyond it.
    if (auto page = page_.lock()) page->SetContent(Service<Meta::Managers::BattlePassArenaManager>().get(), level, false);
}

void UIWindowBattlePassArena::ShowInfoPopup() {
    // The popup is created on the first click and reused afterwards. With no template set nothing
    // is created, and the check further down ends the call.
    if (!infoPopup_ && infoPopupTemplate_) {
        auto& node = Platform::Engine::Current()->Instantiate(*infoPopupTemplate_, infoPopupRoot_.Get());
        node.GetTransform().SetLocalPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
        infoPopup_ = node.GetComponent<UISimplePopup>();
    }
    if (!infoPopup_) return;
    infoPopup_->SetContent(Localization::Get(PopupMessageKey));
    infoPopup_->SetVisibility(true);
}

void UIWindowBattlePassArena::ClearEffects() {
    // The page is part of the window's scene and held weakly here, not created on demand, so the
    // only case to handle is that it no longer exists.
    if (auto page = page_.lock()) page->ClearEffects();
}

void UIWindowBattlePassArena::PlayEffects() {
    if (auto page = page_.lock()) page->PlayEffects();
}

// Answers every key with the experience bar's target, so all flying rewards head for the same
// spot; null means that the bar is gone.
std::shared_ptr<Platform::RectTransform> UIWindowBattlePassArena::GetTarget(const std::string&) {
    auto bar = experienceBar_.lock();
    return bar ? bar->DelayedItemTarget() : nullptr;
}

// Empty because this window has nothing to do when a single piece arrives.
void UIWindowBattlePassArena::OnPieceCompleted(const std::optional<std::string>&) {}

// Rebuilds all four parts, since a new battle pass can bring another season, unit and set of
// levels. The level from the opening setup is not kept, so 0 is passed.
void UIWindowBattlePassArena::OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) { RefreshContent(0); }

void UIWindowBattlePassArena::OnArenaReset(Meta::BusEvents::BattlePass::EventBattlePassArenaReset&) { Close(); }

void UIWindowBattlePassArena::Subscribe() {
    UIWindowBase::Subscribe();
    // Both handlers share one flag, so they are always added and removed as a pair. A handler
    // added here needs its counterpart in Unsubscribe, or the bus would keep a pointer to a
    // destroyed window.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(this, &UIWindowBattlePassArena::OnActivated);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassArenaReset>(this, &UIWindowBattlePassArena::OnArenaReset);
}

void UIWindowBattlePassArena::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    // Returns early when nothing is registered, so the destructor and the framework may both end
    // up here without removing the handlers twice.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(this, &UIWindowBattlePassArena::OnActivated);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassArenaReset>(this, &UIWindowBattlePassArena::OnArenaReset);
}

const Platform::SerializedMembers<UIWindowBattlePassArena>& UIWindowBattlePassArena::Serialized() {
    using T = UIWindowBattlePassArena;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names under which serialized data refers to the fields, so they have to
    // stay the same even if a field is renamed. The popup and the subscription flag are absent,
    // being created or set only at run time.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::captionSeasonNumber_>("_captionSeasonNumber"),
                           M::Member<&T::captionSeasonName_>("_captionSeasonName"),
                           M::Member<&T::header_>("_header"),
                           M::Member<&T::experienceBar_>("_experienceBar"),
                           M::Member<&T::page_>("_page"),
                           M::Member<&T::featuredUnit_>("_featuredUnit"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::infoPopupTemplate_>("_infoPopupTemplate"),
                           M::Member<&T::infoPopupRoot_>("_infoPopupRoot")};
    return members;
}

}  // namespace Client
