/*
 * Drives a strip of cards that follows the pointer, coasts after release and then glides to the
 * picked card. SetContent measures the grid and sets the limits; drags and the coast move the
 * strip through MoveBy, while UpdateElements scales the cards by their distance from the centre
 * and records the middle one. Update runs the two phases after a release: the coast ends by
 * calling Snap, which takes its target from the recorded card, and later frames close the
 * distance. A new drag cancels both phases.
 */
#include "client/ui/framework/UICardSwipesController2.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

// Asks for the per-frame Update, on which both the coast and the snap run.
UICardSwipesController2::UICardSwipesController2() : UIBase(Platform::ComponentUpdates::Update) {}
UICardSwipesController2::~UICardSwipesController2() = default;

void UICardSwipesController2::Initialize() {
    auto grid = grid_.lock();
    // Without a grid root_ stays empty, and MoveBy and Snap then return without moving anything.
    if (!grid || grid->Node() == nullptr)
        return;
    root_ = Platform::RectTransform::Of(*grid->Node());
    if (auto* parent = grid->Node()->Parent())
        parentRoot_ = Platform::RectTransform::Of(*parent);
    // Keeps the grid's kind of constraint and sets its count to 1, since the limits in SetContent
    // count the cards along a single line.
    grid->SetConstraint(grid->GetConstraint(), 1);
}

float UICardSwipesController2::CellWidth() const {
    auto grid = grid_.lock();
    return grid ? grid->CellSize().x : 0.0f;
}

float UICardSwipesController2::CellSpacing() const {
    auto grid = grid_.lock();
    return grid ? grid->Spacing().x : 0.0f;
}

void UICardSwipesController2::SetContent(std::vector<std::shared_ptr<Platform::RectTransform>> elements) {
    elements_ = std::move(elements);
    const float w = CellWidth();
    const float s = CellSpacing();
    // Half the distance between the centres of the first and last card. With w 200, s 20 and 5
    // cards it is 550 - 100 - 10 = 440, so the strip travels from -440 to 440, and
    // distanceFromCenter_ becomes 110.
    const float a = (w + s) * static_cast<float>(elements_.size()) / 2.0f - w / 2.0f - s / 2.0f;
    minX_ = -a;
    maxX_ = a;
    distanceFromCenter_ = w / 2.0f + s / 2.0f;
    UpdateElements();
}

void UICardSwipesController2::UpdateElements() {
    auto parent = parentRoot_.lock();
    const float d = distanceFromCenter_;
    for (size_t i = 0; i < elements_.size(); ++i) {
        const auto& element = elements_[i];
        if (!element || element->Node() == nullptr)
            continue;
        auto& transform = element->Node()->GetTransform();
        // The card's centre in the parent's frame, from the rects as laid out.
        const auto corners = element->GetWorldCorners();
        float x = (corners[0].x + corners[2].x) / 2.0f;
        if (parent) {
            const auto frame = parent->GetWorldCorners();
            x -= (frame[0].x + frame[2].x) / 2.0f;
        }
        // Both ends count, so of two cards lying exactly on the border the later index is kept.
        // When no card is in range the earlier selection stays.
        const bool middle = -d <= x && x <= d;
        if (middle)
            selectedElementIndex_ = static_cast<int32_t>(i);
        // Tints the first child that has an image and leaves the other children as they are.
        for (const auto& child : element->Node()->Children()) {
            if (auto image = child->GetComponent<Platform::Image>()) {
                image->SetColor(middle ? Platform::Color{0, 1, 0, 1} : Platform::Color{1, 0, 0, 1});
                break;
            }
        }
        // With d at 110, a card 55 off centre gets scale 0.5 and one 110 or more away gets 0, both
        // raised to minScale_ if that is larger. The test on d avoids a division by zero.
        const float factor = d > 0.0f ? std::min(std::fabs(x) / d, 1.0f) : 1.0f;
        const float scale = std::max(minScale_, 1.0f - factor);
        transform.SetLocalScale({scale, scale, scale});
    }
}

void UICardSwipesController2::MoveBy(float dx) {
    auto root = root_.lock();
    if (!root)
        return;
    const float x = root->AnchoredPosition().x + dx;
    // At a limit the strip stops there and the cards keep their look.
    if (x > maxX_) {
        root->SetAnchoredPosition({maxX_, 0.0f});
        return;
    }
    if (x < minX_) {
        root->SetAnchoredPosition({minX_, 0.0f});
        return;
    }
    root->SetAnchoredPosition({x, root->AnchoredPosition().y});
    UpdateElements();
}

// The strip position that centres the selected card, counted from the middle one at 0. With 5
// cards and 220 from card to card, card 4 gives 220 * (2 - 4) = -440 and card 1 gives 220.
float UICardSwipesController2::SnapTarget() const {
    const int32_t middle = static_cast<int32_t>(elements_.size()) / 2;
    if (selectedElementIndex_ == middle)
        return 0.0f;
    return (CellWidth() + CellSpacing()) * static_cast<float>(middle - selectedElementIndex_);
}

void UICardSwipesController2::Snap() {
    auto root = root_.lock();
    if (!root)
        return;
    const float target = SnapTarget();
    if (std::fabs(root->AnchoredPosition().x - target) < 0.1f)
        return;
    // Runs at the snap speed, so it takes |x - target| / speed seconds.
    snapping_ = true;
    // Kept for the whole glide, because UpdateElements may select other cards as they pass the
    // centre and the target must not follow them.
    snapTarget_ = target;
}

// The pointer takes over: a coast or snap still running would go on moving the strip against it.
void UICardSwipesController2::OnBeginDrag(Platform::PointerEventData&) {
    autoDrag_ = false;
    snapping_ = false;
}

void UICardSwipesController2::OnDrag(Platform::PointerEventData& data) {
    MoveBy(data.Delta.x);
    UpdateElements();
    // Remembered for the coast, which starts from the last step of the drag.
    lastDelta_ = data.Delta.x;
}

void UICardSwipesController2::OnEndDrag(Platform::PointerEventData&) {
    autoDrag_ = true;
    autoDragEndTime_ = inertiaTime_;
}

void UICardSwipesController2::Update() {
    if (snapping_) {
        auto root = root_.lock();
        if (!root) {
            snapping_ = false;
            return;
        }
        const float x = root->AnchoredPosition().x;
        const float step = moveSpeed_ * Platform::Time::DeltaTime();
        // The last step lands exactly on the target, which lets the equality test below end the
        // glide: from -210 towards -220 with a step of 16 it gives -220, not -226.
        const float next =
            std::fabs(snapTarget_ - x) <= step ? snapTarget_ : x + std::copysign(step, snapTarget_ - x);
        root->SetAnchoredPosition({next, root->AnchoredPosition().y});
        UpdateElements();
        if (next == snapTarget_)
            snapping_ = false;
        return;
    }
    if (!autoDrag_)
        return;
    // Counts down before the step is taken: with an inertia time of 0.5, a last delta of 30 and
    // 0.25 left, the strip moves by 15.
    autoDragEndTime_ -= Platform::Time::DeltaTime();
    // The coast step shrinks to 0 over the inertia time.
    MoveBy(autoDragEndTime_ * lastDelta_ / inertiaTime_);
    UpdateElements();
    if (autoDragEndTime_ <= 0.0f) {
        autoDrag_ = false;
        Snap();
    }
}

const Platform::SerializedMembers<UICardSwipesController2>& UICardSwipesController2::Serialized() {
    using M = Platform::SerializedMembers<UICardSwipesController2>;
    using T = UICardSwipesController2;
    static const M members{M::Member<&T::grid_>("_grid"), M::Member<&T::minScale_>("_minScale"),
                           M::Member<&T::moveSpeed_>("_moveSpeed"),
                           M::Member<&T::inertiaTime_>("_inertiaTime")};
    return members;
}

}  // namespace Client
