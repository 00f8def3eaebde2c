#pragma once
// A character controller's contact during a move, and the hook that hears of it. Every enabled
// component of the moving object that implements the hook is told at the moment of each contact; a
// move that slides from a wall into a corner makes a contact with each. The pointers are valid during
// the call.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Engine {

struct ControllerColliderHit {
    // The controller that moved.
    CharacterController* controller = nullptr;
    // What it touched; another character controller is a collider too, then also `touchedController`.
    Collider* collider = nullptr;
    CharacterController* touchedController = nullptr;
    GameObject* gameObject = nullptr;
    // On the touched surface, and out of it towards the controller.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    // Of the whole move: which way it went and how far it had gone when the contact came.
    glm::vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

class IControllerColliderHitHandler {
public:
    virtual ~IControllerColliderHitHandler() = default;
    // May destroy or disable anything, the controller included; the move then ends or passes by.
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

} // namespace Engine
