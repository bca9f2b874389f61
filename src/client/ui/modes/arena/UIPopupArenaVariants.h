/*
 * Declares the three parts of the opponent choice and the data that passes between them. The setup
 * carries the player's row and the battle limit into the popup, which derives the battle number
 * and the extra flag from the limit. The popup then passes both, with the player and one opponent,
 * to each row it fills. Widgets are held as weak pointers, so they are locked and tested before
 * use.
 */
#pragma once
// The arena's opponent choice: five opponents at a time from the cached list, each with a
// fight button, the tries left and the time to the next refresh of the limit, and a refresh
// button that pages on through the list.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class SimpleGradient;
class UIButton;
class UICloudTimer;
class UIEffectLoadingAnimation;

namespace Arena {

// One opponent's row. It holds a full battle request of its own, so its button works without a
// link back to the popup.
class UIPopupArenaVariantsElement final : public UIBase {
public:
    UIPopupArenaVariantsElement();
    ~UIPopupArenaVariantsElement() override;

    // May be called again for each page; it replaces the stored battle data together with the
    // captions, so what is shown and what is fought stay the same.
    void SetContent(const PvpLeaderBoardItemDto& player, const Net::NetGetOpponentsResult::Opponent& opponent,
                    int32_t battleNumber, bool isExtraBattle);
    void ButtonFightClicked();
    const Net::NetGetOpponentsResult::Opponent& Opponent() const { return opponent_; }

    static const Platform::SerializedMembers<UIPopupArenaVariantsElement>& Serialized();

protected:
    void Initialize() override;

private:
    PvpLeaderBoardItemDto player_;
    Net::NetGetOpponentsResult::Opponent opponent_;
    // Counted from one by the popup; the zero here only stands until the first SetContent.
    int32_t battleNumber_ = 0;
    bool isExtraBattle_ = false;

    // Weak, so the row does not keep its widgets alive; a caption or image that is missing or
    // destroyed is skipped while the others are still filled.
    std::weak_ptr<Platform::Image> imagePortrait_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionPower_;
    std::weak_ptr<Platform::Label> captionPoints_;
    std::weak_ptr<Platform::Image> imageBackground_;
    std::weak_ptr<SimpleGradient> shadowGradient_;
    std::weak_ptr<UIButton> buttonFight_;
};

// Holds its data by value, so the popup does not depend on the objects the caller built it from.
class UISetupPopupArenaVariants final : public AbstractUISetup {
public:
    UISetupPopupArenaVariants();
    UISetupPopupArenaVariants(PvpLeaderBoardItemDto player, NetGetBattleLimitResult battleLimit);
    ~UISetupPopupArenaVariants() override;
    std::string_view TypeName() const override { return "UISetupPopupArenaVariants"; }

    PvpLeaderBoardItemDto Player;
    NetGetBattleLimitResult BattleLimit;
};

class UIPopupArenaVariants final : public UIPopupBase<UISetupPopupArenaVariants> {
public:
    // Both the number of opponents asked for and the step of the offset. Using one constant for
    // the two keeps pages from overlapping or leaving gaps.
    static constexpr int32_t RequestOpponentsCount = 5;

    UIPopupArenaVariants();
    ~UIPopupArenaVariants() override;

    // Shows the page of opponents from the offset; its failure is shown as a hint and closes
    // the popup.
    Tasks::Task<void> CallForOpponents(PvpLeaderBoardItemDto player, int32_t offset);
    // Asks for the next page with the player and limit of the current showing.
    void ButtonRefreshClicked();

    int32_t Offset() const { return offset_; }
    int32_t BattleNumber() const { return battleNumber_; }
    bool IsExtraBattle() const { return isExtraBattle_; }
    const std::vector<std::weak_ptr<UIPopupArenaVariantsElement>>& Elements() const { return elements_; }

    static const Platform::SerializedMembers<UIPopupArenaVariants>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    bool SetContent(UISetupPopupArenaVariants& setup) override;

private:
    void ShowLoading(bool loading);

    // Position in the opponent list where the current page starts: 0 on opening, then a multiple
    // of RequestOpponentsCount.
    int32_t offset_ = 0;
    PvpLeaderBoardItemDto player_;
    // Taken from the limit once per SetContent and shared by all rows of every page until the
    // popup is filled again.
    int32_t battleNumber_ = 0;
    bool isExtraBattle_ = false;
    // Localized in Activate and used in SetContent.
    std::string captionRefreshIn_;
    std::string captionAttemptsCount_;

    // The number of bound rows decides how many opponents can be shown; it is not tied to
    // RequestOpponentsCount by the code.
    std::vector<std::weak_ptr<UIPopupArenaVariantsElement>> elements_;
    std::weak_ptr<Platform::Label> captionTries_;
    std::weak_ptr<UICloudTimer> timerRefresh_;
    std::weak_ptr<UIButton> buttonRefresh_;
    // Shown in turn with content_ by ShowLoading.
    Platform::NodeHandle loading_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
    Platform::NodeHandle content_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UIPopupArenaVariantsElement, "Client.Arena.UIPopupArenaVariantsElement")
EMBER_TYPE_NAME(Client::Arena::UISetupPopupArenaVariants, "Client.Arena.UISetupPopupArenaVariants")
EMBER_TYPE_NAME(Client::Arena::UIPopupArenaVariants, "Client.Arena.UIPopupArenaVariants")
