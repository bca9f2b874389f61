/*
 * Declares a window driven by two nested states: an outer mode that tells the announcement from
 * the content, and an inner one that tells loading, content and error apart within it. The widgets
 * are reached through weak pointers and node handles, so holding them here does not keep them
 * alive, while the provider, the exception handler and the header copy belong to the window. The
 * framework drives it through the overridden hooks, and the board is fetched by a task that takes
 * a cancellation token.
 */
#pragma once
// The window of one timed race: the countdown of the announcement, then the entrance chest,
// then the board of the player's group or the global one with the player's row pinned beside
// it, the reward track, the countdown to the race's end and the rules and redirects buttons.
// It closes itself once the race is over.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/races/UISetupWindowRace.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/UniqueTaskProcessor.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
class Texture2D;
}  // namespace Platform
namespace Client::Net {
struct NetRacePointsIncrementResponse;
}
namespace Client::Races {
class RaceExperienceLineProvider;
}

namespace Client {
class StandardExceptionHandler;
class UICloudTimer;
class UIEffectLoadingAnimation;
class UIEffectToggleGroup;
}  // namespace Client

namespace Client::Race {

class UIRaceLeaderboard;
class UIWindowRaceUserElement;

class UIWindowRace final : public UIWindowBase<Races::UISetupWindowRace> {
public:
    enum class Mode : int32_t { Announce = 0, Content = 1 };
    enum class ModeContent : int32_t { Loading = 0, Content = 1, Error = 2 };

    // Counted in frames, so the time it spans follows the frame rate: half a second at 60 frames
    // per second, a full second at 30.
    static constexpr int32_t ExpiryCheckFrames = 30;

    UIWindowRace();
    // Defined out of line because the members held by unique_ptr are only forward-declared here,
    // and deleting them needs their complete types.
    ~UIWindowRace() override;

    const CurrencyVisibilitySet* CurrencyVisibilityEntries() override;

    void ButtonLocalClicked();
    void ButtonGlobalClicked();
    void ButtonClaimChestClicked();
    void ButtonRetryClicked();
    void ButtonInfoClicked();
    void ButtonGoClicked();

    bool IsGlobal() const { return isGlobal_; }
    Mode CurrentMode() const { return mode_; }
    ModeContent CurrentContentMode() const { return modeContent_; }
    // Returns a reference to the member itself, which changes when the window replaces or drops
    // the texture; a caller that needs it longer must copy the shared_ptr.
    const std::shared_ptr<Platform::Texture2D>& HeaderTexture() const { return headerTexture_; }

    static const Platform::SerializedMembers<UIWindowRace>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(Races::UISetupWindowRace& setup) override;
    void Update() override;

private:
    void SetHeader();
    void RefreshContent();
    void SetAnnounceMode();
    void LoadLeaderboard();
    // The token comes by value, so the task has its own and does not rely on the caller's still
    // existing.
    Tasks::Task<void> LoadStep(Tasks::CancellationToken cancellation);
    void ShowLoadFailure(const std::exception_ptr& failure);
    void SetMode(Mode mode);
    void SetContentMode(ModeContent mode);
    void SetErrorMode(const std::string& description, const std::vector<std::string>& codes);
    void OnPointsIncrement(const Net::NetRacePointsIncrementResponse& response);
    void CheckExpiry();

    // Layout.
    std::weak_ptr<UIButton> buttonClose2_;
    // Weak pointers in this block expire when their widget is destroyed, so each must be locked
    // and tested at the point of use.
    std::weak_ptr<Platform::Image> headerImage_;
    // Const, so the source cannot be altered through this pointer; the copy that is blurred lives
    // apart in headerTexture_.
    std::shared_ptr<const Platform::Texture2D> headerSource_;
    std::weak_ptr<Platform::Label> captionHeader_;
    std::weak_ptr<UICloudTimer> timerEnd_;
    std::weak_ptr<UICloudTimer> timerAnnounce_;
    std::weak_ptr<UIBase> rewardsLine_;
    std::weak_ptr<UIRaceLeaderboard> leaderboard_;
    std::weak_ptr<UIWindowRaceUserElement> playerElement_;
    Platform::NodeHandle contentNode_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle leaderboardNode_;
    Platform::NodeHandle errorNode_;
    std::weak_ptr<Platform::Label> captionError_;
    std::weak_ptr<Platform::Label> captionErrorCodes_;
    std::weak_ptr<UIButton> buttonRetry_;
    std::weak_ptr<UIButton> buttonLocal_;
    std::weak_ptr<UIButton> buttonGlobal_;
    std::weak_ptr<UIEffectToggleGroup> toggleGroup_;
    Platform::NodeHandle announceNode_;
    Platform::NodeHandle comingSoonNode_;
    Platform::NodeHandle claimChestNode_;
    std::weak_ptr<UIButton> buttonClaimChest_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UIButton> buttonGo_;

    // Run time.
    std::string raceServerId_;
    int32_t groupIndex_ = 0;
    bool isGlobal_ = false;
    Mode mode_ = Mode::Announce;
    ModeContent modeContent_ = ModeContent::Loading;
    std::unique_ptr<Races::RaceExperienceLineProvider> experienceLineProvider_;
    std::unique_ptr<StandardExceptionHandler> exceptionHandler_;
    // The window owns the blurred copy until it hides.
    std::shared_ptr<Platform::Texture2D> headerTexture_;
    std::string captionErrorCode_;
    // Declared after the provider, the exception handler and the header texture, so it is
    // destroyed before them, as members go in reverse order. Moving it above them would turn that
    // round.
    UniqueTaskProcessor loads_;
    uint64_t announceExpiredToken_ = 0;
    bool announceHandlerSet_ = false;
    bool subscribed_ = false;
};

void RegisterRaceTypes();

}  // namespace Client::Race

EMBER_TYPE_NAME(Client::Race::UIWindowRace, "Client.Race.UIWindowRace")
