#pragma once
// The shortest decimal text that reads back as the same float ("0.5", "1", "0.2"), as a person would
// write it: node titles show durations this way and graph files keep their numbers this way.

#include <string>

namespace Kinetra::Core {

std::string FloatText(float value);

} // namespace Kinetra::Core
