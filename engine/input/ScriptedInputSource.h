#pragma once
// Plays an input script back as an input source, on whatever clock the caller polls with.

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

#include <cstddef>
#include <vector>

namespace Engine {

class ScriptedInputSource final : public IInputSource {
public:
    // Entries may come in any order; those with equal times keep theirs.
    explicit ScriptedInputSource(std::vector<ScriptEntry> entries);

    // Hands over, first, the up halves of the presses and taps delivered by the previous poll, then every
    // entry due by `time` in script order.
    void Poll(double time, std::vector<InputEvent>& events) override;

    // True once every event, up halves included, has been handed over.
    bool Finished() const;
    // Time of the last entry; 0 for an empty script.
    double EndTime() const;

private:
    std::vector<ScriptEntry> _entries;
    std::size_t _next = 0;
    std::vector<InputEvent> _followUps;
};

} // namespace Engine
