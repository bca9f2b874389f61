#pragma once
// The boss-season screen: the season's boss with its lobby abilities and the boss scene behind
// it, the countdown to the season end, how much of the season is left, the player's damage,
// place and attempts with the countdown to their refresh, and the start of a boss fight. It is
// opened with loaded content and reloads while shown when the season or progress caches expire.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/responses/BossResponses.h"
#include "client/ui/framework/UIScreenBase.h"
#include "client/ui/modes/boss/UIScreenHonorHuntContentRequester.h"
#include "client/util/ScenePools.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
class RawImage;
class RenderTexture;
class Slider;
}  // namespace Platform

namespace Client {
class EventBossSeasonExpired;
class EventBossSeasonProgressExpired;
class UIButton;
class UIButtonStyleSwitcher;
class UICloudTimer;
class UIDelayedRewardEmitSource;
class UniqueTaskProcessor;
}  // namespace Client

namespace Client::Boss {

class UIScreenHonorHuntAbility;

class UIScreenHonorHunt final : public UIScreenBase, public IRefreshableScreen {
public:
    static constexpr int32_t MaxTestDamage = 999999;

    UIScreenHonorHunt();
    ~UIScreenHonorHunt() override;

    void SetContent(const UIScreenHonorHuntContent& content);
    void RefreshContent() override;
    Tasks::Task<void> UpdateSeasonInformation();
    void HandleBack() override { Back(); }

    void StartBattle();
    void Back();
    void ButtonShowDescriptionClicked();
    void OpenRankingRewards();
    void ShowDamageRanking();
    // Developer actions: the roll draws a test damage, the fake fight finishes the boss battle
    // on the server with it. Both need the developer grant.
    void StartCasino();
    void FakeStartBattle();

    int32_t TestDamage() const { return testDamage_; }
    const std::optional<Net::NetGetBossSeasonInfoResult>& CurrentSeason() const { return season_; }
    Platform::ObjectHandle<Platform::RenderTexture> BackgroundTarget() const { return renderTexture_; }

    static const Platform::SerializedMembers<UIScreenHonorHunt>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void SetupSeasonInformation(const Net::NetGetBossSeasonInfoResult& season);
    void SetupProgressInformation(const Net::NetGetBossProgressResult& progress);
    void PlayRewardFlyOut();
    void ReleaseRenderTexture();
    Tasks::Task<void> ReloadStep(Tasks::CancellationToken token);
    Tasks::Task<void> RunUpdate(Tasks::Task<void> reload, Tasks::CancellationToken screenToken);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void OnProgressExpired(const EventBossSeasonProgressExpired& event);
    void ShowBossError(const std::exception_ptr& exception);

    std::weak_ptr<UIButton> buttonBack_;
    std::weak_ptr<UIButton> buttonClose_;
    std::weak_ptr<UIButton> buttonDamageRanking_;
    std::weak_ptr<UIButton> buttonDescription_;
    std::weak_ptr<UIButton> buttonEventInfo_;
    std::weak_ptr<UIButton> buttonStartBattle_;
    std::weak_ptr<UIButtonStyleSwitcher> startBattleStyle_;
    std::weak_ptr<UICloudTimer> seasonTimer_;
    std::weak_ptr<UICloudTimer> refreshTimer_;
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> captionSlider_;
    std::weak_ptr<Platform::Image> imageBossIcon_;
    Platform::NodeHandle abilitiesRoot_;
    std::shared_ptr<const Platform::NodeTemplate> abilityTemplate_;
    std::weak_ptr<Platform::Label> captionDamage_;
    std::weak_ptr<Platform::Label> captionPlace_;
    std::weak_ptr<Platform::Label> captionAttempts_;
    std::weak_ptr<Platform::RawImage> background_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    std::weak_ptr<UIButton> buttonTestRoll_;
    std::weak_ptr<UIButton> buttonFakeFight_;
    std::weak_ptr<Platform::Label> captionTest_;

    std::optional<Net::NetGetBossSeasonInfoResult> season_;
    Platform::ObjectHandle<Platform::RenderTexture> renderTexture_;
    int32_t testDamage_ = 0;
    std::optional<Tasks::CancellationTokenSource> cancellation_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIScreenHonorHuntAbility>> abilities_;
    bool subscribed_ = false;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::UIScreenHonorHunt, "Client.Boss.UIScreenHonorHunt")
