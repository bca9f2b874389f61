#include "client/battle/views/UnitViewFactory.h"

#include <exception>
#include <string>

#include "base/Exceptions.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/AnimationsAtlas.h"
#include "client/battle/views/UnitView.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroSkinManager.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"

namespace Client {

namespace {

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

void UnitViewFactory::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    RegisterViewTypes();
    InitializeViews();
}

Model::Configs::IConfigManager& UnitViewFactory::Configs() const {
    return *serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
}

UnitViewFactory::TemplatePtr UnitViewFactory::Template(const TemplateConfig& config) {
    TemplatePtr node = bundlesTemplateService_->LoadSceneNode(&config);
    if (!node) {
        throw Ember::NullReferenceException("Template `" + config.Path().value_or("") + "` was not found");
    }
    return node;
}

std::shared_ptr<UnitView> UnitViewFactory::CreateView(Battle::Unit& unit) {
    return Pool().GetInstance<UnitView>(*GetTemplate(unit), unit.Position, unit.Rotation);
}

std::shared_ptr<UnitView> UnitViewFactory::CreateView(const TemplateConfig& config) {
    return Pool().GetInstance<UnitView>(*Template(config), FixMath::F64Vec3::Zero(), FixMath::F64Quat::Identity());
}

void UnitViewFactory::DisposeView(const std::shared_ptr<UnitView>& view, const TemplateConfig& config) {
    view->Dispose();
    Pool().RestoreInstance<UnitView>(*Template(config), view);
}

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

UnitViewFactory::TemplatePtr UnitViewFactory::TryAddPool(const TemplateConfig* config) {
    if (config == nullptr) {
        return nullptr;
    }
    try {
        if (!bundlesTemplateService_->LoadComponent<UnitView>(config)) {
            return nullptr;
        }
        TemplatePtr node = Template(*config);
        if (!Pool().ContainsPool(*node)) {
            Pool().AddPool<UnitView>(node, 0);
        }
        return node;
    } catch (const std::exception&) {
        Platform::Engine::Current()->LogError("Could not add pool for '" + config->Key() + "'");
        return nullptr;
    }
}

const UnitViewFactory::TemplateConfig* TroopViewFactory::GetViewResource(Battle::Unit& unit) {
    const Model::Configs::TroopsConfig* row = Configs().TroopsTable()->Item(unit.Config->Key());
    return unit.Group != Battle::CharacterGroup::Player ? row->EnemyTemplateRef() : row->PlayerTemplateRef();
}

void TroopViewFactory::InitializeViews() {
    for (const Model::Configs::TroopsConfig* row : Configs().TroopsTable()->Values()) {
        TryAddPool(row->PlayerTemplateRef());
        TryAddPool(row->EnemyTemplateRef());
    }
    // The looks a unit takes on in the battle: the hexed sheep, the golem's second form.
    RegisterAbilityViewSettingsTypes();
    TryAddPool(HexSettings::Instance()->SummonResource());
    const auto golem = FireGolemSettings::Instance();
    TryAddPool(golem->GetView2ForCharacterGroup(Battle::CharacterGroup::Player));
    TryAddPool(golem->GetView2ForCharacterGroup(Battle::CharacterGroup::Enemy));
}

HeroViewFactory::HeroViewFactory(std::shared_ptr<BundlesTemplateService> bundlesTemplateService,
                                 std::shared_ptr<Meta::Managers::HeroSkinManager> heroSkinManager)
    : UnitViewFactory(std::move(bundlesTemplateService)), heroSkinManager_(std::move(heroSkinManager)) {}

Model::Configs::HeroSkinConfig* HeroViewFactory::GetUnitSkin(Battle::Unit& unit) {
    const auto* hero = dynamic_cast<const Model::Configs::HeroConfig*>(unit.Config.get());
    if (hero == nullptr) {
        const std::string text = unit.Config ? unit.Config->Key() : std::string("null");
        throw Ember::ArgumentOutOfRangeException("unit", "Skins are not implemented for " + text);
    }
    if (unit.Group == Battle::CharacterGroup::Player) {
        return heroSkinManager_->GetSelectedHeroSkin(*hero);
    }
    const std::optional<std::string> skinId =
        Locator().GetInstance<BattleServiceClient>()->GetEnemySkinId(hero->Key());
    return heroSkinManager_->GetHeroSkin(*hero, skinId);
}

const UnitViewFactory::TemplateConfig* HeroViewFactory::GetViewResource(Battle::Unit& unit) {
    Model::Configs::HeroSkinConfig* skin = GetUnitSkin(unit);
    return skin != nullptr ? skin->BattleTemplateRef() : nullptr;
}

void HeroViewFactory::InitializeViews() {
    for (const Model::Configs::HeroSkinConfig* row : Configs().HeroSkinTable()->Values()) {
        TryAddPool(row->BattleTemplateRef());
    }
}

const UnitViewFactory::TemplateConfig* BossViewFactory::GetViewResource(Battle::Unit& unit) {
    return Configs().BossTable()->Item(unit.Config->Key())->BattleTemplateRef();
}

void BossViewFactory::InitializeViews() {
    for (const Model::Configs::BossConfig* row : Configs().BossTable()->Values()) {
        TryAddPool(row->BattleTemplateRef());
    }
}

}  // namespace Client
