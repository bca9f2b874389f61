/*
 * Gives both destructors one out-of-line definition in a single translation unit.
 */
#include "client/battle/army/IHeroInstanceSource.h"

namespace Client {

IHeroInstanceSource::~IHeroInstanceSource() = default;
NoHeroInstance::~NoHeroInstance() = default;

}  // namespace Client
