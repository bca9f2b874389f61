/*
 * Keeps a live preview model under each tower placement and converts roads between editable fields
 * and a spline. A placement's Update looks its row up in a cache shared by every placement,
 * rebuilds the model when the row changes and applies the side each frame. The cache fills on the
 * first lookup, from sources that SetSources can supply beforehand. Connections measure from the
 * nodes of their two placements, so both conversions depend on where those nodes stand.
 */
#include "modes/bramble_siege/view/EditorComponents.h"

#include <mutex>
#include <utility>

#include "client/config/ConfigManagerHelper.h"
#include "client/core/IAssetDeliveryApi.h"
#include "client/persistence/assets/AssetDeliveryApi.h"
#include "config/ConfigTable.h"
#include "config/IConfigManager.h"
#include "client/util/LocalizationManager.h"
#include "config/battle/IBsTower.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"

namespace BrambleSiege {
namespace {

using Model::Configs::IBsTower;

// Shared by every placement; the editor's main thread only.
struct EditorCache {
    std::shared_ptr<Model::Configs::IConfigManager> configs;
    std::shared_ptr<Client::IAssetDeliveryApi> assets;
    // Rows by tower type, then by level. They are raw pointers taken from the table of the manager
    // above, so they are dropped whenever the manager is replaced.
    std::unordered_map<std::string, EditorTowerPlacement::TowerLevels> towers;
};

EditorCache& Cache() {
    static EditorCache cache;
    return cache;
}

// One empty member table per component type, built on first use, for components with no fields to
// serialize.
template <class T>
const Platform::SerializedMembers<T>& NoMembers() {
    static const Platform::SerializedMembers<T> members(std::initializer_list<Platform::MemberDeclaration>{});
    return members;
}

}  // namespace

EditorNeverSaved::EditorNeverSaved() = default;
EditorNeverSaved::~EditorNeverSaved() = default;
const Platform::SerializedMembers<EditorNeverSaved>& EditorNeverSaved::Serialized() { return NoMembers<EditorNeverSaved>(); }

EditorTowerPlacement::EditorTowerPlacement() : Platform::Component(Platform::ComponentUpdates::Update) {}
EditorTowerPlacement::~EditorTowerPlacement() = default;

void EditorTowerPlacement::SetSources(std::shared_ptr<Model::Configs::IConfigManager> configs,
                                      std::shared_ptr<Client::IAssetDeliveryApi> assets) {
    auto& cache = Cache();
    cache.configs = std::move(configs);
    cache.assets = std::move(assets);
    // The old rows belong to the previous manager; an empty map also makes the next EnsureCache
    // read the new one.
    cache.towers.clear();
}

void EditorTowerPlacement::EnsureCache() {
    auto& cache = Cache();
    // An empty map counts as not loaded, so a table without rows is read again at each lookup.
    if (cache.configs && !cache.towers.empty()) return;
    if (!cache.configs) {
        cache.configs = Client::ConfigManagerHelper("configs").GetActualConfigManager(std::make_shared<Client::LocalizationManager>());
    }
    // Each source is made only when it is missing, so one supplied through SetSources is kept.
    if (!cache.assets) cache.assets = std::make_shared<Client::AssetDeliveryApiDatabase>();
    cache.towers.clear();
    if (auto* table = cache.configs->BsTowerTable()) {
        // Two rows with the same type and level share one slot, and the later one stays.
        for (auto&& [key, row] : *table) cache.towers[row->TowerId().value_or("")][row->Level()] = row;
    }
}

const IBsTower* EditorTowerPlacement::GetTowerConfig(const std::optional<std::string>& type, int32_t level) {
    EnsureCache();
    if (!type) return nullptr;
    const auto& towers = Cache().towers;
    const auto group = towers.find(*type);
    if (group == towers.end()) return nullptr;
    const auto row = group->second.find(level);
    return row != group->second.end() ? row->second : nullptr;
}

void EditorTowerPlacement::DestroyPreview() {
    // The shared pointer can outlive the node it belongs to, so the node is checked before it is
    // destroyed.
    if (preview_ && preview_->Node() != nullptr && !preview_->Node()->IsDestroyed()) {
        Platform::Engine::Current()->DestroyImmediate(*preview_->Node());
    }
    preview_.reset();
}

void EditorTowerPlacement::Update() {
    if (!Meta) {
        DestroyPreview();
        row_ = nullptr;
        return;
    }
    const IBsTower* row = GetTowerConfig(Meta->TowerType, Meta->Level);
    // Changing the level from 1 to 2 finds another row and rebuilds the model, while changing just
    // the side finds the same row and keeps it. A missing preview also enters here, so a model
    // that could not be loaded is tried again on the next frame.
    if (!preview_ || row != row_) {
        row_ = row;
        // Comes before the checks below, so a type and level without a row show nothing rather
        // than the former model.
        DestroyPreview();
        if (row == nullptr) return;
        const auto* ref = row->TemplateRef();
        const auto* bundle = ref != nullptr ? ref->BundleRef() : nullptr;
        if (ref == nullptr || bundle == nullptr || Node() == nullptr) return;
        auto source = Cache().assets->LoadAsset<Platform::NodeTemplate>(bundle->Name().value_or(""), ref->Path().value_or(""));
        if (!source) return;
        auto engine = Platform::Engine::Current();
        auto& copy = engine->Instantiate(*source, Node());
        engine->AddComponent(copy, std::make_shared<EditorNeverSaved>());
        preview_ = copy.GetComponent<TowerView>();
        if (!preview_) {
            // Without this, a template lacking a TowerView would leave one more copy each frame,
            // since the empty preview_ leads back here.
            engine->DestroyImmediate(copy);
            return;
        }
    }
    // Outside the rebuild branch, so an edited side shows on a model that was kept.
    preview_->SetFaction(Meta->Faction);
}

// The model was instantiated under this node; here just the reference is dropped, with no destroy
// call.
void EditorTowerPlacement::OnDestroy() { preview_.reset(); }

const Platform::SerializedMembers<EditorTowerPlacement>& EditorTowerPlacement::Serialized() {
    using M = Platform::SerializedMembers<EditorTowerPlacement>;
    static const M members{M::Member<&EditorTowerPlacement::Id>("Id")};
    return members;
}

EditorConnection::EditorConnection() = default;
EditorConnection::~EditorConnection() = default;

// Builds the outgoing end, the middle knots in order, then the incoming end. A source at x = 10
// with an OutOffset of x = 1 puts the first knot at x = 11. An end without a placement counts as
// the origin, so its offset becomes the knot's position.
Gameplay::Data::Spline EditorConnection::CreateSpline() const {
    using Gameplay::Data::SplineKnot;
    Gameplay::Data::Spline spline(SplineType);
    const auto source = Source.lock();
    const auto target = Target.lock();
    const auto at = [](const std::shared_ptr<EditorTowerPlacement>& placement) {
        return placement && placement->Node() != nullptr ? placement->Node()->GetTransform().Position() : Platform::Vector3{};
    };
    spline.AddKnot(SplineKnot{at(source) + OutOffset, {}, TangentOut});
    for (const auto& knot : MiddleKnots) spline.AddKnot(knot);
    spline.AddKnot(SplineKnot{at(target) + InOffset, TangentIn, {}});
    return spline;
}

// The inverse of CreateSpline. Source and Target must be set and in place first, because the
// offsets are measured from them: a source at x = 10 and a first knot at x = 12 give an OutOffset
// of x = 2.
void EditorConnection::LoadSpline(const Gameplay::Data::Spline& spline) {
    SplineType = spline.Type();
    MiddleKnots.clear();
    const auto& knots = spline.Knots();
    // Fewer than two knots cannot give two ends; the type is taken and the middle knots are
    // cleared, but offsets and tangents keep their values.
    if (knots.size() < 2) return;
    const auto at = [](const std::weak_ptr<EditorTowerPlacement>& weak) {
        const auto placement = weak.lock();
        return placement && placement->Node() != nullptr ? placement->Node()->GetTransform().Position() : Platform::Vector3{};
    };
    TangentOut = knots.front().TangentOut;
    OutOffset = knots.front().Position - at(Source);
    // Skips the first and last knot: of four knots, the second and third become middle knots.
    for (size_t i = 1; i + 1 < knots.size(); ++i) MiddleKnots.push_back(knots[i]);
    TangentIn = knots.back().TangentIn;
    InOffset = knots.back().Position - at(Target);
}

void EditorConnection::CalcLength() {
    if (Source.expired() || Target.expired()) return;
    // A stored result: when an end moves or a knot changes, it stays as it was until the next
    // call.
    Length = CreateSpline().Length();
}

std::string EditorConnection::ToString() const {
    const auto name = [](const std::weak_ptr<EditorTowerPlacement>& weak) -> std::string {
        const auto placement = weak.lock();
        return placement && placement->Node() != nullptr ? placement->Node()->Name() : "null";
    };
    // A road named Road between A and B reads "Road A <-> B"; an end without a placement or node
    // reads "null".
    return (Node() != nullptr ? Node()->Name() : std::string()) + " " + name(Source) + " <-> " + name(Target);
}

const Platform::SerializedMembers<EditorConnection>& EditorConnection::Serialized() {
    using T = EditorConnection;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::OutOffset>("OutOffset"), M::Member<&T::TangentOut>("TangentOut"),
                           M::Member<&T::InOffset>("InOffset"), M::Member<&T::TangentIn>("TangentIn")};
    return members;
}

void RegisterBrambleSiegeEditorTypes() {
    static std::once_flag once;
    // Makes repeated calls harmless: the three types are registered once.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<EditorNeverSaved>();
        Platform::ResourceTypes::Register<EditorTowerPlacement>();
        Platform::ResourceTypes::Register<EditorConnection>();
    });
}

}  // namespace BrambleSiege
