/*
 * Holds three independent views. Two of them poll in Update: the timer rewrites its label until
 * the end has passed and then disarms itself, and the roulette draws another avatar once its
 * deadline is reached. The third changes its grid only when Override is called. The views refer to
 * their targets weakly, so they don't keep them alive.
 */
#include "client/ui/framework/UICountdowns.h"

#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/format/TimeSpanFormat.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"
#include "config/economy/AvatarSetConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "platform/EngineRandom.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& RouletteLog() {
    static const auto logger = LogManager::GetLogger("Client.UIDummyAvatarsRoulette");
    return logger;
}

}  // namespace

UITimer::UITimer() : UIBase(Platform::ComponentUpdates::Update) {}
UITimer::~UITimer() = default;

void UITimer::SetParts(const std::shared_ptr<Platform::Label>& text, std::string format) {
    text_ = text;
    format_ = std::move(format);
}

// Shows the label again, since an earlier countdown may have hidden it. The text is not written
// here; it changes at the next Refresh, which also hides the label if the end is already past.
void UITimer::SetEndTime(DateTime end) {
    end_ = end;
    NodeActivation::SetActive(text_, true);
}

void UITimer::Update() {
    // The test of end_ has to stay in front, because Refresh dereferences it unchecked.
    if (end_ && FrameCountHelper::IsFrame30()) Refresh();
}

void UITimer::Refresh() {
    const DateTime now = TimeUtils::Now();
    // Strictly less, so a clock exactly at the end still shows zero time left and the label goes
    // only after that.
    if (*end_ < now) {
        NodeActivation::SetActive(text_, false);
        // Dropping the end stops further refreshes until SetEndTime is called again, and End()
        // then reports no value.
        end_.reset();
        return;
    }
    const TimeSpan left = *end_ - now;
    // An empty format selects the constant layout; any other is passed on to the formatter.
    if (auto label = text_.lock())
        label->SetText(format_.empty() ? UTimespan::ToConstantString(left) : TimeSpanFormat::Format(left, format_));
}

const Platform::SerializedMembers<UITimer>& UITimer::Serialized() {
    using M = Platform::SerializedMembers<UITimer>;
    static const M members{M::Member<&UITimer::format_>("_format"), M::Member<&UITimer::text_>("_text")};
    return members;
}

UIDummyAvatarsRoulette::UIDummyAvatarsRoulette() : UIBase(Platform::ComponentUpdates::Update) {}
UIDummyAvatarsRoulette::~UIDummyAvatarsRoulette() = default;

void UIDummyAvatarsRoulette::ResetTimer() {
    // Counted from the present and not from the old deadline, so a stall causes one switch instead
    // of a burst: with an interval of 0.3 and a deadline of 10.3, a frame at 10.45 sets the next
    // one to 10.75.
    ts_ = static_cast<double>(Platform::Time::RealtimeSinceStartup()) + switchInterval_;
}

void UIDummyAvatarsRoulette::Activate() {
    // The first avatar appears at once, and the next follows a full interval later.
    ResetTimer();
    ShowRandom();
}

void UIDummyAvatarsRoulette::Update() {
    if (static_cast<double>(Platform::Time::RealtimeSinceStartup()) < ts_) return;
    ResetTimer();
    ShowRandom();
}

void UIDummyAvatarsRoulette::ShowRandom() {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* set = configs->PvpConstants() != nullptr ? configs->PvpConstants()->QuickMatchAvatarSetIdRef() : nullptr;
    if (set == nullptr || set->AvatarsList().empty()) {
        // Nothing to draw from: keep what is shown.
        if (!loggedEmpty_) {
            // Nothing clears this flag, so an instance warns once at most, although the draw is
            // retried every interval.
            loggedEmpty_ = true;
            RouletteLog()->Warning("The quick-match avatar set is empty");
        }
        return;
    }
    const auto& avatars = set->AvatarsList();
    // The upper bound must be exclusive, as the result indexes the list directly: three avatars
    // give 0 to 2. Draws are independent, so the same avatar may come up twice in a row.
    const auto index = Platform::EngineRandom::Range(0, static_cast<int32_t>(avatars.size()));
    const auto* avatar = avatars[static_cast<size_t>(index)];
    if (auto target = target_.lock()) target->SetSprite(IResourceSprites::Current()->GetSprite(avatar->ResourceIdRef()));
}

const Platform::SerializedMembers<UIDummyAvatarsRoulette>& UIDummyAvatarsRoulette::Serialized() {
    using M = Platform::SerializedMembers<UIDummyAvatarsRoulette>;
    static const M members{M::Member<&UIDummyAvatarsRoulette::target_>("_target"),
                           M::Member<&UIDummyAvatarsRoulette::switchInterval_>("_switchInterval")};
    return members;
}

UILeagueItem::UILeagueItem() = default;
UILeagueItem::~UILeagueItem() = default;

void UILeagueItem::SetParts(const std::shared_ptr<Platform::RectTransform>& gridTransform,
                            const std::shared_ptr<Platform::GridLayoutGroup>& gridLayoutGroup) {
    gridTransform_ = gridTransform;
    gridLayoutGroup_ = gridLayoutGroup;
}

// A position or cell size of practically zero means "keep the present one". The limit applies to
// the squared length, so 1e-10 stands for a length of 0.00001, and (0, 0) is ignored while (0, 5)
// is applied. The position is set even if showDigits then hides the grid.
void UILeagueItem::Override(Platform::Vector2 newGridPosition, Platform::Vector2 newGridCellSize, bool showDigits) {
    auto grid = gridTransform_.lock();
    if (grid && newGridPosition.SqrMagnitude() >= 1e-10f) grid->SetAnchoredPosition(newGridPosition);
    NodeActivation::SetActive(gridTransform_, showDigits);
    if (auto layout = gridLayoutGroup_.lock(); layout && newGridCellSize.SqrMagnitude() >= 1e-10f)
        layout->SetCellSize(newGridCellSize);
}

const Platform::SerializedMembers<UILeagueItem>& UILeagueItem::Serialized() {
    using M = Platform::SerializedMembers<UILeagueItem>;
    static const M members{M::Member<&UILeagueItem::gridTransform_>("_gridTransform"),
                           M::Member<&UILeagueItem::gridLayoutGroup_>("_gridLayoutGroup")};
    return members;
}

}  // namespace Client
