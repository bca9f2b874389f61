/*
 * Picks the template for a unit's view and moves views in and out of the scene's LifetimePool2.
 * The base class does the loading and pooling; the troop, hero and boss factories supply
 * GetViewResource, which maps a unit to a template config, and InitializeViews, which adds the
 * pools up front. Initialize must run before the rest, because config lookups go through the
 * locator it stores. The template node selects the pool, so a view has to go back with the
 * template it came from. Troops also keep their loaded templates, to give the animation atlas to
 * the materials found in them.
 */
#include "client/battle/views/UnitViewFactory.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "base/Exceptions.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/AnimationsAtlas.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/PvpConstantsConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroSkinManager.h"
#include "records/modes/PvpFormationSquad.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

// Looked up on each call rather than cached, so the factory holds no pointer to a pool that may go
// away with its scene.
LifetimePool2& Pool() {
    LifetimePool2* pool = LifetimePool2::Instance();
    if (pool == nullptr) {
        throw Ember::NullReferenceException("There is no LifetimePool2 in the scene");
    }
    return *pool;
}

}  // namespace

UnitViewFactory::UnitViewFactory(std::shared_ptr<BundlesTemplateService> bundlesTemplateService)
    : bundlesTemplateService_(std::move(bundlesTemplateService)) {}
UnitViewFactory::~UnitViewFactory() = default;
TroopViewFactory::~TroopViewFactory() = default;
HeroViewFactory::~HeroViewFactory() = default;
BossViewFactory::~BossViewFactory() = default;

// The order matters: InitializeViews reads configs through the stored locator and loads templates
// whose component types RegisterViewTypes has to make known first.
void UnitViewFactory::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    RegisterViewTypes();
    InitializeViews();
}

Model::Configs::IConfigManager& UnitViewFactory::Configs() const {
    return *serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
}

// Never returns null; a failed load throws with the path in the message, so callers can
// dereference the result directly.
UnitViewFactory::TemplatePtr UnitViewFactory::Template(const TemplateConfig& config) {
    TemplatePtr node = bundlesTemplateService_->LoadSceneNode(&config);
    if (!node) {
        throw Ember::NullReferenceException("Template `" + config.Path().value_or("") + "` was not found");
    }
    return node;
}

// The view starts at the unit's current position and rotation, so it does not show up elsewhere
// first.
std::shared_ptr<UnitView> UnitViewFactory::CreateView(Battle::Unit& unit) {
    return Pool().GetInstance<UnitView>(*GetTemplate(unit), unit.Position, unit.Rotation);
}

// For a view without a unit: it starts at the origin, unrotated, and the caller places it.
std::shared_ptr<UnitView> UnitViewFactory::CreateView(const TemplateConfig& config) {
    return Pool().GetInstance<UnitView>(*Template(config), FixMath::F64Vec3::Zero(), FixMath::F64Quat::Identity());
}

// The view is disposed before it goes back, so the pool does not receive one that is still bound.
// Pass the config it was created with, since that decides which pool takes it.
void UnitViewFactory::DisposeView(const std::shared_ptr<UnitView>& view, const TemplateConfig& config) {
    view->Dispose();
    Pool().RestoreInstance<UnitView>(*Template(config), view);
}

// The template is worked out again from the unit, so the unit's config, group and, for a hero,
// skin must still lead to the one used at creation.
void UnitViewFactory::DisposeView(Battle::Unit& unit, const std::shared_ptr<UnitView>& view) {
    view->Dispose();
    Pool().RestoreInstance<UnitView>(*GetTemplate(unit), view);
}

UnitViewFactory::TemplatePtr UnitViewFactory::GetTemplate(Battle::Unit& unit) {
    const TemplateConfig* config = GetViewResource(unit);
    if (config == nullptr) {
        throw Ember::NullReferenceException("No view template for " + unit.ToString());
    }
    return Template(*config);
}

// Returns the template node, also when its pool already exists, or null if there is nothing to
// pool. Exceptions are logged and swallowed here, so one bad asset does not stop the loops in
// InitializeViews.
UnitViewFactory::TemplatePtr UnitViewFactory::TryAddPool(const TemplateConfig* config) {
    if (config == nullptr) {
        return nullptr;
    }
    try {
        // A template without a UnitView is passed over without a log entry.
        if (!bundlesTemplateService_->LoadComponent<UnitView>(config)) {
            return nullptr;
        }
        TemplatePtr node = Template(*config);
        // Several configs may lead to the same template; the check keeps it to one pool.
        if (!Pool().ContainsPool(*node)) {
            Pool().AddPool<UnitView>(node, 0);
        }
        return node;
    } catch (const std::exception&) {
        Platform::Engine::Current()->LogError("Could not add pool for '" + config->Key() + "'");
        return nullptr;
    }
}

// Unlike TryAddPool, this throws when the template cannot be loaded.
void UnitViewFactory::Warm(const TemplateConfig& config, int32_t count) {
    Pool().Warm<UnitView>(*Template(config), count);
}

// Counts the views a formation needs per template, so that pools can be filled to size. Two squads
// of 12 and 8 units sharing a template give one entry with 20.
std::vector<std::pair<const UnitViewFactory::TemplateConfig*, int32_t>> TroopViewFactory::ViewsOfSquads(
    const Meta::Modes::PvpFormationSquad& squads, Battle::CharacterGroup group) {
    std::vector<std::pair<const TemplateConfig*, int32_t>> views;
    const auto patterns = Locator().GetInstance<Battle::TroopSquadCellPatternStorageSharedDataRegistry>();
    const auto army = Locator().GetInstance<Battle::PlayerArmyFactory>();
    const Model::Configs::PvpConstantsConfig* constants = Configs().PvpConstants();
    for (const Meta::Army::SquadData& squad : squads.Squads) {
        const Model::Configs::TroopsConfig* row = army->GetTroopConfig(squad.Name);
        if (row == nullptr && constants != nullptr) row = constants->MissingTroopIdRef();
        if (row == nullptr) continue;
        // Levels above the maximum are cut down to it: level 12 with a maximum of 10 is looked up
        // as 10. If the row has no such level, the squad is skipped.
        const int32_t level = std::min(squad.Level, row->MaxLevel());
        if (!row->Levels().ContainsKey(level)) continue;
        const TemplateConfig* view = group != Battle::CharacterGroup::Player ? row->EnemyTemplateRef() : row->PlayerTemplateRef();
        if (view == nullptr) continue;
        const auto units = static_cast<int32_t>(patterns->GetLocalUnitPositions(*row->Levels()[level]).size());
        // Configs are compared by address, and entries stay in the order in which their templates
        // first appear.
        const auto known = std::find_if(views.begin(), views.end(), [view](const auto& entry) { return entry.first == view; });
        if (known != views.end()) {
            known->second += units;
        } else {
            views.emplace_back(view, units);
        }
    }
    return views;
}

// Must choose between the two templates as ViewsOfSquads does, or the views counted there would
// not be the ones created. Every group other than Player gets the enemy template.
const UnitViewFactory::TemplateConfig* TroopViewFactory::GetViewResource(Battle::Unit& unit) {
    const Model::Configs::TroopsConfig* row = Configs().TroopsTable()->Item(unit.Config->Key());
    return unit.Group != Battle::CharacterGroup::Player ? row->EnemyTemplateRef() : row->PlayerTemplateRef();
}

// Holding the node keeps the template loaded and lets AtlasMaterials walk it later. A template
// used by two configs is stored twice.
void TroopViewFactory::Prewarm(const TemplateConfig* config) {
    if (TemplatePtr node = TryAddPool(config)) prewarmed_.push_back(std::move(node));
}

// The atlas step comes last because it works on the templates that the Prewarm calls collected.
// Clearing the list first keeps a second run from adding to the old one.
void TroopViewFactory::InitializeViews() {
    prewarmed_.clear();
    for (const Model::Configs::TroopsConfig* row : Configs().TroopsTable()->Values()) {
        Prewarm(row->PlayerTemplateRef());
        Prewarm(row->EnemyTemplateRef());
    }
    // The settings name rows of the same table; a missing asset or row costs only these views.
    try {
        RegisterAbilityViewSettingsTypes();
        // Shares one try block with the golem views, so a failure here skips those as well; the
        // troop pools added above remain.
        Prewarm(HexSettings::Instance()->SummonResource());
        const auto golem = FireGolemSettings::Instance();
        Prewarm(golem->GetView2ForCharacterGroup(Battle::CharacterGroup::Player));
        Prewarm(golem->GetView2ForCharacterGroup(Battle::CharacterGroup::Enemy));
    } catch (const std::exception& e) {
        Platform::Engine::Current()->LogError(std::string("Could not add the hex and golem view pools: ") + e.what());
    }
    // Loaded at start-up, before the views; without it there is nothing to bind.
    if (const auto atlas = AnimationsAtlas::LoadedInstance()) {
        for (const auto& material : AtlasMaterials()) atlas->AssignAtlas(*material);
    }
}

namespace {

// Compares the exact type, so a component of a derived class does not match. Each pointer on the
// way is tested because a template component may lack stored data or a known type.
bool Holds(const Platform::TemplateComponent& component, const std::type_info& type) {
    return component.Stored && component.Stored->Type && component.Stored->Type->Type &&
           *component.Stored->Type->Type == type;
}

// Depth first, a node before its children, so the first match in template order wins. It returns
// the node that holds the component, not the component.
const Platform::NodeTemplate* FindNode(const Platform::NodeTemplate& node, const std::type_info& type) {
    for (const auto& component : node.Components) {
        if (Holds(component, type)) return &node;
    }
    for (const auto& child : node.Children) {
        if (const auto* found = FindNode(child, type)) return found;
    }
    return nullptr;
}

// Returns a pointer into the template, valid only while the template is alive.
const Platform::StoredComponent* FindStored(const Platform::NodeTemplate& node, const std::type_info& type) {
    const auto* holder = FindNode(node, type);
    if (holder == nullptr) return nullptr;
    for (const auto& component : holder->Components) {
        if (Holds(component, type)) return component.Stored.get();
    }
    return nullptr;
}

// The path is a key into the resources stored with the renderer. A value that is not a string, a
// missing key or a resource that is not a material adds nothing.
void AddMaterial(const Platform::StoredComponent& renderer, const boost::json::value& path,
                 std::vector<std::shared_ptr<Platform::Material>>& out) {
    if (!path.is_string() || !renderer.Resources) return;
    const auto found = renderer.Resources->find(std::string_view(path.as_string()));
    if (found == renderer.Resources->end()) return;
    if (const auto asset = std::dynamic_pointer_cast<const Platform::MaterialAsset>(found->second)) {
        out.push_back(asset->GetMaterial());
    }
}

}  // namespace

// In each template it finds the node with the UnitAnimator, then the first Renderer on or below
// that node; templates lacking either are skipped. A renderer with a main material and two extra
// ones adds three entries. Shared templates or materials can appear more than once.
std::vector<std::shared_ptr<Platform::Material>> TroopViewFactory::AtlasMaterials() const {
    std::vector<std::shared_ptr<Platform::Material>> materials;
    for (const auto& node : prewarmed_) {
        const auto* animator = FindNode(*node, typeid(UnitAnimator));
        const auto* renderer = animator ? FindStored(*animator, typeid(Platform::Renderer)) : nullptr;
        if (renderer == nullptr) continue;
        // The first slot, then the further ones.
        for (const auto& [member, value] : renderer->Values) {
            if (member->JsonName == "material") AddMaterial(*renderer, value, materials);
        }
        // A separate pass puts the extra materials after the main one, whatever order the stored
        // values are in.
        for (const auto& [member, value] : renderer->Values) {
            if (member->JsonName != "extraMaterials" || !value.is_array()) continue;
            for (const auto& path : value.as_array()) AddMaterial(*renderer, path, materials);
        }
    }
    return materials;
}

HeroViewFactory::HeroViewFactory(std::shared_ptr<BundlesTemplateService> bundlesTemplateService,
                                 std::shared_ptr<Meta::Managers::HeroSkinManager> heroSkinManager)
    : UnitViewFactory(std::move(bundlesTemplateService)), heroSkinManager_(std::move(heroSkinManager)) {}

// The player's own heroes use the skin selected in the skin manager; for other groups the battle
// service names the skin.
Model::Configs::HeroSkinConfig* HeroViewFactory::GetUnitSkin(Battle::Unit& unit) {
    // A unit without a config also ends up here as null, which is why the message below has a text
    // for that case.
    const auto* hero = dynamic_cast<const Model::Configs::HeroConfig*>(unit.Config.get());
    if (hero == nullptr) {
        const std::string text = unit.Config ? unit.Config->Key() : std::string("null");
        throw Ember::ArgumentOutOfRangeException("unit", "Skins are not implemented for " + text);
    }
    if (unit.Group == Battle::CharacterGroup::Player) {
        return heroSkinManager_->GetSelectedHeroSkin(*hero);
    }
    // The id can be absent; it is handed on as it is, and GetHeroSkin settles what that means.
    const std::optional<std::string> skinId =
        Locator().GetInstance<BattleServiceClient>()->GetEnemySkinId(hero->Key());
    return heroSkinManager_->GetHeroSkin(*hero, skinId);
}

// A null skin gives a null config, which GetTemplate turns into an exception naming the unit.
const UnitViewFactory::TemplateConfig* HeroViewFactory::GetViewResource(Battle::Unit& unit) {
    Model::Configs::HeroSkinConfig* skin = GetUnitSkin(unit);
    return skin != nullptr ? skin->BattleTemplateRef() : nullptr;
}

// Adds a pool for every skin in the table, not just the selected ones, since the enemy's skin is
// known only from the battle. The returned nodes are dropped, as heroes take no part in the atlas
// step.
void HeroViewFactory::InitializeViews() {
    for (const Model::Configs::HeroSkinConfig* row : Configs().HeroSkinTable()->Values()) {
        TryAddPool(row->BattleTemplateRef());
    }
}

// Bosses have one template, whatever group they fight for.
const UnitViewFactory::TemplateConfig* BossViewFactory::GetViewResource(Battle::Unit& unit) {
    return Configs().BossTable()->Item(unit.Config->Key())->BattleTemplateRef();
}

// A row whose template is missing or fails to load is passed over by TryAddPool, and the rest
// still get their pools.
void BossViewFactory::InitializeViews() {
    for (const Model::Configs::BossConfig* row : Configs().BossTable()->Values()) {
        TryAddPool(row->BattleTemplateRef());
    }
}

}  // namespace Client
