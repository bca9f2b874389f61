#pragma once
// The mode's two tutorials. The first, in the first location, explains the sides and sending
// units with the game paused, lets the player play until a capture of their own leaves them two
// towers, and ends on a paused hint. The second, in the next location, walks through upgrading
// and the archer tower. Both leave the battle alone but for the paused time and the screen's
// pause and info buttons, which stay locked while a hint text is up.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "client/features/tutorial/AbstractTutorialScript.h"

namespace BrambleSiege::Gameplay::Data {
class EventBrambleSiegeTowerCaptured;
class EventBrambleSiegeTowerUpgradeStarted;
}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege::Tutorial {

class AbstractTutorialBrambleSiegeLevel : public Client::AbstractTutorialScript {
public:
    static constexpr const char* ScreenChangedMessage = "TutorialBrambleSiegeHint can't be activated due to changes in ui structure";

    ~AbstractTutorialBrambleSiegeLevel() override;

    int32_t Priority() const override { return 0; }
    bool IsAvailable() override { return true; }
    void Initialize() override {}
    void Destroy() override {}
    bool ActivationCondition() override;

    // The click flag of the battle screen's pause and info buttons; nothing without that screen.
    void SetScreenButtons(bool enabled);

    virtual const char* LocationKey() const = 0;

protected:
    using Client::AbstractTutorialScript::AbstractTutorialScript;

    void Pause();
    void Resume();
    void ShowHintText(const char* key);
    void HideHintText();
    // Any key, mouse button or touch went down in this frame.
    static bool KeyPressed();
    static bool IsBattle();
};

class TutorialBrambleSiegeHint01 final : public AbstractTutorialBrambleSiegeLevel {
public:
    enum class Phase : int32_t { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3 };
    static constexpr const char* Name = "TutorialBrambleSiegeHint01";
    static constexpr const char* Location = "bsLocation_01_01";

    TutorialBrambleSiegeHint01();
    ~TutorialBrambleSiegeHint01() override;

    const char* LocationKey() const override { return Location; }
    void Activate() override;
    void TearDown() override;
    void UpdateTutorialLogic() override;

    Phase CurrentPhase() const { return phase_; }

private:
    void ActivatePhase();
    void ClearPhase();
    void ListenToCaptures(bool listen);
    void OnTowerCaptured(const Gameplay::Data::EventBrambleSiegeTowerCaptured& event);

    Phase phase_ = Phase::Phase1;
    bool listening_ = false;
};

class TutorialBrambleSiegeHint02 final : public AbstractTutorialBrambleSiegeLevel {
public:
    enum class Phase : int32_t { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3 };
    static constexpr const char* Name = "TutorialBrambleSiegeHint02";
    static constexpr const char* Location = "bsLocation_01_02";

    TutorialBrambleSiegeHint02();
    ~TutorialBrambleSiegeHint02() override;

    const char* LocationKey() const override { return Location; }
    void Activate() override;
    void TearDown() override;
    void UpdateTutorialLogic() override;

    Phase CurrentPhase() const { return phase_; }

private:
    void ActivatePhase();
    void ClearPhase();
    void Listen(bool listen);
    void OnUpgradeStarted(const Gameplay::Data::EventBrambleSiegeTowerUpgradeStarted& event);
    void OnTowerCaptured(const Gameplay::Data::EventBrambleSiegeTowerCaptured& event);

    Phase phase_ = Phase::Phase1;
    bool listening_ = false;
};

// The mode's part of the tutorial: its scripts join the scheduler's list and the hint manager's
// type is known to templates. Once per process is enough; the mode's registration calls it.
void RegisterBrambleSiegeTutorial();

}  // namespace BrambleSiege::Tutorial

EMBER_TYPE_NAME(BrambleSiege::Tutorial::TutorialBrambleSiegeHint01, "BrambleSiege.Tutorial.TutorialBrambleSiegeHint01")
EMBER_TYPE_NAME(BrambleSiege::Tutorial::TutorialBrambleSiegeHint02, "BrambleSiege.Tutorial.TutorialBrambleSiegeHint02")
