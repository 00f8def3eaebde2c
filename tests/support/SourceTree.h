#pragma once
// The checkout the tests were built from, for test data kept beside the tests. (__FILE__ cannot say:
// the compiler cache compiles with paths relative to the build folder.)

#include "engine/assets/Resources.h"

#include <filesystem>

namespace Fendra::Testing {

inline std::filesystem::path SourceTree() { return Engine::Resources::DefaultRoot().parent_path(); }

} // namespace Fendra::Testing
