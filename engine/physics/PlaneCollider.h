#pragma once
// PlaneCollider: an endless floor through the object's position, facing the object's up. Everything
// below it is solid, so nothing falls through however fast it moves.

#include "engine/physics/Collider.h"

namespace Engine {

class PlaneCollider final : public Collider {
private:
    ColliderShape ComputeWorldShape() const override;
};

} // namespace Engine
