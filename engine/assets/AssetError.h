#pragma once
// A data file that does not say what its reader needs. The message names the file and, where there is
// one, the field path, so the log line alone is enough to find and fix the file.

#include <stdexcept>

namespace Engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
