#pragma once
// The end of a tower-capture battle: victory or defeat, the star conditions met, the
// first-clear reward of a first win, and claim, replay and exit. Opened only by the battle
// manager, by its registered name.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIWindowBase.h"
#include "modes/bramble_siege/gameplay/UISetupPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
class PlayableDirector;
}  // namespace Platform
namespace Client {
class UIBannerStyleSwitcher;
class UIDelayedRewardEmitSource;
class UIMatchRewardsContainer;
}  // namespace Client

namespace BrambleSiege::Screens {

using Gameplay::UISetupPopupBrambleSiegeBattleEnd;

class UIPopupBrambleSiegeBattleEnd final : public Client::UIPopupBase<UISetupPopupBrambleSiegeBattleEnd> {
public:
    UIPopupBrambleSiegeBattleEnd();
    ~UIPopupBrambleSiegeBattleEnd() override;

    void Claim();
    void Replay();
    void Exit();
    // On a loss too the back key claims: the battle is left for the map.
    void HandleBack() override;
    // The level's star-condition rows, the completed ones faded.
    void SetConditions(const Model::Configs::BsLocationConfig& location);

    static const Platform::SerializedMembers<UIPopupBrambleSiegeBattleEnd>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupBrambleSiegeBattleEnd& setup) override;

private:
    void SetMode(bool isWin);
    void SetRewards(const UISetupPopupBrambleSiegeBattleEnd& setup);

    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Client::UIBannerStyleSwitcher> bannerStyle_;
    Platform::NodeHandle rewardsCaption_;
    std::weak_ptr<Client::UIMatchRewardsContainer> rewardsContainer_;
    std::weak_ptr<Client::UIDelayedRewardEmitSource> emitSource_;
    MissionRows elements_;
    std::weak_ptr<Platform::PlayableDirector> timelineWin_;
    std::weak_ptr<Platform::PlayableDirector> timelineLose_;
    std::weak_ptr<Client::UIButton> buttonClaim_;
    std::weak_ptr<Client::UIButton> buttonExit_;
    std::weak_ptr<Client::UIButton> buttonReplay_;
    const Model::Configs::BsLocationConfig* location_ = nullptr;
};

}  // namespace BrambleSiege::Screens

EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegeBattleEnd, "BrambleSiege.Screens.UIPopupBrambleSiegeBattleEnd")
