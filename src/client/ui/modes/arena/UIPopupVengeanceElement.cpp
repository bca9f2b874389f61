/*
 * Fills one row of the revenge list and opens the confirmation popup from it. SetContent stores
 * the row and the player, shows the opponent, then picks from the battle, its revenge or both
 * which status lines appear and whether the row ends in a button, a result or a help note.
 * ShowStatus and ShowResult do the drawing for each of those cases. A later click reads the stored
 * copies, so SetContent has to run before the button can lead anywhere.
 */
#include "client/ui/modes/arena/UIPopupVengeanceElement.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/ui/modes/arena/UIPopupVengeanceConfirmation.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "platform/ui/Graphic.h"

namespace Client::Arena {

using Popups::SetText;

// ---- one battle's line

UIPopupVengeanceElementStatus::UIPopupVengeanceElementStatus() = default;
UIPopupVengeanceElementStatus::~UIPopupVengeanceElementStatus() = default;

// The plus sign is added from 1 point up, so 12 shows as "+12", 0 as "0" and -7 keeps its own
// minus. The colour follows isVictory and not the sign, so a lost battle with a change of 0 still
// gets the defeat colour on both caption and icon.
void UIPopupVengeanceElementStatus::SetContent(int32_t battleEndTimestamp, int32_t points, bool isVictory) {
    const auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    const int64_t now = clock != nullptr ? clock->Timestamp() : 0;
    SetText(captionTime_, TimeUtils::TimeToStrAgo(now - battleEndTimestamp));
    SetText(captionPoints_, Ember::Format("{0}{1}", points >= 1 ? "+" : "", points));
    const Platform::Color color = isVictory ? victoryColor_ : defeatColor_;
    if (auto caption = captionPoints_.lock()) caption->SetColor(color);
    if (auto icon = iconPoints_.lock()) icon->SetColor(color);
}

// Ties each field to the name it is serialized under, so a field can be renamed in C++ while its
// string stays as it is. The table is built once, on the first call.
const Platform::SerializedMembers<UIPopupVengeanceElementStatus>& UIPopupVengeanceElementStatus::Serialized() {
    using T = UIPopupVengeanceElementStatus;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionTime_>("_captionTime"),
                           M::Member<&T::captionPoints_>("_captionPoints"),
                           M::Member<&T::iconPoints_>("_iconPoints"),
                           M::Member<&T::victoryColor_>("_victoryColor"),
                           M::Member<&T::defeatColor_>("_defeatColor")};
    return members;
}

// ---- a row

UIPopupVengeanceElement::UIPopupVengeanceElement() = default;
UIPopupVengeanceElement::~UIPopupVengeanceElement() = default;

void UIPopupVengeanceElement::Initialize() {
    // The handler is bound through the alive check, so a click that arrives after the row is gone
    // does not reach it.
    if (auto button = buttonRevenge_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupVengeanceElement::ButtonRevengeClicked);
    }
}

// Looks at the battle alone and ignores row.Revenge, so SetContent asks it just for rows without a
// revenge. A defended battle with a token and status Available gives true; the same battle with
// RequestedClanHelp, or with an empty token, gives false.
bool UIPopupVengeanceElement::IsRevengeAvailable(const UIPopupVengeanceContent& row) {
    if (!row.Battle) return false;
    const auto& battle = *row.Battle;
    return !battle.IsAttacker && battle.MatchToken.has_value() && !battle.MatchToken->empty() &&
           (battle.RevengeStatus == Net::RevengeStatus::Available ||
            battle.RevengeStatus == Net::RevengeStatus::SelfRevenge);
}

void UIPopupVengeanceElement::SetContent(const UIPopupVengeanceContent& row, const PvpLeaderBoardItemDto& player) {
    // Kept for ButtonRevengeClicked, which runs long after the arguments of this call are gone.
    row_ = row;
    player_ = player;
    // The battle wins when both are set. Without it, Revenge is read unchecked, so a row must
    // carry at least one of the two.
    const Net::PvpArenaHistoryBattle& shown = row.Battle ? *row.Battle : *row.Revenge;
    if (auto portrait = portrait_.lock()) portrait->SetPortrait(shown.Avatar.value_or(""));
    SetText(captionName_, shown.Nickname.value_or(""));
    SetText(captionPower_, NumFormatExtensions::ToStringLeadingSpaces(shown.Power));
    SetText(captionPoints_, NumFormatExtensions::ToStringLeadingSpaces(shown.Points));
    // ShowStatus can turn a line on but never off, so all three are hidden first; otherwise a line
    // from the row's previous content would stay visible.
    NodeActivation::SetActive(statusAttack_, false);
    NodeActivation::SetActive(statusDefence_, false);
    NodeActivation::SetActive(statusRevenge_, false);
    if (row.Battle) {
        const auto& battle = *row.Battle;
        ShowStatus(battle.IsAttacker ? Mode::Attack : Mode::Defence, battle);
        // Not avenged yet: the button and the result exclude each other. An attack is never
        // available for revenge, so it shows its result at once.
        if (!row.Revenge) {
            const bool available = IsRevengeAvailable(row);
            NodeActivation::SetActive(buttonRevenge_, available);
            ShowResult(!available, battle.IsVictory, false);
            const bool helpRequested =
                !battle.IsAttacker && battle.RevengeStatus == Net::RevengeStatus::RequestedClanHelp;
            NodeActivation::SetActive(helpRequested_, helpRequested);
            // Must come after ShowResult, which has just made the result visible because a battle
            // with help requested is not available for revenge.
            if (helpRequested) NodeActivation::SetActive(result_, false);
            return;
        }
        const auto& revenge = *row.Revenge;
        ShowStatus(Mode::Revenge, revenge);
        NodeActivation::SetActive(buttonRevenge_, false);
        // One win out of the two is enough for the victory colour. Battle lost and revenge won
        // gives the revenge caption, battle won and revenge lost gives the plain victory caption,
        // and both lost gives defeat.
        ShowResult(true, battle.IsVictory || revenge.IsVictory, revenge.IsVictory);
    } else {
        // The original battle is absent, so the row shows the revenge line alone, with no button
        // and no result.
        ShowStatus(Mode::Revenge, *row.Revenge);
        NodeActivation::SetActive(buttonRevenge_, false);
        ShowResult(false, false, false);
    }
    // Reached by both cases that have a revenge; the case without one has set the note itself and
    // returned.
    NodeActivation::SetActive(helpRequested_, false);
}

// Picks the line for the mode, makes it visible and fills it from the given battle. A line that is
// not present is skipped quietly, while a mode outside the enum throws.
void UIPopupVengeanceElement::ShowStatus(Mode mode, const Net::PvpArenaHistoryBattle& battle) {
    std::weak_ptr<UIPopupVengeanceElementStatus> status;
    switch (mode) {
        case Mode::Attack:
            status = statusAttack_;
            break;
        case Mode::Defence:
            status = statusDefence_;
            break;
        case Mode::Revenge:
            status = statusRevenge_;
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("mode", std::to_string(static_cast<int32_t>(mode)),
                                                     "Specified argument was out of the range of valid values.");
    }
    if (auto view = status.lock()) {
        view->SetVisibility(true);
        view->SetContent(battle.BattleEndAt, battle.UserPointsChange, battle.IsVictory);
    }
}

// The colour and caption are set even when the result stays hidden. asRevenge matters just for a
// victory: with isVictory false the defeat caption is used whatever it says.
void UIPopupVengeanceElement::ShowResult(bool isVisible, bool isVictory, bool asRevenge) {
    NodeActivation::SetActive(result_, isVisible);
    if (auto image = imageResult_.lock()) image->SetColor(isVictory ? victoryColor_ : defeatColor_);
    const char* key = !isVictory ? CaptionDefeat : (asRevenge ? CaptionRevenge : CaptionVictory);
    SetText(captionResult_, Localization::Get(key));
}

void UIPopupVengeanceElement::ButtonRevengeClicked() {
    // A row that holds nothing but a revenge has no battle to answer, so the click does nothing.
    if (!row_.Battle) return;
    UIManager::Instance()->ActivatePopup<UIPopupVengeanceConfirmation>(
        std::make_shared<UISetupPopupVengeanceConfirmation>(player_, *row_.Battle));
}

const Platform::SerializedMembers<UIPopupVengeanceElement>& UIPopupVengeanceElement::Serialized() {
    using T = UIPopupVengeanceElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionPower_>("_captionPower"),
                           M::Member<&T::captionPoints_>("_captionPoints"),
                           M::Member<&T::buttonRevenge_>("_buttonRevenge"),
                           M::Member<&T::captionRevenge_>("_captionRevenge"),
                           M::Member<&T::reminder_>("_reminder"),
                           M::Member<&T::result_>("_result"),
                           M::Member<&T::captionResult_>("_captionResult"),
                           M::Member<&T::imageResult_>("_imageResult"),
                           M::Member<&T::helpRequested_>("_helpRequested"),
                           M::Member<&T::victoryColor_>("_victoryColor"),
                           M::Member<&T::defeatColor_>("_defeatColor"),
                           M::Member<&T::statusAttack_>("_statusAttack"),
                           M::Member<&T::statusDefence_>("_statusDefence"),
                           M::Member<&T::statusRevenge_>("_statusRevenge")};
    return members;
}

}  // namespace Client::Arena
