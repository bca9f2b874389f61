/*
 * Turns horizontal drags and button clicks into single steps of the current card and lays the
 * cards out around it. Both inputs end in Swipe, which checks the range and hands over to
 * SetCurrentElement; that stores the index, starts the movement in MoveTo and raises the change
 * event. Two flags guard this path: isProcess_ marks a drag that may still produce a step, and
 * isBlocked_ turns input away while a move is animated. Depending on isMoveEachCard_, either the
 * whole row slides or each card is moved by itself.
 */
#include "client/ui/framework/UICardSwipesController.h"

#include <cmath>

#include "client/ui/framework/UIButton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Null for an empty element or one without a node, so MoveTo can skip it while the other cards
// keep their indices.
std::shared_ptr<Platform::RectTransform> RectOf(const std::shared_ptr<Platform::Component>& element) {
    return element && element->Node() != nullptr ? Platform::RectTransform::Of(*element->Node()) : nullptr;
}

}  // namespace

UICardSwipesController::UICardSwipesController() = default;
UICardSwipesController::~UICardSwipesController() = default;

const Platform::SerializedMembers<UICardSwipesController>& UICardSwipesController::Serialized() {
    using T = UICardSwipesController;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The strings are the serialized keys, so a member can be
    // renamed here as long as its string stays.
    static const M members{M::Member<&T::buttonLeft_>("_buttonLeft"),
                           M::Member<&T::buttonRight_>("_buttonRight"),
                           M::Member<&T::cardsContainer_>("_cardsContainer"),
                           M::Member<&T::thresholdMove_>("_thresholdMove"),
                           M::Member<&T::moveTime_>("_moveTime"),
                           M::Member<&T::smallScale_>("_smallScale"),
                           M::Member<&T::isMoveEachCard_>("_isMoveEachCard")};
    return members;
}

// Either button may be absent: its weak pointer then fails to lock and nothing is subscribed for
// it.
void UICardSwipesController::Initialize() {
    // The right button brings the next card, as a swipe to the left does.
    if (auto left = buttonLeft_.lock())
        leftToken_ = left->OnClick.Subscribe([this] { ButtonStep(SwipeType::RIGHT); });
    if (auto right = buttonRight_.lock())
        rightToken_ = right->OnClick.Subscribe([this] { ButtonStep(SwipeType::LEFT); });
}

// Ends a drag under way, so its remaining events are ignored until a new drag begins.
void UICardSwipesController::TearDown() {
    isProcess_ = false;
}

// An index past the end of the new list falls back to -1, so a later SetCurrentElement(0) counts
// as a change. With index 4, a new list of 3 cards gives -1, while index 2 would be kept. Nothing
// moves and no event is raised here.
void UICardSwipesController::SetElements(std::vector<std::shared_ptr<Platform::Component>> elements) {
    elements_ = std::move(elements);
    if (currentIndex_ >= static_cast<int32_t>(elements_.size()))
        currentIndex_ = -1;
}

bool UICardSwipesController::IsOutOfBounds(int32_t index) const {
    return index < 0 || index >= static_cast<int32_t>(elements_.size());
}

void UICardSwipesController::SetCurrentElement(int32_t index, bool animate) {
    if (index == currentIndex_ || IsOutOfBounds(index))
        return;
    // Stored before the event goes out, so a listener that asks for the current card gets the new
    // one, and one that sets the same index again returns at once.
    currentIndex_ = index;
    MoveTo(index, animate);
    OnElementChangedEvent.Raise(index);
}

std::shared_ptr<Platform::Component> UICardSwipesController::GetCurrentElement() const {
    // Also catches -1, which the cast below would turn into a huge index.
    if (IsOutOfBounds(currentIndex_))
        return nullptr;
    return elements_[static_cast<size_t>(currentIndex_)];
}

// With card 2 current, cards 0 and 1 get -830 and -280, cards 3 and 4 get 280 and 830. The current
// card itself would fall through to 830, so MoveTo gives it 0 without asking here.
float UICardSwipesController::GetPositionXForCard(int32_t i, int32_t current) {
    if (i == current - 1)
        return -NeighbourX;
    if (i == current + 1)
        return NeighbourX;
    return i < current ? -FarX : FarX;
}

// With cells 200 wide and a spacing of 20, card 0 gives -100 and card 2 gives -(100 + 440) = -540.
float UICardSwipesController::RowX(float cellWidth, float spacing, int32_t card) {
    return -(cellWidth / 2.0f + (cellWidth + spacing) * static_cast<float>(card));
}

// Without a container or a grid both this and the spacing are 0, so RowX gives 0 for every card.
float UICardSwipesController::CellWidth() const {
    auto container = cardsContainer_.lock();
    auto grid = container ? container->Node()->GetComponent<Platform::GridLayoutGroup>() : nullptr;
    return grid ? grid->CellSize().x : 0.0f;
}

float UICardSwipesController::CellSpacing() const {
    auto container = cardsContainer_.lock();
    auto grid = container ? container->Node()->GetComponent<Platform::GridLayoutGroup>() : nullptr;
    return grid ? grid->Spacing().x : 0.0f;
}

void UICardSwipesController::MoveTo(int32_t card, bool animate) {
    auto container = cardsContainer_.lock();
    const float rowX = RowX(CellWidth(), CellSpacing(), card);
    if (animate) {
        // Refuses drags and button steps until a completion callback below clears it.
        isBlocked_ = true;
        if (!isMoveEachCard_ && container) {
            // The tween may outlive the row, so it holds a weak pointer: once the row is gone the
            // getter reads 0 and the setter does nothing.
            std::weak_ptr<Platform::RectTransform> weak = container;
            Platform::Tween::To(
                [weak] {
                    auto rect = weak.lock();
                    return rect ? rect->AnchoredPosition().x : 0.0f;
                },
                [weak](float x) {
                    if (auto rect = weak.lock())
                        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                },
                rowX, moveTime_)
                .OnComplete([this] { isBlocked_ = false; });
        } else if (!isMoveEachCard_) {
            // With no row there is no tween and no completion callback, so the block is lifted
            // here at once.
            isBlocked_ = false;
        }
    } else if (!isMoveEachCard_ && container) {
        container->SetAnchoredPosition({rowX, 0.0f});
    }
    for (size_t i = 0; i < elements_.size(); ++i) {
        auto rect = RectOf(elements_[i]);
        if (!rect)
            continue;
        auto& transform = rect->Node()->GetTransform();
        const bool isCurrent = static_cast<int32_t>(i) == card;
        const float x = isCurrent ? 0.0f : GetPositionXForCard(static_cast<int32_t>(i), card);
        if (animate) {
            // The node is looked up through its handle on each tick, so a card destroyed during
            // the animation is left alone.
            const auto handle = elements_[i]->Node()->Handle();
            const float target = isCurrent ? 1.0f : smallScale_;
            Platform::Tween::To(
                [handle] {
                    auto* node = handle.Get();
                    return node != nullptr ? node->GetTransform().LocalScale()
                                           : Platform::Vector3{1.0f, 1.0f, 1.0f};
                },
                [handle](Platform::Vector3 value) {
                    if (auto* node = handle.Get())
                        node->GetTransform().SetLocalScale(value);
                },
                Platform::Vector3{target, target, target}, moveTime_);
            if (isMoveEachCard_ && rect) {
                std::weak_ptr<Platform::RectTransform> weak = rect;
                auto move = Platform::Tween::To(
                    [weak] {
                        auto shown = weak.lock();
                        return shown ? shown->AnchoredPosition().x : 0.0f;
                    },
                    [weak](float value) {
                        if (auto shown = weak.lock())
                            shown->SetAnchoredPosition({value, shown->AnchoredPosition().y});
                    },
                    x, moveTime_);
                // One callback is enough, because all the card moves share moveTime_ and end
                // together.
                if (isCurrent)
                    move.OnComplete([this] { isBlocked_ = false; });
            }
        } else {
            transform.SetLocalScale(isCurrent ? Platform::Vector3{1.0f, 1.0f, 1.0f}
                                              : Platform::Vector3{smallScale_, smallScale_, 1.0f});
            if (rect && isCurrent) {
                rect->SetAnchoredPosition({0.0f, 0.0f});
            } else if (rect && isMoveEachCard_) {
                rect->SetAnchoredPosition({x, 0.0f});
            }
        }
    }
}

void UICardSwipesController::OnBeginDrag(Platform::PointerEventData& data) {
    // A drag that begins during an animation is not picked up later: isProcess_ is not set, so the
    // pointer has to start a new drag after the block lifts.
    if (isBlocked_)
        return;
    startPosX_ = data.Position.x;
    isProcess_ = true;
}

void UICardSwipesController::OnDrag(Platform::PointerEventData& data) {
    if (!isProcess_ || isBlocked_)
        return;
    // Measured from the start of the drag, not from the last event: going from 400 to 290 gives
    // -110, which passes a threshold of 100 and steps to the next card. A distance of exactly 100
    // does not count yet.
    const float diff = data.Position.x - startPosX_;
    if (std::fabs(diff) > thresholdMove_)
        Swipe(diff >= 0.0f ? SwipeType::RIGHT : SwipeType::LEFT);
}

void UICardSwipesController::OnEndDrag(Platform::PointerEventData&) {
    isProcess_ = false;
}

void UICardSwipesController::Swipe(SwipeType type) {
    const int32_t target = type == SwipeType::RIGHT ? currentIndex_ - 1 : currentIndex_ + 1;
    // Out of range the drag stays under way, so turning back past the threshold still counts.
    if (IsOutOfBounds(target))
        return;
    SetCurrentElement(target, true);
    // Uses up the drag, so the rest of its movement cannot step again. Swipe listeners run after
    // the change listeners and find the new index in place.
    isProcess_ = false;
    OnSwipeEvent.Raise(type);
}

// A click is dropped while a move is animated or a drag is still undecided, so the two inputs
// cannot both step.
void UICardSwipesController::ButtonStep(SwipeType type) {
    if (isBlocked_ || isProcess_)
        return;
    Swipe(type);
}

}  // namespace Client
