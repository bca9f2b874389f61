#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Model::Configs {

class BsUnitConfig;
class ResourceBundleTemplateConfig;

// What the tower-capture mode reads of any tower level row, archer or factory, merged
// into BsTowerTable. The kind-only members are read from the concrete rows.
class IBsTower {
public:
    virtual ~IBsTower() = default;

    virtual const std::optional<std::string>& TowerId() const = 0;
    virtual int32_t Level() const = 0;
    virtual int32_t Capacity() const = 0;
    virtual ResourceBundleTemplateConfig* TemplateRef() const = 0;
    virtual BsUnitConfig* UnitIdRef() const = 0;
    virtual float UnitDecreaseCooldownInSec() const = 0;
    virtual int32_t UpgradeCost() const = 0;
    virtual float Defence() const = 0;
    virtual float UpgradeDurationInSeconds() const = 0;

protected:
    IBsTower() = default;
    IBsTower(const IBsTower&) = default;
    IBsTower& operator=(const IBsTower&) = default;
};

}  // namespace Model::Configs
