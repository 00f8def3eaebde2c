#pragma once
// The fighter that answers a super punch aimed at it. The enemy's super punch finds its opponent as a
// listener through this interface, so the enemy never names the player's class.

#include <functional>

namespace Engine {
class Transform;
} // namespace Engine

namespace Fendra::FightingSystem {

class ISuperPunchListener {
public:
    virtual ~ISuperPunchListener() = default;
    // Called as the super punch winds up, with the hand it is thrown by. `continueSuperPunch` lets the
    // punch go on; the listener calls it exactly once, when its answer is known.
    virtual void StartListeningForSuperPunch(std::function<void(bool)> continueSuperPunch,
                                             Engine::Transform& hand) = 0;
};

} // namespace Fendra::FightingSystem
