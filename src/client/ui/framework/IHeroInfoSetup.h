#pragma once
// The hero info window's setup as other screen folders fill it: they make it by its
// registered name and hand it the hero, the skin and the window mode.

#include <cstdint>

namespace Model::Configs {
class HeroConfig;
class HeroSkinConfig;
}  // namespace Model::Configs

namespace Client {

class IHeroInfoSetup {
public:
    static constexpr const char* SetupTypeName = "Client.UISetupWindowHeroInfo";
    static constexpr const char* WindowTypeName = "Client.UIWindowHeroInfo";

    virtual ~IHeroInfoSetup() = default;
    virtual void SetHeroInfo(const Model::Configs::HeroConfig* hero,
                             const Model::Configs::HeroSkinConfig* skin, int32_t mode) = 0;
};

}  // namespace Client
