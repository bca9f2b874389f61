#include "base/Guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Ember {

std::string NewGuidString() {
    // One generator per thread: battles on several threads each draw their own ids.
    thread_local boost::uuids::random_generator generator;
    return boost::uuids::to_string(generator());
}

}  // namespace Ember
