/*
 * Asks the player to confirm a squad fuse and then runs it. SetContent turns the slots into one
 * list of squads, and that list feeds the levels and chances shown, the price on the button and
 * later the fuse itself. The price stays in fusePrice_ until the tap, when ButtonBuyClicked checks
 * it against the wallet. Initialize has to run first, because SetContent uses the service it looks
 * up.
 */
#include "client/ui/army/UIPopupFuse.h"

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/Localization.h"
#include "config/economy/RarityConfigExtension.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

UISetupPopupFuse::UISetupPopupFuse() = default;
UISetupPopupFuse::~UISetupPopupFuse() = default;

UIPopupFuse::UIPopupFuse() = default;
UIPopupFuse::~UIPopupFuse() = default;

const Platform::SerializedMembers<UIPopupFuse>& UIPopupFuse::Serialized() {
    using T = UIPopupFuse;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::squadViews_>("_squadViews"),
                           M::Member<&T::resultCardImage_>("_resultCardImage"),
                           M::Member<&T::resultCardRarityStarImage_>("_resultCardRarityStarImage"),
                           M::Member<&T::resultCardLevelText_>("_resultCardLevelText"),
                           M::Member<&T::chanceText_>("_chanceText"),
                           M::Member<&T::luckyBonusPart_>("_luckyBonusPart"),
                           M::Member<&T::buyButton_>("_buyButton")};
    return members;
}

void UIPopupFuse::Initialize() {
    UIPopupBase<UISetupPopupFuse>::Initialize();
    templeFuseService_ = ServiceLocator::Instance().GetInstance<TempleFuseService>();
    if (auto buy = buyButton_.lock())
        buy->OnClick.Subscribe([this] { ButtonBuyClicked(); });
}

bool UIPopupFuse::SetContent(UISetupPopupFuse& setup) {
    squadsData_.clear();
    // Views follow the slot index, while the list closes the gaps: slots A, empty, B fill views 0
    // and 2 and give the list A, B. A squad in a slot past the last view is not shown, yet it
    // still counts for the chances, the price and the fuse.
    for (size_t i = 0; i < setup.SlotsData.size(); ++i) {
        const auto& entry = setup.SlotsData[i];
        if (i < squadViews_.size()) {
            if (auto view = squadViews_[i].lock(); view && entry && entry->SquadData) {
                view->SetSquad(entry->SquadData);
                view->SetFromBattlefield(entry->IsInBattlefield);
            }
        }
        if (entry && entry->SquadData)
            squadsData_.push_back(entry->SquadData);
    }
    if (const auto* rarity =
            RarityInfo::Instance()->GetRarity(static_cast<Model::Configs::RarityType>(setup.RarityType))) {
        if (auto image = resultCardImage_.lock())
            image->SetSprite(rarity->CardImage);
        if (auto star = resultCardRarityStarImage_.lock())
            star->SetSprite(rarity->Star);
    }

    const auto chances = templeFuseService_->GetLevelsChances(squadsData_);
    if (auto level = resultCardLevelText_.lock())
        level->SetText(std::to_string(chances.LowerLevel));
    // An upper chance below 1 hides the bonus part and leaves its text unwritten. With chance 15,
    // upper level 4 and lower level 3, the text gets 15, 4 and 3 as its arguments, in that order.
    const bool lucky = chances.UpperChance >= 1;
    NodeActivation::SetActive(luckyBonusPart_, lucky);
    if (lucky) {
        if (auto chance = chanceText_.lock()) {
            chance->SetText(Ember::Format(Localization::Get("lucky_bonus_temple_fuse_description"),
                                          chances.UpperChance, chances.UpperLevel, chances.LowerLevel));
        }
    }

    fusePrice_ = templeFuseService_->GetFusePriceTotal(squadsData_);
    if (auto buy = buyButton_.lock())
        buy->SetContent(fusePrice_.Currency, fusePrice_.Amount, AnalyticsSource);
    return true;
}

void UIPopupFuse::ButtonBuyClicked() {
    // A price without a currency skips the wallet check. If the wallet holds too little, the popup
    // stays open and nothing is fused.
    if (fusePrice_.Currency != nullptr) {
        auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
        if (!wallet->Has(*fusePrice_.Currency, fusePrice_.Amount))
            return;
    }
    // The confirmation closes whatever the fuse grants, a refused fuse too.
    try {
        templeFuseService_->Fuse(squadsData_);
    } catch (...) {
        // The exception would skip the Close at the end, so the popup closes here before passing
        // it on.
        Close();
        throw;
    }
    Close();
}

}  // namespace Client
