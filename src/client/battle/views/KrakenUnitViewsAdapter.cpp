/*
 * Gives the kraken scene a narrow handle on a unit's view. GetView finds the view through the view
 * service and returns a door cached under that view's address, so repeated requests for the same
 * view share one door. The door forwards calls straight to the view, except that animation
 * requests are checked first.
 */
#include "client/battle/views/KrakenUnitViewsAdapter.h"

#include <stdexcept>
#include <string>

#include "base/Format.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "config/battle/CharacterAnimationType.h"

namespace Client {
namespace {

class KrakenUnitViewDoor final : public IKrakenUnitView {
public:
    explicit KrakenUnitViewDoor(UnitView& view) : view_(view) {}

    Platform::SceneNode& Node() override { return *view_.Node(); }
    void SetShadowVisible(bool visible) override { view_.SetShadowVisible(visible); }
    void SetTransformSyncEnabled(bool enabled) override { view_.SetTransformSyncEnabled(enabled); }

    // Filed under the view's own unit, which is the requester whenever the scene asks; a name
    // that is no animation kind plays nothing.
    void RequestAnimation(const std::string& animation, int32_t priority, float duration,
                          const Battle::Unit* requester) override {
        Model::Configs::CharacterAnimationType type{};
        // Unit is read only on a bound view. Because doors are cached per pooled view, the view
        // may serve another unit by now, and the requester test below drops such a stale request.
        Battle::Unit* unit = view_.IsBound() ? view_.Unit() : nullptr;
        const auto animator = view_.Animator();
        if (unit == nullptr || requester != unit || animator == nullptr ||
            !Model::Configs::TryParseCharacterAnimationType(animation, type)) {
            return;
        }
        animator->SetAnimation(*unit, type, static_cast<float>(priority), duration);
    }

    Battle::NavMeshType NavMeshKind() const override { return view_.navMeshType_; }

private:
    UnitView& view_;
};

}  // namespace

KrakenUnitViewsAdapter::KrakenUnitViewsAdapter(const ViewService& views) : views_(views) {}
KrakenUnitViewsAdapter::~KrakenUnitViewsAdapter() = default;

IKrakenUnitView& KrakenUnitViewsAdapter::GetView(const Battle::Unit& unit) {
    UnitView* view = nullptr;
    if (!views_.TryGetView(unit, view)) {
        throw std::invalid_argument(Ember::Format("No view for unit {0}", unit.Id()));
    }
    // Indexing inserts an empty pointer for a new view, filled just below. Doors live on the heap,
    // so references already handed out survive a rehash.
    auto& door = doors_[view];
    if (!door)
        door = std::make_unique<KrakenUnitViewDoor>(*view);
    return *door;
}

}  // namespace Client
