#pragma once
// Kept for the meta's includes; the callable lives with the services so that rows can ask for it.
#include "services/MetaUIClickAction.h"
