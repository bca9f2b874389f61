/*
 * Turns a level document into a running battlefield and keeps scene nodes in step with it.
 * LoadBattlefield builds the model, creates the tower views at once and subscribes to the unit
 * notifications, which then create and remove unit views. Update advances the model, and Cleanup
 * undoes the load but holds the old model for a short while in retired_. A load over an existing
 * battlefield goes through the same Cleanup.
 */
#include "modes/bramble_siege/gameplay/BattlefieldView.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"

#include "modes/bramble_siege/gameplay/LevelSetup.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/UnitPlacement.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace BrambleSiege::Gameplay {

namespace {

// An empty path means no template, and the null result makes the callers skip creating views. A
// path that loads nothing, or a resource of another type, throws, because the cast gives null in
// both cases.
std::shared_ptr<const Platform::NodeTemplate> LoadTemplate(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto resource = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Platform::Engine::Current()->LoadResource(path));
    if (!resource) {
        throw Ember::NullReferenceException(Ember::Format("Template `{0}` was not found", path));
    }
    return resource;
}

}  // namespace

BattlefieldView::BattlefieldView() : Platform::Component(Platform::ComponentUpdates::Update) {}

BattlefieldView::~BattlefieldView() = default;

// Stores the inputs only; a battlefield already loaded is unaffected until the next
// LoadBattlefield.
void BattlefieldView::SetLevel(std::string levelDocument, std::vector<std::string> aiConfigs) {
    levelDocument_ = std::move(levelDocument);
    aiConfigs_ = std::move(aiConfigs);
}

std::shared_ptr<Data::Battlefield> BattlefieldView::LoadBattlefield() {
    if (battlefield_) {
        Cleanup();
    }
    std::vector<AI::AIConfig> bots;
    for (const std::string& name : aiConfigs_) {
        bots.push_back(LevelSetup::ReadBot(name));
    }
    // Built into a local and moved to the member at the end, so an exception here leaves
    // battlefield_ empty and Update has nothing to step.
    std::shared_ptr<Data::Battlefield> battlefield = LevelSetup::Build(levelDocument_, bots);
    auto engine = Platform::Engine::Current();
    towerTemplate_ = LoadTemplate(towerTemplatePath_);
    unitTemplate_ = LoadTemplate(unitTemplatePath_);
    if (towerTemplate_) {
        for (Data::Tower* tower : battlefield->TowerList()) {
            Platform::SceneNode& copy = engine->Instantiate(*towerTemplate_, towersParent_.Get());
            auto placement = copy.GetComponent<TowerPlacement>();
            if (placement) {
                placement->SetTower(tower, battlefield.get());
            }
            // The entry is added even when the copy has no TowerPlacement, so users of TowerViews
            // must expect a null view.
            towerViews_.emplace_back(tower, std::move(placement));
        }
    }
    // The handlers capture this, and other owners can keep the battlefield alive longer than the
    // view. The tokens must therefore be kept for Cleanup to unsubscribe, or a later notification
    // would call a destroyed view.
    addedToken_ = battlefield->UnitAdded().Subscribe(
        [this](const std::shared_ptr<Data::BrambleSiegeUnit>& unit) { OnUnitAdded(unit); });
    removedToken_ = battlefield->UnitRemoved().Subscribe(
        [this](const std::shared_ptr<Data::BrambleSiegeUnit>& unit) { OnUnitRemoved(unit); });
    battlefield_ = std::move(battlefield);
    return battlefield_;
}

void BattlefieldView::Cleanup() {
    if (!battlefield_) {
        return;
    }
    battlefield_->UnitAdded().Unsubscribe(addedToken_);
    battlefield_->UnitRemoved().Unsubscribe(removedToken_);
    auto engine = Platform::Engine::Current();
    auto destroy = [&](const std::shared_ptr<Platform::Component>& view) {
        if (view && view->Node() != nullptr && !view->Node()->IsDestroyed()) {
            engine->Destroy(*view->Node());
        }
    };
    for (const auto& [tower, view] : towerViews_) destroy(view);
    for (const auto& [unit, view] : unitViews_) destroy(view);
    towerViews_.clear();
    unitViews_.clear();
    // Moved, not released, and stamped with the current frame, from which Update works out when to
    // let it go.
    retired_.emplace_back(Platform::Time::FrameCount(), std::move(battlefield_));
    battlefield_.reset();
}

std::shared_ptr<UnitPlacement> BattlefieldView::UnitViewOf(const Data::BrambleSiegeUnit* unit) const {
    // The result is null for a unit without an entry and also for an entry whose node has no
    // UnitPlacement.
    for (const auto& [u, view] : unitViews_) {
        if (u == unit) return view;
    }
    return nullptr;
}

void BattlefieldView::Update() {
    // A battlefield retired in frame 10 survives frame 11, as 11 < 11 is false, and is dropped in
    // frame 12.
    const int32_t frame = Platform::Time::FrameCount();
    // A clean-up between frames is carried out at the end of the next one.
    std::erase_if(retired_, [frame](const auto& entry) { return entry.first + 1 < frame; });
    if (battlefield_) {
        battlefield_->Update(Platform::Time::DeltaTime());
    }
}

void BattlefieldView::OnDestroy() {
    Cleanup();
}

void BattlefieldView::OnUnitAdded(const std::shared_ptr<Data::BrambleSiegeUnit>& unit) {
    // Without a template no entry is made, and OnUnitRemoved later finds none and returns.
    if (!unitTemplate_) {
        return;
    }
    Platform::SceneNode& copy = Platform::Engine::Current()->Instantiate(*unitTemplate_, unitsParent_.Get());
    auto placement = copy.GetComponent<UnitPlacement>();
    if (placement) {
        placement->SetUnit(unit);
    }
    unitViews_.emplace_back(unit.get(), std::move(placement));
}

void BattlefieldView::OnUnitRemoved(const std::shared_ptr<Data::BrambleSiegeUnit>& unit) {
    const auto it = std::find_if(unitViews_.begin(), unitViews_.end(),
                                 [&](const auto& entry) { return entry.first == unit.get(); });
    if (it == unitViews_.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator and drops the list's share of the
    // view.
    const std::shared_ptr<UnitPlacement> view = it->second;
    unitViews_.erase(it);
    if (!view || view->Node() == nullptr || view->Node()->IsDestroyed()) {
        return;
    }
    if (unit->Hp() > 0.0f) {
        // Arrived: its tower took it in.
        Platform::Engine::Current()->Destroy(*view->Node());
    } else {
        // Health of exactly zero counts as dead. The node is left in place for the animation, and
        // since its entry is already erased, Cleanup no longer reaches it.
        view->PlayDeathAnimation();
    }
}

const Platform::SerializedMembers<BattlefieldView>& BattlefieldView::Serialized() {
    using M = Platform::SerializedMembers<BattlefieldView>;
    // The level and bot names come from LevelSetup's constants, so both places use the same
    // spelling.
    static const M members{M::Member<&BattlefieldView::levelDocument_>(LevelSetup::LevelMember),
                           M::Member<&BattlefieldView::aiConfigs_>(LevelSetup::BotsMember),
                           M::Member<&BattlefieldView::towersParent_>("_towersParent"),
                           M::Member<&BattlefieldView::towerTemplatePath_>("_towerTemplate"),
                           M::Member<&BattlefieldView::unitsParent_>("_unitsParent"),
                           M::Member<&BattlefieldView::unitTemplatePath_>("_unitTemplate")};
    return members;
}

}  // namespace BrambleSiege::Gameplay
