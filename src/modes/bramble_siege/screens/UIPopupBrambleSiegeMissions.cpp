/*
 * Shows a level's star conditions and lets the player start its battle. The popup's SetContent
 * stores the level, writes its number into the caption and hands its rows to FillMissions, which
 * joins three sources: the condition ids of the level, the condition table of the configs and the
 * stars earned according to the meta service. FillMissions is static and takes the rows from its
 * caller, so other popups can use it with rows of their own. Play publishes a start call for the
 * stored level.
 */
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "meta/modes/BrambleSiegeService.h"
#include "platform/ui/Label.h"

namespace BrambleSiege::Screens {

UISetupPopupBrambleSiegeMissions::UISetupPopupBrambleSiegeMissions() = default;
// Keeps the bare pointer without owning the level. The default constructor leaves it null, which
// the popup's SetContent rejects with an exception.
UISetupPopupBrambleSiegeMissions::UISetupPopupBrambleSiegeMissions(const Model::Configs::BsLocationConfig* location)
    : Location(location) {}
UISetupPopupBrambleSiegeMissions::~UISetupPopupBrambleSiegeMissions() = default;

UIPopupBrambleSiegeMissionsElement::UIPopupBrambleSiegeMissionsElement() = default;
UIPopupBrambleSiegeMissionsElement::~UIPopupBrambleSiegeMissionsElement() = default;

void UIPopupBrambleSiegeMissionsElement::FillMissions(
    const Model::Configs::BsLocationConfig& location,
    std::span<const std::weak_ptr<UIPopupBrambleSiegeMissionsElement>> rows, bool fadeCompleted) {
    auto& locator = Client::ServiceLocator::Instance();
    // The earned stars are zero-based positions in the level's condition list, not condition ids:
    // {0, 2} fills the first and the third row and leaves the second empty.
    const std::vector<int32_t> stars = locator.GetInstance<Meta::Managers::BrambleSiegeService>()->GetStarsAchieved(location);
    auto* table = locator.GetInstance<Model::Configs::IConfigManager>()->BsStarConditionTable();
    const auto& ids = location.StarConditions();
    // A level without a condition list counts as zero conditions, which hides all rows.
    const size_t count = ids ? ids->size() : 0;
    // Runs over the rows, not the conditions: with 3 rows and 4 conditions the fourth is neither
    // shown nor looked up.
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = rows[i].lock();
        // A level with fewer conditions than rows leaves the rest hidden.
        if (row) row->SetVisibility(i < count);
        if (i >= count) continue;
        Model::Configs::IBrambleSiegeStarCondition* condition = nullptr;
        // Looked up even when the row's widget is gone, so a wrong id in the configs is reported
        // whatever the layout holds. Rows before the failing one have already been filled by then.
        if (table == nullptr || !table->TryGetValue((*ids)[i], condition) || condition == nullptr) {
            throw Ember::Exception("No condition found");
        }
        const bool filled = std::find(stars.begin(), stars.end(), static_cast<int32_t>(i)) != stars.end();
        if (row) row->SetContent(*condition, filled, fadeCompleted);
    }
}

void UIPopupBrambleSiegeMissionsElement::SetContent(const Model::Configs::IBrambleSiegeStarCondition& condition,
                                                    bool filled, bool fadeCompleted) {
    if (auto caption = caption_.lock()) {
        caption->SetText(condition.GetDescription());
        auto color = caption->GetColor();
        // Only the alpha changes; the label keeps its own colour. The full 1.0 is written as well,
        // so a row that was faded once becomes opaque again when it is refilled for an unearned
        // star.
        color.a = filled && fadeCompleted ? FadedAlpha : 1.0f;
        caption->SetColor(color);
    }
    // Exactly one of the two stars is meant to be on, so both are set on each call instead of
    // relying on their earlier state.
    Client::NodeActivation::SetActive(starEmpty_, !filled);
    Client::NodeActivation::SetActive(starFilled_, filled);
}

const Platform::SerializedMembers<UIPopupBrambleSiegeMissionsElement>& UIPopupBrambleSiegeMissionsElement::Serialized() {
    using T = UIPopupBrambleSiegeMissionsElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::caption_>("_caption"), M::Member<&T::starEmpty_>("_starEmpty"),
                           M::Member<&T::starFilled_>("_starFilled")};
    return members;
}

UIPopupBrambleSiegeMissions::UIPopupBrambleSiegeMissions() = default;
UIPopupBrambleSiegeMissions::~UIPopupBrambleSiegeMissions() = default;

void UIPopupBrambleSiegeMissions::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonPlay_.lock()) button->OnClick.Subscribe([this] { Play(); });
}

bool UIPopupBrambleSiegeMissions::SetContent(UISetupPopupBrambleSiegeMissions& setup) {
    if (setup.Location == nullptr) throw Ember::ArgumentNullException("BsLocationConfig");
    location_ = setup.Location;
    if (auto caption = caption_.lock()) {
        // The localized text is a format pattern that receives the level's number as its argument.
        caption->SetText(Ember::Format(Client::Localization::Get("caption_bramble_siege_mission"), location_->Level()));
    }
    // No fading here: an earned condition differs from an open one only by its star, and its text
    // stays fully opaque.
    UIPopupBrambleSiegeMissionsElement::FillMissions(*location_, elements_, false);
    return true;
}

// Uses the level stored by the last SetContent, so content has to be set before the button can be
// of use.
void UIPopupBrambleSiegeMissions::Play() {
    Client::EventBrambleSiegeStartBattleCall call(location_);
    Client::ServiceBus::Instance().Publish(call);
}

const Platform::SerializedMembers<UIPopupBrambleSiegeMissions>& UIPopupBrambleSiegeMissions::Serialized() {
    using T = UIPopupBrambleSiegeMissions;
    using M = Platform::SerializedMembers<T>;
    // Lists the inherited close button and target transform beside the popup's own widgets.
    // location_ is not serialized, as it comes with the setup.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::caption_>("_caption"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::buttonPlay_>("_buttonPlay")};
    return members;
}

}  // namespace BrambleSiege::Screens
