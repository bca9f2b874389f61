/*
 * Declares a setup object with the two opponents and the roulette switch, and the window that
 * takes it through SetContent. Scene parts are held as weak pointers, so code here has to lock one
 * before use and cope with its being gone. Sprites and clips are shared pointers and stay alive as
 * long as the window holds them. The closing sequence and the two fades each have their own
 * handle, so one can be running, stopped or queried apart from the others.
 */
#pragma once
// The window that covers the lobby while an arena battle is set up: the player's portrait and
// power, and either the chosen opponent at once or a roll of avatars until the prepared
// opponent is known, then a cross-fade to it; a cancel button and a timed closing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class AvatarConfig;
}
namespace Platform {
class CanvasGroup;
class Clip;
class ClipPlayer;
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class UIButton;
class UIEffectLoadingAnimation;
class UISlotMachine;

namespace Arena {

class UIAvatarCommon;

// Carries both records by value, so the caller's own objects may go away once the setup is built.
// A default-built setup has the roulette off.
class UISetupWindowArenaLoading final : public AbstractUISetup {
public:
    UISetupWindowArenaLoading();
    UISetupWindowArenaLoading(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                              bool showRoulette);
    ~UISetupWindowArenaLoading() override;
    std::string_view TypeName() const override { return "UISetupWindowArenaLoading"; }

    PvpLeaderBoardItemDto Player;
    Net::NetGetOpponentsResult::Opponent Opponent;
    bool ShowRoulette = false;
};

class UIWindowArenaLoading final : public UIWindowBase<UISetupWindowArenaLoading> {
public:
    UIWindowArenaLoading();
    ~UIWindowArenaLoading() override;

    bool IsCameraEnabled() const override { return true; }
    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;

    // Takes the same three values as the private SetEnemyContent, but is the public way to change
    // the opponent while the window is open.
    void SetEnemyContentAnimated(const std::string& avatarId, const std::string& name, int32_t power);
    // Waits, plays the closing, waits again, then closes; a running closing starts over.
    void Close() override;
    void CloseWithoutDelay();
    void CloseImmediately();
    void Cancel();
    void HandleBack() override;

    // The roll's entries: the quick-match set repeated whole until it holds enough.
    std::vector<const Model::Configs::AvatarConfig*> GetAvatarList() const;
    // Hands out the window's stored list by reference, whereas GetAvatarList builds a new vector
    // on each call. Don't keep the reference beyond the window's life.
    const std::vector<const Model::Configs::AvatarConfig*>& RouletteAvatars() const { return avatarConfigs_; }
    // Follows the closing sequence's handle alone, so there is no separate flag to keep in step
    // when a closing is started over or ends.
    bool IsClosing() const { return closing_.IsActive(); }
    // Only stores the length in seconds; the fade handles are not touched here.
    void SetCrossFadeTime(float seconds) { crossFadeTime_ = seconds; }

    static const Platform::SerializedMembers<UIWindowArenaLoading>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Update() override;
    bool SetContent(UISetupWindowArenaLoading& setup) override;

private:
    void SubscribeCancel();
    void SetRouletteContent();
    void PlayOpeningAnimation();
    void PlayClosingAnimation();
    void SetEnemyContent(const std::string& avatarId, const std::string& name, int32_t power);
    void OnElementSwitched(int32_t index, int32_t dataIndex);
    void StartClosing(bool withWait);
    void PlayClip(const std::shared_ptr<const Platform::Clip>& clip);

    std::vector<std::shared_ptr<const Platform::Sprite>> sprites_;
    // Borrowed pointers to configs, never freed here, so the config tables have to outlive the
    // window's use of them. The same avatar may appear several times, since the set is repeated.
    std::vector<const Model::Configs::AvatarConfig*> avatarConfigs_;
    Platform::SequenceHandle closing_;
    Platform::TweenHandle fadeIn_;
    Platform::TweenHandle fadeOut_;
    uint64_t cancelToken_ = 0;

    // A set repeated whole can overshoot a minimum: 3 avatars against a minimum of 8 end up as 9
    // entries, not 8.
    int32_t minElementsForRoulette_ = 8;
    float slotMachineSpeed_ = 100.0f;
    float crossFadeTime_ = 0.5f;
    float waitPause_ = 1.0f;
    float closePause_ = 2.0f;

    std::weak_ptr<UIAvatarCommon> playerAvatar_;
    std::weak_ptr<Platform::Label> playerPower_;
    std::weak_ptr<UIAvatarCommon> enemyAvatar_;
    std::weak_ptr<Platform::CanvasGroup> enemyAvatarGroup_;
    Platform::NodeHandle enemyPowerNode_;
    std::weak_ptr<Platform::Label> enemyPower_;
    Platform::NodeHandle enemyRouletteCaption_;
    std::weak_ptr<Platform::Label> enemyName_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    std::weak_ptr<UISlotMachine> slotMachine_;
    std::weak_ptr<Platform::CanvasGroup> slotMachineGroup_;
    std::vector<std::weak_ptr<Platform::Image>> cardImages_;
    std::vector<std::weak_ptr<UIAvatarCommon>> cardAvatars_;
    std::weak_ptr<Platform::ClipPlayer> animation_;
    // The clips are owned jointly while the player that runs them is only watched, so a clip can
    // still be set when animation_ no longer locks.
    std::shared_ptr<const Platform::Clip> showClip_;
    std::shared_ptr<const Platform::Clip> hideClip_;
    std::weak_ptr<UIButton> buttonCancel_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UISetupWindowArenaLoading, "Client.Arena.UISetupWindowArenaLoading")
EMBER_TYPE_NAME(Client::Arena::UIWindowArenaLoading, "Client.Arena.UIWindowArenaLoading")
