/*
 * Defines the music interface's virtual destructor out of line, once.
 */
#include "client/ui/framework/IWindowChangeMusic.h"

namespace Client {

IWindowChangeMusic::~IWindowChangeMusic() = default;

}  // namespace Client
