/*
 * Turns one finger's touch into tower selection and unit sends, driven by Update. While Idle it
 * waits for a touch that begins on the tower layer; while Selecting it follows that finger by its
 * id, gathers the player's towers it passes over and points one arrow from each at the current
 * target. Lifting the finger over a tower asks the battlefield, if one is set, for a send from
 * each gathered tower, and both lifting and cancelling clear the selection. The arrow map doubles
 * as the list of selected towers, so there is no separate selection to keep in step.
 */
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/UIHelper.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"

namespace BrambleSiege {

using Gameplay::Data::Faction;

UIBrambleSiegeSelectionController::UIBrambleSiegeSelectionController()
    : Platform::Component(Platform::ComponentUpdates::Update) {}
UIBrambleSiegeSelectionController::~UIBrambleSiegeSelectionController() = default;

void UIBrambleSiegeSelectionController::OnCreate() {
    layerMask_ = Platform::LayerMask::GetMask(TowersLayerString);
    audio_ = Client::ServiceLocator::Instance().GetInstance<Client::AudioManager>();
    // Without a template there is no pool, and Select then turns down every tower, so no arrow is
    // drawn and nothing is sent on release.
    if (arrowUITemplate_) {
        pool_ = std::make_unique<Client::ComponentObjectPoolSceneNode<UIBrambleSiegeSelectionArrow>>(arrowUITemplate_,
                                                                                                   nullptr);
    }
}

std::shared_ptr<Platform::Camera> UIBrambleSiegeSelectionController::MainCamera() {
    // Held weakly so that this component does not keep a camera alive; once the pointer has
    // expired, the main camera is looked up again. The result can still be null, which the callers
    // check before casting a ray.
    auto camera = camera_.lock();
    if (!camera) {
        camera = Platform::Camera::Main();
        camera_ = camera;
    }
    return camera;
}

std::shared_ptr<TowerPlacement> UIBrambleSiegeSelectionController::TowerUnder(Platform::Vector2 screenPoint) {
    const auto camera = MainCamera();
    if (!camera) {
        return nullptr;
    }
    const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}),
                                                std::numeric_limits<float>::infinity(), layerMask_);
    if (!hit) {
        return nullptr;
    }
    Platform::Collider* collider = hit->Collider.Get();
    // A hit without a collider or node counts as no tower, just like a miss.
    if (collider == nullptr || collider->Node() == nullptr) {
        return nullptr;
    }
    return collider->Node()->GetComponent<TowerPlacement>();
}

Platform::Vector3 UIBrambleSiegeSelectionController::GroundPoint(Platform::Vector2 screenPoint) {
    const auto camera = MainCamera();
    if (!camera) {
        return {};
    }
    const Platform::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // The plane y = 0 with its normal straight up.
    const float along = ray.Direction.y;
    // Guards the division below: a ray almost level with the ground would give a huge or infinite
    // distance.
    if (std::fabs(along) < 1e-6f) {
        return {};
    }
    // Solves Origin.y + distance * Direction.y = 0. From a height of 10 with a direction y of -0.5
    // the distance is -10 / -0.5 = 20; with a direction y of 0.5 it is -20, so the plane lies
    // behind the ray.
    const float distance = -ray.Origin.y / along;
    if (distance < 0.0f) {
        return {};
    }
    return ray.GetPoint(distance);
}

// Over a tower the result is the tower's own position, so the arrow ends on the tower itself and
// not at the spot where the finger touches it.
Platform::Vector3 UIBrambleSiegeSelectionController::TargetPoint(Platform::Vector2 screenPoint) {
    if (const auto placement = TowerUnder(screenPoint); placement && placement->Node() != nullptr) {
        return placement->Node()->GetTransform().Position();
    }
    return GroundPoint(screenPoint);
}

Platform::Touch UIBrambleSiegeSelectionController::TrackedTouch() const {
    for (const Platform::Touch& touch : Platform::Input::Current()->Touches()) {
        if (touch.FingerId == fingerId_) {
            return touch;
        }
    }
    // A finger missing from the current touches is reported as cancelled, so a gesture whose touch
    // vanished without an Ended phase still takes the cancel path and clears the selection.
    Platform::Touch gone;
    gone.FingerId = fingerId_;
    gone.Phase = Platform::TouchPhase::Canceled;
    return gone;
}

void UIBrambleSiegeSelectionController::Update() {
    switch (state_) {
        case State::Idle:
            TryStartGesture();
            break;
        case State::Selecting:
            // After Stop the state is Idle; calling UpdateTarget then could light a tower that
            // would stay lit until a later gesture.
            if (HandleTrackedTouch() == Handling::Continue) {
                UpdateTarget();
            }
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("State", std::to_string(static_cast<int32_t>(state_)),
                                                     "Unknown selection state");
    }
}

void UIBrambleSiegeSelectionController::TryStartGesture() {
    // This check and the finger count apply only to the start. Once Selecting, the finger may
    // cross UI and other fingers may touch, because the gesture is followed by id.
    if (Client::UIHelper::IsPointerOverUIObject()) {
        return;
    }
    const auto input = Platform::Input::Current();
    if (input->TouchCount() != 1) {
        return;
    }
    const Platform::Touch touch = input->GetTouch(0);
    if (touch.Phase != Platform::TouchPhase::Began) {
        return;
    }
    const auto camera = MainCamera();
    // A hit on the layer is enough here, whichever side the tower belongs to; the side is checked
    // when towers are gathered.
    if (!camera ||
        !Platform::Physics::Raycast(camera->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f}),
                                    std::numeric_limits<float>::infinity(), layerMask_)) {
        return;
    }
    // Must be set before HandleTrackedTouch, which finds its touch through this id.
    fingerId_ = touch.FingerId;
    HandleTrackedTouch();
    // Even when that handling chose Idle: a gesture begun on a tower of another side goes on
    // with an empty selection.
    state_ = State::Selecting;
}

UIBrambleSiegeSelectionController::Handling UIBrambleSiegeSelectionController::HandleTrackedTouch() {
    const Platform::Touch touch = TrackedTouch();
    switch (touch.Phase) {
        case Platform::TouchPhase::Canceled:
            DeselectAll();
            state_ = State::Idle;
            return Handling::Stop;
        case Platform::TouchPhase::Ended:
            Release(touch);
            state_ = State::Idle;
            return Handling::Stop;
        case Platform::TouchPhase::Stationary:
            return Handling::Continue;
        case Platform::TouchPhase::Began: {
            const auto placement = TowerUnder(touch.Position);
            if (!placement || placement->Faction() != Faction::Self) {
                state_ = State::Idle;
                return Handling::Stop;
            }
            AddTowerUnderFinger(touch, true);
            return Handling::Continue;
        }
        case Platform::TouchPhase::Moved:
            AddTowerUnderFinger(touch, false);
            return Handling::Continue;
    }
    return Handling::Continue;
}

// The first of the player's towers found becomes source_ for the rest of the gesture, also when
// the drag began on another side's tower. Only a touch that begins on the tower is passed on as a
// tap start; dragging across one is not.
void UIBrambleSiegeSelectionController::AddTowerUnderFinger(const Platform::Touch& touch, bool began) {
    const auto placement = TowerUnder(touch.Position);
    if (!placement || placement->Faction() != Faction::Self) {
        return;
    }
    if (!source_) {
        source_ = placement;
    }
    Select(placement, touch.Position);
    if (began) {
        upgradeHandler_.ProcessTapStart(placement.get());
    }
}

void UIBrambleSiegeSelectionController::Select(const std::shared_ptr<TowerPlacement>& placement,
                                               Platform::Vector2 screenPoint) {
    // Dragging back over a selected tower adds no second arrow and plays no second sound.
    if (arrows_.ContainsKey(placement) || !pool_) {
        return;
    }
    placement->SetSelected(true);
    auto arrow = pool_->Get();
    arrow->SetSource(placement.get());
    arrow->SetEndPosition(TargetPoint(screenPoint));
    arrows_.Add(placement, arrow);
    PlaySfx(audioPull_);
}

void UIBrambleSiegeSelectionController::UpdateTarget() {
    const Platform::Touch touch = TrackedTouch();
    if (touch.Phase == Platform::TouchPhase::Canceled) {
        return;
    }
    const auto under = TowerUnder(touch.Position);
    // The old tower is switched off before the new one is stored, since highlighted_ is the only
    // record of which tower is lit. Towers of every side can be lit.
    if (under != highlighted_) {
        if (highlighted_) {
            highlighted_->SetHighlight(false);
        }
        highlighted_ = under;
    }
    if (highlighted_) {
        highlighted_->SetHighlight(true);
    }
    const Platform::Vector3 end = highlighted_ && highlighted_->Node() != nullptr
                                      ? highlighted_->Node()->GetTransform().Position()
                                      : GroundPoint(touch.Position);
    for (const auto& [placement, arrow] : arrows_) {
        arrow->SetEndPosition(end);
    }
}

void UIBrambleSiegeSelectionController::Release(const Platform::Touch& touch) {
    if (const auto target = TowerUnder(touch.Position)) {
        for (const auto& [selected, arrow] : arrows_) {
            if (battlefield_ != nullptr && selected->Tower() != nullptr && target->Tower() != nullptr) {
                battlefield_->Enqueue(*selected->Tower(), *target->Tower(), Faction::Self, 0.0f);
            }
            // Lifting on the source with nothing else selected is a plain tap: no target mark and
            // no release sound, though the upgrade handler still hears of it. Lifting on another
            // tower, or on the source with two towers selected, does mark the target.
            if (target != source_ || arrows_.Count() >= 2) {
                target->SetAsTarget();
                PlaySfx(audioRelease_);
            }
        }
        upgradeHandler_.ProcessTapFinished(target.get());
    }
    // Comes last because it empties the arrows read above. A release over no tower gets here
    // directly, so it sends nothing and only clears.
    DeselectAll();
}

void UIBrambleSiegeSelectionController::DeselectAll() {
    for (const auto& [placement, arrow] : arrows_) {
        if (pool_) {
            pool_->Release(arrow);
        }
        placement->SetSelected(false);
    }
    arrows_.Clear();
    if (highlighted_) {
        highlighted_->SetHighlight(false);
    }
    highlighted_.reset();
    source_.reset();
}

void UIBrambleSiegeSelectionController::Cleanup() {
    for (const auto& [placement, arrow] : arrows_) {
        if (pool_) {
            pool_->Release(arrow);
        }
    }
    arrows_.Clear();
    highlighted_.reset();
    source_.reset();
    // The state may still be Selecting, so a later Update can still reach Release; with this null,
    // Release skips the sends.
    battlefield_ = nullptr;
}

void UIBrambleSiegeSelectionController::PlaySfx(const std::shared_ptr<const Platform::Clip>& clip) {
    if (audio_) {
        audio_->PlaySFX(clip, 0.0f);
    }
}

const Platform::SerializedMembers<UIBrambleSiegeSelectionController>& UIBrambleSiegeSelectionController::Serialized() {
    using M = Platform::SerializedMembers<UIBrambleSiegeSelectionController>;
    // These names are independent of the C++ member names, so renaming a member does not change
    // its serialized name.
    static const M members{M::Member<&UIBrambleSiegeSelectionController::arrowUITemplate_>("_arrowUITemplate"),
                           M::Member<&UIBrambleSiegeSelectionController::audioPull_>("_audioPull"),
                           M::Member<&UIBrambleSiegeSelectionController::audioRelease_>("_audioRelease")};
    return members;
}

}  // namespace BrambleSiege
