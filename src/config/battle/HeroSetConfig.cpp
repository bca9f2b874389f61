#include "config/battle/HeroSetConfig.h"

#include <utility>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroSetConfig, EMBER_HERO_SET_MEMBERS, D::Children<&Self::Heroes>("Heroes"))

const std::vector<HeroConfig*>& HeroSetConfig::Heroes() const {
    return heroes_.Get([&] {
    std::vector<HeroConfig*> heroes;
    if (auto* members = Detail::RowManager(*this, "Heroes").HeroSetNestedTable()) {
        for (auto&& entry : *members) {
            const HeroSetNestedConfig* member = entry.second;
            if (member->SetId() == Key()) heroes.push_back(member->HeroIdRef());
        }
    }
    return heroes;
    });
}

}  // namespace Model::Configs
