/*
 * Declares the criteria row, naming both the stored criterion and the parsed object its getter
 * returns.
 */
#include "config/economy/CriteriaConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CriteriaConfig, EMBER_CRITERIA_MEMBERS,
                         D::Field<&Self::criteria_>("criteria", "criteria"),
                         D::Children<&Self::Criteria>("Criteria"))

}  // namespace Model::Configs
