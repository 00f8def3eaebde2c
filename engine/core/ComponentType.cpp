/*
 * A single atomic counter gives each caller a different index.
 */
#include "engine/core/ComponentType.h"

#include <atomic>

namespace Engine {

std::size_t ComponentType::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace Engine
