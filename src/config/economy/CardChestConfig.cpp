/*
 * Declares the card chest row and builds its list of price steps by gathering the sequence rows
 * whose CardChestIdRef leads back to this chest. The declaration also names that list as children,
 * beside the listed members.
 */
#include "config/economy/CardChestConfig.h"

#include <algorithm>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

const std::vector<CardChestSequenceConfig*>& CardChestConfig::SequenceDesc() const {
    return sequenceDesc_.Get([this] {
        auto steps = Detail::GatherChildren<CardChestSequenceConfig>(
            *this, "SequenceDesc", &IConfigManager::CardChestSequenceTable,
            &CardChestSequenceConfig::CardChestIdRef);
        // Steps with OpenNumber 0, 10 and 5 become 10, 5, 0, so a purchase count of 7 passes over
        // 10 and stops at 5.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const CardChestSequenceConfig* a, const CardChestSequenceConfig* b) {
                             return a->OpenNumber() > b->OpenNumber();
                         });
        return steps;
    });
}

EMBER_CONFIG_DECLARATION(CardChestConfig, EMBER_CARD_CHEST_MEMBERS,
                         D::Children<&Self::SequenceDesc>("SequenceDesc"))

}  // namespace Model::Configs
