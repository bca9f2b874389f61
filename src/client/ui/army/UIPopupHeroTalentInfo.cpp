/*
 * Shows one hero talent and sends the command that upgrades it. SetContent stores the talent and
 * writes its texts, then Refresh draws whatever depends on the talent's level: the tile, the
 * effect rows and one of two price buttons. OnUpgradeClicked runs the command and calls Refresh
 * again, so the popup follows the new state without being reopened. Taps on a locked price button
 * lead to the library window, or to a hint while the library is unavailable.
 */
#include "client/ui/army/UIPopupHeroTalentInfo.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/army/HeroElementViews.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/SpellDescriptionContentCreation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/util/Localization.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "meta/army/HeroTalentService.h"
#include "meta/modes/LibraryService.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "records/army/ArmyCommands.h"

namespace Client {
namespace {

namespace Cmd = Meta::CommandProcessor::Commands::HeroTalent;

// The library window and its setup are looked up by these strings at run time, so they must match
// the registered type names exactly. A mismatch still compiles and shows up as the error logged in
// OpenLibrary.
constexpr std::string_view LibraryWindowName = "Client.UIWindowLibrary";
constexpr std::string_view LibrarySetupName = "Client.UISetupWindowLibrary";

void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->SetText(text);
}

void OpenLibrary() {
    auto ui = UIManager::Instance();
    const OverlayClass* window = UIManager::FindOverlayClass(LibraryWindowName);
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(LibrarySetupName);
    if (!ui || window == nullptr || setup == nullptr) {
        Platform::Engine::Current()->LogError(Ember::Format("{0} is not registered", LibraryWindowName));
        return;
    }
    // The setup class is held as a factory, and calling it here gives the window a setup of its
    // own for this opening.
    ui->ActivateWindow(*window, setup(), ActivationSettings::Default());
}

}  // namespace

UISetupPopupHeroTalentInfo::UISetupPopupHeroTalentInfo() = default;
UISetupPopupHeroTalentInfo::UISetupPopupHeroTalentInfo(const Model::Configs::HeroTalentConfig* talent)
    : HeroTalentConfig(talent) {}
UISetupPopupHeroTalentInfo::~UISetupPopupHeroTalentInfo() = default;

UIPopupHeroTalentInfo::UIPopupHeroTalentInfo() = default;
UIPopupHeroTalentInfo::~UIPopupHeroTalentInfo() = default;

const CurrencyVisibilitySet* UIPopupHeroTalentInfo::CurrencyVisibilityEntries() {
    return CurrencySet({CurrencyVisibilityEntry::Gems, CurrencyVisibilityEntry::Coins, CurrencyVisibilityEntry::Talents});
}

// Looks the service up on first use and keeps it for later calls. Within this class the plain name
// HeroTalentService means this method, so the type has to be written with its namespace.
Meta::Managers::HeroTalentService& UIPopupHeroTalentInfo::HeroTalentService() {
    if (!heroTalentService_)
        heroTalentService_ = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroTalentService>();
    return *heroTalentService_;
}

void UIPopupHeroTalentInfo::Initialize() {
    UIPopupBase<UISetupPopupHeroTalentInfo>::Initialize();
    // Without a row template there is no pool, and Refresh then leaves the popup without effect
    // rows while the rest still works.
    if (template_)
        pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UISpellDescriptionCharacteristic>>(
            template_, rootSpellDescription_.Get());
    if (auto info = buttonInfo_.lock()) info->OnClick.Subscribe([this] { OnInfoClicked(); });
    if (auto popup = uiSimplePopup_.lock()) {
        // The simple popup is told which button opens it and starts hidden; OnInfoClicked shows
        // it.
        popup->SetOpenButton(buttonInfo_.lock());
        popup->SetVisibility(false);
    }
    if (auto button = buttonUpgrade_.lock()) {
        button->OnClick.Subscribe([this] { OnUpgradeClicked(); });
        // A locked click gets its own handler, so it goes to OnLockedClick and not to the upgrade.
        // Both price buttons share that handler.
        button->OverrideLockedClick([this] { OnLockedClick(); });
    }
    if (auto button = buttonUpgradeUnavailable_.lock()) {
        button->OnClick.Subscribe([this] { OnUpgradeUnavailableClicked(); });
        button->OverrideLockedClick([this] { OnLockedClick(); });
    }
}

bool UIPopupHeroTalentInfo::SetContent(UISetupPopupHeroTalentInfo& setup) {
    // A setup made by the default constructor has no talent and throws here, before any label is
    // changed.
    if (setup.HeroTalentConfig == nullptr) throw Ember::ArgumentNullException("HeroTalentConfig");
    talentConfig_ = setup.HeroTalentConfig;
    SetText(captionTalentName_, talentConfig_->Title_LocalizedRef() != nullptr ? talentConfig_->Title_LocalizedRef()->Value()
                                                                               : std::string());
    SetText(captionTalentDescription_, talentConfig_->Description_LocalizedRef() != nullptr
                                           ? talentConfig_->Description_LocalizedRef()->Value()
                                           : std::string());
    Refresh();
    return true;
}

void UIPopupHeroTalentInfo::Refresh() {
    if (talentConfig_ == nullptr) return;
    auto& talents = HeroTalentService();
    if (auto tile = uiPopupHeroesElementTalentController_.lock()) tile->SetContent(*talentConfig_, nullptr);
    const auto info = talents.GetHeroTalentInfo(talentConfig_->Key());
    // Showing a new talent clears its new mark. The info was read before this command and is not
    // read again, so info.IsNew stays true for the rest of this call.
    if (info.IsNew) {
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                 Cmd::HeroTalentSetNewCommand(talentConfig_->Key(), false));
    }

    // The rows of the last call go back to the pool before new ones are taken; otherwise each
    // upgrade would add a second set beneath the first.
    if (pool_) pool_->ReleaseAll(true);
    rows_.clear();
    std::vector<const Model::Configs::HeroTalentLevelConfig*> levels;
    for (const auto& [level, row] : talentConfig_->Levels()) levels.push_back(row);
    // The description needs a level of at least 1, so a talent at level 0 is described as level 1.
    // All level rows are passed along with it.
    const auto content =
        SpellDescriptionContentCreation::GetSpellDescriptionContent(*talentConfig_, std::max(info.Level, 1), levels);
    for (const auto& characteristic : content.Characteristics) {
        if (!pool_) break;
        auto row = pool_->Get();
        if (!row) continue;
        // The unclamped level: a locked talent highlights no value.
        row->SetContent(info.Level, Localization::Get(characteristic.Name.value_or("")), characteristic.Values);
        rows_.push_back(row);
    }

    auto upgrade = buttonUpgrade_.lock();
    auto unavailable = buttonUpgradeUnavailable_.lock();
    // The next level is null for a locked talent, and also when no row exists for the level after
    // the current one. Both buttons are hidden then, since there is no price to show.
    const auto* next = info.IsLocked() ? nullptr : Meta::Managers::HeroTalentService::GetTalentLevelConfig(*talentConfig_, info.Level + 1);
    if (next == nullptr) {
        if (upgrade) upgrade->SetVisibility(false);
        if (unavailable) unavailable->SetVisibility(false);
        return;
    }
    const bool canUpgrade = talents.IsTalentUpgradeAvailable(talentConfig_->Key());
    // Exactly one of the two buttons is visible from here on. Both carry the same price, that of
    // the next level: a talent at level 2 shows the price in the row of level 3.
    if (upgrade) upgrade->SetVisibility(canUpgrade);
    if (unavailable) unavailable->SetVisibility(!canUpgrade);
    if (canUpgrade) {
        if (upgrade) upgrade->SetContent(next->UpgradeCurrencyRef(), next->UpgradePrice(), AnalyticsSource);
    } else {
        if (unavailable) unavailable->SetContent(next->UpgradeCurrencyRef(), next->UpgradePrice(), AnalyticsSource);
        // Kept for OnUpgradeUnavailableClicked, which needs the level of this row for its hint.
        talentUpgradeConfig_ = next;
    }
}

void UIPopupHeroTalentInfo::OnUpgradeClicked() {
    if (talentConfig_ == nullptr) return;
    // The command has to come before Refresh, which reads the level and the availability anew from
    // the talent service.
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), Cmd::HeroTalentUpgradeCommand(talentConfig_->Key()));
    Refresh();
}

void UIPopupHeroTalentInfo::OnUpgradeUnavailableClicked() {
    if (talentUpgradeConfig_ == nullptr) return;
    UIManager::Instance()->ShowHint(
        Ember::Format(Localization::Get("description_hero_level_required"), talentUpgradeConfig_->Level()));
}

void UIPopupHeroTalentInfo::OnLockedClick() {
    auto library = ServiceLocator::Instance().GetInstance<Meta::Managers::LibraryService>();
    if (library && library->IsAvailable()) {
        auto ui = UIManager::Instance();
        ui->CloseAllActiveWindows();
        // This closes the popup that is handling the click as well, so the code after it uses none
        // of its members.
        ui->CloseAllPopups();
        OpenLibrary();
        return;
    }
    UIManager::Instance()->ShowHint(Localization::Get("lock_library"));
}

void UIPopupHeroTalentInfo::OnInfoClicked() {
    auto popup = uiSimplePopup_.lock();
    if (!popup) return;
    popup->SetVisibility(true);
    // The three strings are fetched at each tap and are the same for every talent.
    popup->SetContent({Localization::Get("description_hero_talent_01"), Localization::Get("description_hero_talent_02"),
                       Localization::Get("description_hero_talent_03")});
}

const Platform::SerializedMembers<UIPopupHeroTalentInfo>& UIPopupHeroTalentInfo::Serialized() {
    using T = UIPopupHeroTalentInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::uiPopupHeroesElementTalentController_>("_uiPopupHeroesElementTalentController"),
                           M::Member<&T::captionTalentName_>("_captionTalentName"),
                           M::Member<&T::captionTalentDescription_>("_captionTalentDescription"),
                           M::Member<&T::rootSpellDescription_>("_rootSpellDescription"),
                           M::Member<&T::template_>("_template"),
                           M::Member<&T::buttonUpgrade_>("_buttonUpgrade"),
                           M::Member<&T::buttonUpgradeUnavailable_>("_buttonUpgradeUnavailable"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::uiSimplePopup_>("_uiSimplePopup")};
    return members;
}

}  // namespace Client
