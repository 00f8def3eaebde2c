#pragma once
// Interfaces a component implements to hear about pointers over its object.
//
// Press, release, click and the drag events go to the nearest object, from the one under the pointer
// up through its parents, with an enabled component that implements the interface; every such
// component on that object hears it. Enter and exit go to each object the pointer comes onto or
// leaves, the object under it and all its parents: moving from a child to its parent exits only the
// child.
//
// Order, for a pointer that goes down, moves and goes up:
//   enter  when the pointer comes onto the object (a finger: as it touches down)
//   down, then initialize-potential-drag at the object that will take drags
//   begin-drag and the first drag once it has moved past the drag threshold, then a drag each move;
//     a drag that begins elsewhere than the press sends that press its up and cancels its click
//   up at the object that took the down; click there too if the pointer is still over it; end-drag
//   exit  when the pointer leaves (a finger: as it lifts)

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

} // namespace Engine
