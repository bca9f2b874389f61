#pragma once
// Which template each unit kind's view comes from, with one lifetime pool per template,
// registered empty the first time the factory is resolved.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Resource.h"
#include "services/IServiceLocator.h"

namespace Battle {
class Unit;
enum class CharacterGroup : int32_t;
}
namespace Meta::Modes {
class PvpFormationSquad;
}
namespace Platform {
class Material;
}
namespace Model::Configs {
class HeroSkinConfig;
class IConfigManager;
}  // namespace Model::Configs
namespace Meta::Managers {
class HeroSkinManager;
}

namespace Client {

class BundlesTemplateService;
class UnitView;

class UnitViewFactory : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    using TemplateConfig = Model::Configs::ResourceBundleTemplateConfig;
    using TemplatePtr = std::shared_ptr<const Platform::NodeTemplate>;

    explicit UnitViewFactory(std::shared_ptr<BundlesTemplateService> bundlesTemplateService);
    ~UnitViewFactory() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    virtual const TemplateConfig* GetViewResource(Battle::Unit& unit) = 0;
    virtual void InitializeViews() = 0;

    // From the pool of the unit's template, at the unit's pose.
    std::shared_ptr<UnitView> CreateView(Battle::Unit& unit);
    // From the pool of that template, at the origin.
    std::shared_ptr<UnitView> CreateView(const TemplateConfig& config);
    void DisposeView(const std::shared_ptr<UnitView>& view, const TemplateConfig& config);
    void DisposeView(Battle::Unit& unit, const std::shared_ptr<UnitView>& view);
    TemplatePtr GetTemplate(Battle::Unit& unit);
    // The template with its pool, or null (logged) when it cannot be loaded or pooled.
    TemplatePtr TryAddPool(const TemplateConfig* config);
    // At least count free views of the template in its pool, made now instead of when an army
    // takes them; nothing without a pool.
    void Warm(const TemplateConfig& config, int32_t count);

protected:
    Model::Configs::IConfigManager& Configs() const;
    Meta::Core::ServiceLocation::IServiceLocator& Locator() const { return *serviceLocator_; }

    std::shared_ptr<BundlesTemplateService> bundlesTemplateService_;

private:
    TemplatePtr Template(const TemplateConfig& config);
    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

class TroopViewFactory final : public UnitViewFactory {
public:
    using UnitViewFactory::UnitViewFactory;
    ~TroopViewFactory() override;
    const TemplateConfig* GetViewResource(Battle::Unit& unit) override;
    // Every troop row's player and enemy template, the hex's sheep and both fire golem views,
    // then the animation atlas onto their materials.
    void InitializeViews() override;

    // The templates the prewarm pooled, in prewarm order.
    const std::vector<TemplatePtr>& PrewarmedTemplates() const { return prewarmed_; }
    // Each template the squads' troops show on that side with how many units of it the squads
    // field, in the order they come first, as the player's army factory fields them (a pet's
    // units aside); a level the tables do not hold adds none.
    std::vector<std::pair<const TemplateConfig*, int32_t>> ViewsOfSquads(const Meta::Modes::PvpFormationSquad& squads,
                                                                         Battle::CharacterGroup group);
    // The shared materials of each prewarmed template's animated renderer: the first renderer
    // at or below its animator. Every copy of a template draws with these.
    std::vector<std::shared_ptr<Platform::Material>> AtlasMaterials() const;

private:
    void Prewarm(const TemplateConfig* config);
    std::vector<TemplatePtr> prewarmed_;
};

class HeroViewFactory final : public UnitViewFactory {
public:
    HeroViewFactory(std::shared_ptr<BundlesTemplateService> bundlesTemplateService,
                    std::shared_ptr<Meta::Managers::HeroSkinManager> heroSkinManager);
    ~HeroViewFactory() override;
    const TemplateConfig* GetViewResource(Battle::Unit& unit) override;
    void InitializeViews() override;
    Model::Configs::HeroSkinConfig* GetUnitSkin(Battle::Unit& unit);

private:
    std::shared_ptr<Meta::Managers::HeroSkinManager> heroSkinManager_;
};

class BossViewFactory final : public UnitViewFactory {
public:
    using UnitViewFactory::UnitViewFactory;
    ~BossViewFactory() override;
    const TemplateConfig* GetViewResource(Battle::Unit& unit) override;
    void InitializeViews() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitViewFactory, "Client.UnitViewFactory")
EMBER_TYPE_NAME(Client::TroopViewFactory, "Client.TroopViewFactory")
EMBER_TYPE_NAME(Client::HeroViewFactory, "Client.HeroViewFactory")
EMBER_TYPE_NAME(Client::BossViewFactory, "Client.BossViewFactory")
