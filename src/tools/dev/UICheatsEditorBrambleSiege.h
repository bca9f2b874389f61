#pragma once
// The tower-capture panel. Its game page acts on the running battle (win, lose, pause, tower
// levels and garrisons, for a side or one tower by id); its progress page forces the collected
// stars of every chapter in memory and completes the unfinished locations of a chapter through
// a developer command.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/IBrambleSiegeDevAccess.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class UIButton;
}
namespace Meta::Managers {
class BrambleSiegeService;
}
namespace Platform {
class Dropdown;
class InputField;
class Label;
class Slider;
class Toggle;
}  // namespace Platform

namespace DevTools {

enum class UICheatsEditorBrambleSiegePage : int32_t { Game = 0, Progress = 1 };

class UICheatsEditorBrambleSiege final : public Client::UIBase {
public:
    using Faction = Client::IBrambleSiegeDevAccess::Side;
    static constexpr const char* CompletedHint = "Success! Please reopen bramble siege window!";

    UICheatsEditorBrambleSiege();
    ~UICheatsEditorBrambleSiege() override;

    void SwitchPage(UICheatsEditorBrambleSiegePage page);
    void ButtonMakeWinClicked();
    void ButtonMakeLooseClicked();
    void ButtonPauseClicked();
    void UpdateCaptionSliderLevel(float value);
    void ButtonSetAllFactionLevel(Faction faction);
    void ButtonSetLevelToId();
    void SetLevel(const Client::IBrambleSiegeDevAccess::TowerState& tower, int32_t level);
    void ButtonSetAllFactionUnits(Faction faction);
    void ButtonUnitsToId();
    void SetUnitsCount(const Client::IBrambleSiegeDevAccess::TowerState& tower, int32_t count);
    void ToggleStars(bool isOn);
    void ButtonWinChapterClicked();

    bool IsPause() const { return isPause_; }

    static const Platform::SerializedMembers<UICheatsEditorBrambleSiege>& Serialized();

protected:
    void Initialize() override;
    // The chapters again when the game data came after the panel was made.
    void Activate() override;

private:
    void FillChapters();
    void InitializePages();
    void InitializeGame();
    void InitializeProgress();
    // The slider's value truncated toward zero.
    int32_t SliderLevel() const;
    // Runs a battle action; without a battle it fails here, logged, and changes nothing.
    template <class F>
    void OnBattle(const char* action, F&& f);

    std::weak_ptr<Client::UIButton> buttonMakeWin_;
    std::weak_ptr<Client::UIButton> buttonMakeLoose_;
    std::weak_ptr<Client::UIButton> buttonPause_;
    std::weak_ptr<Platform::Label> captionButtonPause_;
    std::weak_ptr<Platform::Slider> sliderLevel_;
    std::weak_ptr<Platform::Label> captionSliderLevel_;
    std::weak_ptr<Platform::InputField> inputFieldLevelId_;
    std::weak_ptr<Client::UIButton> buttonLevelId_;
    std::weak_ptr<Client::UIButton> buttonAlliedLevel_;
    std::weak_ptr<Client::UIButton> buttonNeutralLevel_;
    std::weak_ptr<Client::UIButton> buttonEnemyLevel_;
    std::weak_ptr<Platform::InputField> inputFieldUnits_;
    std::weak_ptr<Platform::InputField> inputFieldUnitsId_;
    std::weak_ptr<Client::UIButton> buttonUnitsId_;
    std::weak_ptr<Client::UIButton> buttonAlliedUnits_;
    std::weak_ptr<Client::UIButton> buttonNeutralUnits_;
    std::weak_ptr<Client::UIButton> buttonEnemyUnits_;
    bool isPause_ = false;
    Platform::NodeHandle pageGame_;
    Platform::NodeHandle pageProgress_;
    std::weak_ptr<Client::UIButton> buttonPageGame_;
    std::weak_ptr<Client::UIButton> buttonPageProgress_;
    std::weak_ptr<Platform::Toggle> toggleStars_;
    std::weak_ptr<Platform::InputField> inputFieldStars_;
    std::weak_ptr<Platform::Dropdown> dropdownChapterId_;
    std::weak_ptr<Client::UIButton> buttonWinChapter_;
    std::shared_ptr<Meta::Managers::BrambleSiegeService> brambleSiegeService_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorBrambleSiegePage, "DevTools.UICheatsEditorBrambleSiegePage")
EMBER_TYPE_NAME(DevTools::UICheatsEditorBrambleSiege, "DevTools.UICheatsEditorBrambleSiege")
