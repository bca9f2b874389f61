#pragma once
// One row of the revenge list: the opponent, one status line per battle, and either the
// revenge button, the result or the note that the clan was asked for help.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIArmyInfoViewPortrait;
class UIButton;

namespace Arena {

// A battle and the battle that avenged it; at least one is set.
struct UIPopupVengeanceContent {
    std::optional<Net::PvpArenaHistoryBattle> Battle;
    std::optional<Net::PvpArenaHistoryBattle> Revenge;
};

class UIPopupVengeanceElementStatus final : public UIBase {
public:
    UIPopupVengeanceElementStatus();
    ~UIPopupVengeanceElementStatus() override;

    void SetContent(int32_t battleEndTimestamp, int32_t points, bool isVictory);

    static const Platform::SerializedMembers<UIPopupVengeanceElementStatus>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionTime_;
    std::weak_ptr<Platform::Label> captionPoints_;
    std::weak_ptr<Platform::Image> iconPoints_;
    Platform::Color victoryColor_{0.0f, 1.0f, 0.0f, 1.0f};
    Platform::Color defeatColor_{1.0f, 0.0f, 0.0f, 1.0f};
};

class UIPopupVengeanceElement final : public UIBase {
public:
    enum class Mode : int32_t { Attack = 0, Defence = 1, Revenge = 2 };

    static constexpr const char* CaptionDefeat = "ResultWindow_Title_Defeat_Name";
    static constexpr const char* CaptionVictory = "ResultWindow_Title_Victory_Name";
    static constexpr const char* CaptionRevenge = "caption_revenge_performed";

    UIPopupVengeanceElement();
    ~UIPopupVengeanceElement() override;

    void SetContent(const UIPopupVengeanceContent& row, const PvpLeaderBoardItemDto& player);
    void ButtonRevengeClicked();
    const UIPopupVengeanceContent& Row() const { return row_; }

    // The battle exists, the player defended it, it still has a match token, and neither the
    // player nor the clan has taken it on.
    static bool IsRevengeAvailable(const UIPopupVengeanceContent& row);

    static const Platform::SerializedMembers<UIPopupVengeanceElement>& Serialized();

protected:
    void Initialize() override;

private:
    void ShowStatus(Mode mode, const Net::PvpArenaHistoryBattle& battle);
    void ShowResult(bool isVisible, bool isVictory, bool asRevenge);

    PvpLeaderBoardItemDto player_;
    UIPopupVengeanceContent row_;

    std::weak_ptr<UIArmyInfoViewPortrait> portrait_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionPower_;
    std::weak_ptr<Platform::Label> captionPoints_;
    std::weak_ptr<UIButton> buttonRevenge_;
    std::weak_ptr<Platform::Label> captionRevenge_;
    Platform::NodeHandle reminder_;
    Platform::NodeHandle result_;
    std::weak_ptr<Platform::Label> captionResult_;
    std::weak_ptr<Platform::Image> imageResult_;
    Platform::NodeHandle helpRequested_;
    Platform::Color victoryColor_{0.0f, 1.0f, 0.0f, 1.0f};
    Platform::Color defeatColor_{1.0f, 0.0f, 0.0f, 1.0f};
    std::weak_ptr<UIPopupVengeanceElementStatus> statusAttack_;
    std::weak_ptr<UIPopupVengeanceElementStatus> statusDefence_;
    std::weak_ptr<UIPopupVengeanceElementStatus> statusRevenge_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UIPopupVengeanceElementStatus, "Client.Arena.UIPopupVengeanceElementStatus")
EMBER_TYPE_NAME(Client::Arena::UIPopupVengeanceElement, "Client.Arena.UIPopupVengeanceElement")
