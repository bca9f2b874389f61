/*
 * Supplies the address of a function-local static as an identity key; the stored value is
 * irrelevant.
 */
#include "client/battle/service/TestBattleService.h"

namespace Client {

const void* TestBattleService::TimeScaleModifierKey() {
    static const char key = 0;
    return &key;
}

}  // namespace Client
