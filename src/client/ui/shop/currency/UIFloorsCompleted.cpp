/*
 * Displays progress through the library's floors and builds the hint behind it. RefreshContent
 * redraws the whole widget from the library service on activation and after either floor event, so
 * no progress is stored here. It shares its starting values with HintLines: the current floor f,
 * the floor count n and the entry index v from GetVisualFloor. The hint is put together only on a
 * click, when talent-currency rewards are summed floor by floor. Service pointers are kept once
 * found, and a flag keeps the bus subscriptions paired.
 */
#include "client/ui/shop/currency/UIFloorsCompleted.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {
namespace {

// The divisions of a widget with a single floor, or without a previous season, show 0.
float Ratio(int32_t value, int32_t divisor) {
    // The cast comes before the division because integers would truncate: 3 of 10 gives 0.3, not
    // 0.
    return divisor == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(divisor);
}


}  // namespace

UIFloorsCompleted::UIFloorsCompleted() = default;
UIFloorsCompleted::~UIFloorsCompleted() = default;

int32_t UIFloorsCompleted::GetVisualFloor(int32_t actualFloor, int32_t floorsCount) {
    // Turns a floor counted from 1 into an index counted from 0. With 10 floors, 1 gives 0 and 10
    // gives 9, while 0 and 11 are out of range and also give 0.
    return actualFloor >= 1 && actualFloor <= floorsCount ? actualFloor - 1 : 0;
}

std::shared_ptr<Meta::Managers::LibraryService> UIFloorsCompleted::Library() {
    // A null result is not final: the next call looks the service up again, so a refresh after the
    // service appears will find it.
    if (libraryService_ == nullptr) {
        libraryService_ = FindService<Meta::Managers::LibraryService>(ServiceLocator::Instance());
    }
    return libraryService_;
}

void UIFloorsCompleted::Initialize() {
    UIBase::Initialize();
    if (auto button = buttonHintCurrentFloor_.lock()) {
        button->OnClick.Subscribe([this] { ButtonHintCurrentFloorClicked(); });
        // Linking the popup to its button needs both of them, but the popup is hidden below even
        // when there is no button.
        if (auto popup = simplePopupCurrentFloor_.lock()) popup->SetOpenButton(button);
    }
    if (auto popup = simplePopupCurrentFloor_.lock()) popup->SetVisibility(false);
}

void UIFloorsCompleted::Activate() {
    UIBase::Activate();
    RefreshContent();
}

void UIFloorsCompleted::Subscribe() {
    // The flag makes a repeated call harmless, as a second pass would register the same handlers
    // again. Unsubscribe mirrors this list, so an event added here must be removed there too.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::BlackTower::EventLibraryFloorReached>(this, &UIFloorsCompleted::OnFloorReached);
    bus.Subscribe<Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked>(this, &UIFloorsCompleted::OnFloorUnlocked);
}

void UIFloorsCompleted::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::BlackTower::EventLibraryFloorReached>(this, &UIFloorsCompleted::OnFloorReached);
    bus.Unsubscribe<Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked>(this, &UIFloorsCompleted::OnFloorUnlocked);
}

// Both handlers ignore the event's contents and read the service again, so the widget shows the
// service's state rather than the event's.
void UIFloorsCompleted::OnFloorReached(Meta::BusEvents::BlackTower::EventLibraryFloorReached&) { RefreshContent(); }
void UIFloorsCompleted::OnFloorUnlocked(Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked&) { RefreshContent(); }

void UIFloorsCompleted::RefreshContent() {
    const auto library = Library();
    if (library == nullptr) return;
    const int32_t f = library->CurrentFloor();
    const int32_t n = library->GetFloorsCount();
    const int32_t v = GetVisualFloor(f, n);
    if (auto caption = captionFloors_.lock()) {
        // The highest number shown is n - 1. With n = 11, floor 4 gives v = 3 and reads 4/10,
        // while floor 11 gives v = 10 and is clamped from 11 to 10/10. The inner max keeps the
        // upper bound from dropping below 0, since std::clamp is undefined when its bounds are
        // reversed.
        caption->SetText(Ember::Format("{0}/{1}", std::clamp(v + 1, 0, std::max(n - 1, 0)), n - 1));
    }
    if (auto caption = captionFloorRating_.lock()) {
        const auto* entry = library->GetFloor(v);
        caption->SetText(Ember::Format(Localization::Get("caption_floor_rating_format"), entry != nullptr ? entry->Rating() : 0));
    }
    // The bar uses v, not the captioned number: with n = 11, floor 4 fills 3/10 although the
    // caption reads 4/10, and floor 11 fills it completely.
    if (auto slider = slider_.lock()) slider->SetValueWithoutNotify(Ratio(v, n - 1));
    const int32_t lastReached = library->LastReachedFloor();
    // The earlier result shows only while it is not yet beaten: a last reached floor of 6 is shown
    // at floors 4 and 6 and disappears at 7. Zero or less means there is nothing to show.
    const bool showPrevious = lastReached >= 1 && lastReached >= f;
    auto previous = sliderPrevious_.lock();
    NodeActivation::SetActive(previous != nullptr ? previous->Node() : nullptr, showPrevious);
    NodeActivation::SetActive(sceneNodeFlag_.Get(), showPrevious);
    // This bar is scaled by its own maximum, not by n: 6 of a LastMaxFloor of 12 stands at 0.5.
    // The value is set even while the bar is hidden.
    if (previous != nullptr) previous->SetValueWithoutNotify(Ratio(lastReached, library->LastMaxFloor()));
}

int32_t UIFloorsCompleted::CalculateTalentBook(const Model::Configs::ILibraryLevel* level) {
    // dynamic_cast turns a null level into null, so a missing level and one of another type both
    // end in 0 here.
    const auto* treasure = dynamic_cast<const Model::Configs::LibraryLevelTreasureConfig*>(level);
    if (treasure == nullptr) return 0;
    if (currencyAlias_ == nullptr) currencyAlias_ = FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
    const auto* talent = currencyAlias_ != nullptr ? currencyAlias_->TalentCurrency() : nullptr;
    int32_t total = 0;
    for (const auto* reward : {treasure->Reward1IdRef(), treasure->Reward2IdRef(), treasure->Reward3IdRef()}) {
        // Null rewards and other reward types fail the cast and are skipped. Currencies are
        // compared by address, so the reward must refer to the very config object the alias table
        // returns. Rewards of 5 talent, 100 of another currency and 3 talent add up to 8.
        const auto* currency = dynamic_cast<const Model::Configs::RewardCurrencyConfig*>(reward);
        if (currency != nullptr && talent != nullptr && currency->TypeRef() == talent) total += currency->Count();
    }
    return total;
}

std::vector<std::string> UIFloorsCompleted::HintLines() {
    std::vector<std::string> lines;
    const auto library = Library();
    if (library == nullptr) return lines;
    const int32_t f = library->CurrentFloor();
    const int32_t n = library->GetFloorsCount();
    const int32_t v = GetVisualFloor(f, n);
    auto [floors, last] = library->GetFloors();
    // The last floor comes separately from the others and is appended behind them, so its books
    // count and its index follows theirs.
    if (last != nullptr) floors.push_back(last);
    int32_t all = 0;
    int32_t reached = 0;
    for (size_t i = 0; i < floors.size(); ++i) {
        const int32_t books = floors[i] != nullptr ? CalculateTalentBook(floors[i]->LevelIdRef()) : 0;
        all += books;
        // A null entry adds no books but keeps its index, so the comparison with f stays aligned.
        // With books of 2, 0, 4 and 1 and f = 3, the first three entries count: 6 reached of 7 in
        // all.
        if (static_cast<int32_t>(i) < f) reached += books;
    }
    const auto* entry = library->GetFloor(v);
    const int32_t rating = entry != nullptr ? entry->Rating() : 0;
    // Must stay the same expression as in RefreshContent, or the hint and the caption would name
    // different floors.
    const int32_t shown = std::clamp(v + 1, 0, std::max(n - 1, 0));
    const int32_t lastReached = library->LastReachedFloor();
    lines.push_back(Ember::Format(Localization::Get("description_library_popup_current_floor_01_format"), reached, all));
    if (lastReached >= 1) {
        const int32_t lastMax = library->LastMaxFloor();
        // The line exists only with an earlier result, so the hint has two or three lines. With
        // lastMax = 12, a last reached floor of 5 prints 6, while 12 itself prints 11.
        lines.push_back(Ember::Format(Localization::Get("description_library_popup_current_floor_02_format"),
                                      lastReached == lastMax ? lastMax - 1 : lastReached + 1));
    }
    lines.push_back(Ember::Format(Localization::Get("description_library_popup_current_floor_03_format"), shown, rating));
    return lines;
}

void UIFloorsCompleted::ButtonHintCurrentFloorClicked() {
    auto popup = simplePopupCurrentFloor_.lock();
    if (popup == nullptr) return;
    // The lines are rebuilt on each click and set before the popup is shown, so it does not open
    // with the previous click's numbers.
    popup->SetContent(HintLines());
    popup->SetVisibility(true);
}

const Platform::SerializedMembers<UIFloorsCompleted>& UIFloorsCompleted::Serialized() {
    using M = Platform::SerializedMembers<UIFloorsCompleted>;
    // Built on the first call and then shared. The strings are the names used for the layout, so
    // renaming a C++ field does not call for a new string.
    static const M members{M::Member<&UIFloorsCompleted::captionFloors_>("_captionFloors"),
                           M::Member<&UIFloorsCompleted::captionFloorRating_>("_captionFloorRating"),
                           M::Member<&UIFloorsCompleted::slider_>("_slider"),
                           M::Member<&UIFloorsCompleted::sliderPrevious_>("_sliderPrevious"),
                           M::Member<&UIFloorsCompleted::sceneNodeFlag_>("_sceneNodeFlag"),
                           M::Member<&UIFloorsCompleted::buttonHintCurrentFloor_>("_buttonHintCurrentFloor"),
                           M::Member<&UIFloorsCompleted::simplePopupCurrentFloor_>("_simplePopupCurrentFloor")};
    return members;
}

}  // namespace Client
