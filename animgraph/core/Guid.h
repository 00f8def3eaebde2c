#pragma once
// Node and port IDs: random GUIDs in their 36-character hyphenated lower-case text form.

#include <string>

namespace Kinetra::Core {

std::string NewGuid();

} // namespace Kinetra::Core
