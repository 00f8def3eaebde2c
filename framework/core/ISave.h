#pragma once
// A framework service whose data the framework manager loads at start-up and saves on request.

namespace Vantor::Core {

class ISave {
public:
    virtual ~ISave() = default;
    virtual void LoadSave() = 0;
    // Writes the data that changed since the last save.
    virtual void Save() = 0;
};

} // namespace Vantor::Core
