#include "client/core/TaskPool.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <utility>

namespace Client::Tasks {
namespace {

boost::asio::thread_pool& Pool() {
    // Never destroyed: a worker caught in work that never returns could not be joined, and
    // the process must still exit.
    static auto* pool = new boost::asio::thread_pool(TaskPoolWorkers);
    return *pool;
}

}  // namespace

void PostToTaskPool(std::shared_ptr<Battle::IPoolWork> work) {
    boost::asio::post(Pool(), [work = std::move(work)] { work->RunPart(0); });
}

}  // namespace Client::Tasks
