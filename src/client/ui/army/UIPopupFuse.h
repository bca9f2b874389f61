#pragma once
// The fuse confirmation: the chosen squads, the level the new card gets, the chance of the
// lucky bonus level, and the price, paid through the fuse client.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/ui/army/UITempleFuseViews.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "meta/army/SquadsFuseManager.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class TempleFuseService;
class UIButtonCurrencyPrice;

struct UISetupPopupFuse : AbstractUISetup {
    UISetupPopupFuse();
    ~UISetupPopupFuse() override;
    std::string_view TypeName() const override { return "UISetupPopupFuse"; }

    std::vector<std::optional<SquadDataInfo>> SlotsData;
    // The rarity the fuse gives.
    int32_t RarityType = 0;
};

class UIPopupFuse : public UIPopupBase<UISetupPopupFuse> {
public:
    // The source the price button's missing-currency redirect reports.
    static constexpr const char* AnalyticsSource = "templefuse";

    UIPopupFuse();
    ~UIPopupFuse() override;

    // With the price in the wallet: fuses the squads in slot order and closes, also when
    // nothing was granted. Otherwise nothing.
    void ButtonBuyClicked();

    const Meta::Managers::FusePrice& FusePrice() const { return fusePrice_; }
    const TempleFuseService::SquadList& SquadsData() const { return squadsData_; }

    static const Platform::SerializedMembers<UIPopupFuse>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupFuse& setup) override;

private:
    std::vector<std::weak_ptr<UITempleFuseSquadInfo>> squadViews_;
    std::weak_ptr<Platform::Image> resultCardImage_;
    std::weak_ptr<Platform::Image> resultCardRarityStarImage_;
    std::weak_ptr<Platform::Label> resultCardLevelText_;
    std::weak_ptr<Platform::Label> chanceText_;
    Platform::NodeHandle luckyBonusPart_;
    std::weak_ptr<UIButtonCurrencyPrice> buyButton_;
    std::shared_ptr<TempleFuseService> templeFuseService_;
    TempleFuseService::SquadList squadsData_;
    Meta::Managers::FusePrice fusePrice_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupFuse, "Client.UISetupPopupFuse")
EMBER_TYPE_NAME(Client::UIPopupFuse, "Client.UIPopupFuse")
