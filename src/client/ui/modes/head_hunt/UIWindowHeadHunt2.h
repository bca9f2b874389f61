/*
 * Declares one card type that serves both difficulties, a setup type, and the window that shows
 * two such cards. What tells the cards apart is the mode each one holds, next to its own service
 * pointers and click callback, so the window needs just a reference to each. Scene parts are held
 * as weak pointers or node handles: the scene owns them, and any use has to cope with a part that
 * is gone. The type names at the end tie the classes to registered strings.
 */
#pragma once
// Head hunt: the normal and the hard difficulty side by side, each a card with its level set's
// look, the level reached, the next battle's rewards, the time to the set's reset and a battle
// button, above the mode's experience reward track.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MissionsDifficultyMode.h"

namespace Meta::Managers::Missions2 {
// Forward declarations are enough here because the header just points or refers to these types; a
// source file that uses their members has to include the full definitions.
class EventMissionsManagerReset;
class MissionsManager2;
}  // namespace Meta::Managers::Missions2
namespace Platform {
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIButton;
class UIButtonStyleSwitcher;
class UIDescriptionInfo;

namespace HeadHunt {

class MissionsManager2Client;

class UIHeadHuntDifficulty2 final : public UIBase {
public:
    UIHeadHuntDifficulty2();
    ~UIHeadHuntDifficulty2() override;

    void SetContent(Meta::Modes::MissionsDifficultyMode mode);
    void RefreshContent();
    // Keeps one callback, so a second call replaces the first. An empty function is accepted too,
    // and calling an empty std::function throws, so it has to be tested before use.
    void SetClickCallback(std::function<void()> callback) { clickCallback_ = std::move(callback); }
    Meta::Modes::MissionsDifficultyMode Mode() const { return mode_; }
    // A raw pointer without ownership: the card itself holds the source weakly, so use the result
    // at once instead of storing it.
    IDelayedRewardEmitSource* DelayedRewardEmitSource() const;

    void ButtonBattleClicked();
    void ButtonInfoClicked();
    static const Platform::SerializedMembers<UIHeadHuntDifficulty2>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void ShowAvailable();
    void ShowNotAvailable();
    bool IsTimerRunning() const;
    // Takes the label as a parameter because the available and the not available state each have a
    // timer label of their own.
    void RefreshTimerText(const std::weak_ptr<Platform::Label>& label);
    void OnMissionsReset(const Meta::Managers::Missions2::EventMissionsManagerReset& event);

    Meta::Modes::MissionsDifficultyMode mode_ = Meta::Modes::MissionsDifficultyMode::Normal;
    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missions_;
    std::shared_ptr<MissionsManager2Client> client_;
    std::function<void()> clickCallback_;
    bool available_ = false;
    bool subscribed_ = false;

    // The two states are separate nodes with their own title and timer, so a text shown in both
    // has to be written to both labels.
    Platform::NodeHandle objectAvailable_;
    Platform::NodeHandle objectNotAvailable_;
    std::weak_ptr<Platform::Label> captionLevels_;
    std::weak_ptr<UIDescriptionInfo> descriptionInfo_;
    std::weak_ptr<Platform::Image> imageBackground_;
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Platform::Label> captionTitleNotAvailable_;
    Platform::NodeHandle objectRibbon_;
    std::weak_ptr<Platform::Label> captionRibbon_;
    std::weak_ptr<Platform::Image> imageRibbon_;
    Platform::NodeHandle objectTimer_;
    std::weak_ptr<Platform::Label> captionTimer_;
    Platform::NodeHandle objectTimerNotAvailable_;
    std::weak_ptr<Platform::Label> captionTimerNotAvailable_;
    std::weak_ptr<UIButton> buttonBattle_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonBattleStyle_;
    std::weak_ptr<UIButton> buttonInfo_;
    Platform::NodeHandle objectRewardSoft_;
    std::weak_ptr<Platform::Label> captionRewardSoft_;
    Platform::NodeHandle objectRewardHard_;
    std::weak_ptr<Platform::Label> captionRewardHard_;
    std::weak_ptr<UIDelayedRewardEmitSource> delayedRewardEmitSource_;
};

class UISetupWindowHeadHunt2 final : public AbstractUISetup {
public:
    UISetupWindowHeadHunt2();
    ~UISetupWindowHeadHunt2() override;
    // The short name, without the "Client." prefix used in the type name registration below; the
    // strings are independent, so a rename has to change both.
    std::string_view TypeName() const override { return "UISetupWindowHeadHunt2"; }
};

class UIWindowHeadHunt2 final : public UIWindowBase<UISetupWindowHeadHunt2> {
public:
    UIWindowHeadHunt2();
    ~UIWindowHeadHunt2() override;

    // Null when the card is unassigned or destroyed, so check it; the returned pointer keeps the
    // card alive while held.
    std::shared_ptr<UIHeadHuntDifficulty2> NormalCard() const { return normalCard_.lock(); }
    std::shared_ptr<UIHeadHuntDifficulty2> HardCard() const { return hardCard_.lock(); }
    static const Platform::SerializedMembers<UIWindowHeadHunt2>& Serialized();

protected:
    void Initialize() override;
    void Start() override;
    bool SetContent(UISetupWindowHeadHunt2& setup) override;

private:
    // Two ends of frame around a layout rebuild, so the cards have their places before the
    // pending rewards fly out of them.
    Tasks::Task<void> PlayPendingRewards(std::weak_ptr<Platform::Component> self);

    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missions_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<Platform::RectTransform> layoutRoot_;
    std::weak_ptr<UIHeadHuntDifficulty2> normalCard_;
    std::weak_ptr<UIHeadHuntDifficulty2> hardCard_;
    std::weak_ptr<UIBase> rewardsLine_;
};

// The window's and its cards' types; once per process is enough.
void RegisterHeadHuntTypes();

}  // namespace HeadHunt
}  // namespace Client

// The registered strings leave out the HeadHunt namespace: Client::HeadHunt::UIWindowHeadHunt2 is
// known as "Client.UIWindowHeadHunt2". The macros stand at global scope and so need fully
// qualified class names.
EMBER_TYPE_NAME(Client::HeadHunt::UIHeadHuntDifficulty2, "Client.UIHeadHuntDifficulty2")
EMBER_TYPE_NAME(Client::HeadHunt::UISetupWindowHeadHunt2, "Client.UISetupWindowHeadHunt2")
EMBER_TYPE_NAME(Client::HeadHunt::UIWindowHeadHunt2, "Client.UIWindowHeadHunt2")
