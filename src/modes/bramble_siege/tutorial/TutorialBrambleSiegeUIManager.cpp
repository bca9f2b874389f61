/*
 * Draws the tutorial's markers over a battle by turning tower positions into points under the UI's
 * hint root and placing pooled captions or single hand and arrow nodes there. Each request reads
 * the towers afresh from the battle manager, so without a battle there is nothing to mark.
 * Captions and pointer are independent: captions are released and rebuilt on each call, while the
 * hand and arrow are created on first need and afterwards only shown, moved or hidden. The popup
 * handlers share those two nodes and remember in one flag whether to bring them back. OnCreate has
 * to run before popups have any effect, and OnDestroy undoes it.
 */
#include "modes/bramble_siege/tutorial/TutorialBrambleSiegeUIManager.h"

#include <limits>
#include <vector>

#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIHints.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/Tower.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Tutorial {
namespace {

using Gameplay::Data::Faction;
using Gameplay::Data::Tower;

// A tower as the hint reads it. The hint only holds it weakly, so the manager keeps it while
// the hint is shown and drops it with the hint.
class HintTower final : public Client::ITower {
public:
    explicit HintTower(const Tower& tower) : tower_(tower) {}
    // The cast carries the number over unchanged, so the two faction enums have to keep the same
    // values for the same sides.
    Client::TowerFaction Faction() const override { return static_cast<Client::TowerFaction>(tower_.Faction()); }
    Platform::Vector3 Position() const override { return tower_.Position(); }

private:
    // A reference, not a copy: the adapter reads the live tower, which therefore has to outlive
    // it.
    const Tower& tower_;
};

// An empty list stands for no battle, so callers can loop or search without checking for the
// manager themselves.
std::vector<Tower*> Towers() {
    if (!Gameplay::BrambleSiegeBattleManager::HasInstance()) return {};
    return Gameplay::BrambleSiegeBattleManager::Instance()->GetTowers();
}

// Takes the earliest match in the manager's list order; with Enemy, Self, Self it gives the second
// entry for Self. Null when the side holds no tower.
Tower* FirstOf(const std::vector<Tower*>& towers, Faction faction) {
    for (auto* tower : towers) {
        if (tower->Faction() == faction) return tower;
    }
    return nullptr;
}

// Accepts null, so callers can pass a handle's result directly, and leaves the node alone when it
// is already in the wanted state.
void Show(Platform::SceneNode* node, bool shown) {
    if (node != nullptr && node->ActiveSelf() != shown) Platform::Engine::Current()->SetActive(*node, shown);
}

}  // namespace

TutorialBrambleSiegeUIManager::TutorialBrambleSiegeUIManager()
    : Client::SceneSingleton<TutorialBrambleSiegeUIManager>(Platform::ComponentUpdates::None) {}

TutorialBrambleSiegeUIManager::~TutorialBrambleSiegeUIManager() = default;

void TutorialBrambleSiegeUIManager::OnCreate() {
    Client::SceneSingleton<TutorialBrambleSiegeUIManager>::OnCreate();
    auto ui = Client::UIManager::Instance();
    // Without a UI manager subscribed_ stays false and OnDestroy has nothing to undo. The flag
    // also keeps a second call from subscribing twice and losing the first tokens.
    if (!ui || subscribed_) return;
    subscribed_ = true;
    // The handlers capture a bare this, so they must be removed through these tokens before the
    // object goes away.
    popupOpenedToken_ = ui->OnPopupActivated.Subscribe([this](Client::UIOverlayBase&, const Client::AnalyticsOverlayMetadata*) { OnPopupOpened(); });
    popupClosedToken_ = ui->OnPopupDeactivated.Subscribe([this](Client::UIOverlayBase&) { OnPopupClosed(); });
}

void TutorialBrambleSiegeUIManager::OnDestroy() {
    if (subscribed_) {
        // The UI manager may already be gone at shutdown; then there is nothing left to
        // unsubscribe from.
        if (auto ui = Client::UIManager::Instance()) {
            ui->OnPopupActivated.Unsubscribe(popupOpenedToken_);
            ui->OnPopupDeactivated.Unsubscribe(popupClosedToken_);
        }
        subscribed_ = false;
    }
    handMotion_.Kill(false);
    shownHints_.clear();
    hintTowers_.clear();
    hintPool_.reset();
    Client::SceneSingleton<TutorialBrambleSiegeUIManager>::OnDestroy();
}

Platform::SceneNode* TutorialBrambleSiegeUIManager::HintRoot() const {
    auto ui = Client::UIManager::Instance();
    auto core = ui ? ui->CoreCanvas() : nullptr;
    return core ? core->HintRoot() : nullptr;
}

// The result is local to the hint root, which is why callers assign it as a local position to
// nodes created under that root. Empty when the root, its rect or the main camera is missing, or
// when the screen point can't be mapped.
std::optional<Platform::Vector3> TutorialBrambleSiegeUIManager::HintRootPoint(Platform::Vector3 world) const {
    auto* root = HintRoot();
    auto rect = root != nullptr ? Platform::RectTransform::Of(*root) : nullptr;
    auto camera = Client::IMainCameraSource::Current();
    if (!rect || !camera) return std::nullopt;
    const Platform::Vector2 screen = camera->WorldToScreenPoint(world);
    Platform::Vector2 local;
    if (!Platform::RectTransform::ScreenPointToLocalPoint(*rect, screen, nullptr, local)) return std::nullopt;
    return Platform::Vector3{local.x, local.y, 0.0f};
}

Platform::SceneNode* TutorialBrambleSiegeUIManager::EnsureInstance(Platform::NodeHandle& handle,
                                                                   const std::shared_ptr<const Platform::NodeTemplate>& source) {
    // A live node is reused; a new one is made only when the handle resolves to nothing. A null
    // result means no template was set.
    if (auto* node = handle.Get()) return node;
    if (!source) return nullptr;
    auto& node = Platform::Engine::Current()->Instantiate(*source, HintRoot());
    handle = node.Handle();
    return &node;
}

// Hands the captions back before dropping the adapters they read from, so no caption on screen is
// left without its tower.
void TutorialBrambleSiegeUIManager::ReleaseHints() {
    if (hintPool_) {
        for (const auto& hint : shownHints_) hintPool_->Release(hint);
    }
    shownHints_.clear();
    hintTowers_.clear();
}

void TutorialBrambleSiegeUIManager::SetTowerHints(bool enabled) {
    // Built on first use rather than in OnCreate, since it needs both the template and the hint
    // root.
    if (!hintPool_ && hintTemplate_) {
        hintPool_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<Client::UIBrambleSiegeTowerHint>>(hintTemplate_, HintRoot());
    }
    // Runs for enabling too, so a repeated call replaces the captions instead of stacking a second
    // set on top.
    ReleaseHints();
    if (!enabled || !hintPool_) return;
    const auto towers = Towers();
    // At most one caption a side. With two Self towers and one Enemy tower, two captions appear
    // and Neutral is skipped.
    for (const Faction faction : {Faction::Self, Faction::Enemy, Faction::Neutral}) {
        const Tower* tower = FirstOf(towers, faction);
        if (tower == nullptr) continue;
        auto hint = hintPool_->Get();
        auto source = std::make_shared<const HintTower>(*tower);
        hint->SetContent(source);
        // The adapter must be stored here: the local pointer ends with this pass, and the caption
        // alone would not keep it alive.
        hintTowers_.push_back(std::move(source));
        shownHints_.push_back(std::move(hint));
    }
}

void TutorialBrambleSiegeUIManager::SetTowerArrowAnimated(bool enabled) {
    if (!enabled) {
        HideHand();
        return;
    }
    const auto towers = Towers();
    const Tower* from = FirstOf(towers, Faction::Self);
    const Tower* to = FirstOf(towers, Faction::Neutral);
    // The gesture shows sending units from an own tower to a neutral one, so it needs one of each;
    // otherwise the pointer is left as it was.
    if (from == nullptr || to == nullptr) return;
    const auto start = HintRootPoint(from->Position());
    const auto end = HintRootPoint(to->Position());
    auto* hand = EnsureInstance(hand_, handTemplate_);
    auto* arrow = EnsureInstance(arrow_, arrowTemplate_);
    if (hand == nullptr || !start || !end) return;

    // The previous motion has to stop first, or two tweens would move the same node.
    handMotion_.Kill(false);
    Show(hand, true);
    hand->GetTransform().SetLocalPosition(*start);
    handMotion_ = Platform::Tween::LocalMove(hand->GetTransform(), *end, HandLoopDuration);
    // The count of -1 repeats without end, and Restart jumps back to the own tower for each pass.
    // The link ties the motion to the hand node.
    handMotion_.SetLoops(-1, Platform::LoopType::Restart).SetUpdate(true).SetLink(*hand);

    // The arrow is optional: without its template the hand still moves alone.
    if (arrow != nullptr) {
        Show(arrow, true);
        arrow->GetTransform().SetLocalPosition(*start);
        Platform::Vector3 angles = arrow->GetTransform().LocalEulerAngles();
        angles.z = ArrowRotation;
        arrow->GetTransform().SetLocalEulerAngles(angles);
    }
    // Drawn over the arrow.
    Platform::Engine::Current()->SetSiblingIndex(*hand, std::numeric_limits<int32_t>::max());
}

void TutorialBrambleSiegeUIManager::ShowHandOnTowerType(const std::string& type, Faction faction) {
    for (const auto* tower : Towers()) {
        // The first tower matching both type and side decides. If its point can't be found the
        // method gives up without trying later matches.
        if (tower->Type() != type || tower->Faction() != faction) continue;
        const auto point = HintRootPoint(tower->Position());
        auto* hand = EnsureInstance(hand_, handTemplate_);
        if (hand == nullptr || !point) return;
        // A loop left from the arrow gesture would otherwise pull the hand off this tower.
        handMotion_.Kill(false);
        Show(hand, true);
        hand->GetTransform().SetLocalPosition(*point);
        return;
    }
}

void TutorialBrambleSiegeUIManager::HideHand() {
    auto* hand = hand_.Get();
    if (hand == nullptr) return;
    Show(hand, false);
    handMotion_.Kill(false);
    Show(arrow_.Get(), false);
}

void TutorialBrambleSiegeUIManager::OnPopupOpened() {
    auto* hand = hand_.Get();
    auto* arrow = arrow_.Get();
    // Both nodes must be active to count, which is the state of the moving gesture. It is recorded
    // before hiding, since afterwards both would read as inactive.
    wasHandShownBeforePopup_ = hand != nullptr && arrow != nullptr && hand->ActiveSelf() && arrow->ActiveSelf();
    Show(hand, false);
    Show(arrow, false);
}

void TutorialBrambleSiegeUIManager::OnPopupClosed() {
    if (!wasHandShownBeforePopup_) return;
    Show(hand_.Get(), true);
    Show(arrow_.Get(), true);
}

const Platform::SerializedMembers<TutorialBrambleSiegeUIManager>& TutorialBrambleSiegeUIManager::Serialized() {
    using T = TutorialBrambleSiegeUIManager;
    using M = Platform::SerializedMembers<T>;
    // The strings are the member names used in serialized data, and _hand and _arrow differ from
    // the field names. Renaming a field is free; changing a string breaks the link to existing
    // resources.
    static const M members{M::Member<&T::hintTemplate_>("_hintTemplate"), M::Member<&T::handTemplate_>("_hand"),
                           M::Member<&T::arrowTemplate_>("_arrow"), M::Member<&T::hintPortrait_>("_hintPortrait")};
    return members;
}

}  // namespace BrambleSiege::Tutorial
