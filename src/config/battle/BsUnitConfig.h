#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

// A kind of unit moving between towers.
class BsUnitConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bsUnit"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The unit's view.
    const std::string& Template() const { return template_; }
    void SetTemplate(std::string value) { template_ = std::move(value); }
    ResourceBundleTemplateConfig* TemplateRef() const {
        return templateRef_.Get(*this, template_, &IConfigManager::ResourceBundleTemplateTable);
    }

    // Scene units per second along the roads.
    float Speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }

    // Strength against an enemy tower's Defence.
    float Attack() const { return attack_; }
    void SetAttack(float value) { attack_ = value; }

    // Hit points against arrows.
    float Hp() const { return hp_; }
    void SetHp(float value) { hp_ = value; }

    static const ConfigDeclaration<BsUnitConfig>& Declaration() {
        using D = ConfigDeclaration<BsUnitConfig>;
        using C = BsUnitConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::template_, &C::TemplateRef>("template", "Template"),
            D::Field<&C::speed_>("speed", "Speed"),
            D::Field<&C::attack_>("attack", "Attack"),
            D::Field<&C::hp_>("hp", "Hp"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string template_;
    float speed_ = 0.0f;
    float attack_ = 0.0f;
    float hp_ = 0.0f;
    LazyRef<ResourceBundleTemplateConfig> templateRef_;
};

}  // namespace Model::Configs
