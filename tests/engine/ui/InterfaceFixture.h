/*
 * Drives the runtime with pointer events one frame at a time, and builds canvases and elements
 * whose positions are easy to work out in pixels. Each pointer helper wraps its event in a new
 * scripted source, hands it to the runtime and ticks once, so results can be checked as soon as
 * the call returns. The journal component records what the objects hear as text, in the order they
 * hear it.
 */
#pragma once
// A runtime with a scripted pointer, and helpers to build an interface in code.

#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Fendra::Testing {

class InterfaceFixture : public RuntimeFixture {
protected:
    // Runs one frame in which the pointer events happen.
    void Step(std::vector<Engine::InputEvent> events = {}) {
        std::vector<Engine::ScriptEntry> entries;
        // With zero times, every event is due in the source's first frame, in the order given.
        for (Engine::InputEvent& event : events) entries.push_back({0.0, 0, std::move(event)});
        // The runtime gets a plain pointer, so the fixture has to keep the source alive between
        // steps. This assignment destroys the previous source, so the new one must be set before
        // the next tick.
        _source = std::make_unique<Engine::ScriptedInputSource>(std::move(entries));
        runtime.SetInputSource(_source.get());
        runtime.Tick(Frame);
    }
    static Engine::InputEvent Pointer(Engine::InputEventType type, glm::vec2 at, int id = 0) {
        // The id tells pointers apart, so tests can hold several fingers down at once. Pointer
        // events carry no key.
        return {type, Engine::KeyCode::None, id, at};
    }
    void Down(glm::vec2 at, int id = 0) { Step({Pointer(Engine::InputEventType::PointerDown, at, id)}); }
    void MoveTo(glm::vec2 at, int id = 0) { Step({Pointer(Engine::InputEventType::PointerMove, at, id)}); }
    void Up(glm::vec2 at, int id = 0) { Step({Pointer(Engine::InputEventType::PointerUp, at, id)}); }
    // Takes two frames, one for the press and one for the release. To get both into one frame,
    // pass both events to Step.
    void Tap(glm::vec2 at, int id = 0) {
        Down(at, id);
        Up(at, id);
    }

    // A canvas whose reference is the screen, so that canvas units are pixels.
    static Engine::Canvas& AddCanvas(Engine::Scene& scene, const std::string& name = "Canvas") {
        Engine::GameObject& object = scene.CreateGameObject(name);
        object.UseTransform<Engine::RectTransform>();
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({540.0f, 960.0f});
        return canvas;
    }

    // An element of `size` centred at `center` of its parent's rectangle, from the parent's bottom-left.
    static Engine::GameObject& AddElement(Engine::GameObject& parent, const std::string& name,
                                          glm::vec2 center, glm::vec2 size) {
        Engine::GameObject& object = parent.CreateChild(name);
        auto& rect = object.UseTransform<Engine::RectTransform>();
        // With both anchors on the parent's bottom-left corner, the size delta is the whole size
        // and the position counts from that corner. An element at (50, 50) in a parent whose
        // corner is at (100, 100) lands at (150, 150).
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        return object;
    }

    static Engine::GameObject& AddImage(Engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                        glm::vec2 size) {
        Engine::GameObject& object = AddElement(parent, name, center, size);
        // The sprite takes the object's name, so tests can recognise the element in a draw list.
        object.AddComponent<Engine::Image>().SetSprite({name});
        return object;
    }

private:
    std::unique_ptr<Engine::ScriptedInputSource> _source;
};

// Writes "<label>.<event>" for every pointer event its object hears.
class PointerJournal : public Engine::Component,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    // The list is not owned and has to outlive the component. With every handler implemented, the
    // object also takes presses, clicks and drags that would otherwise bubble further up.
    PointerJournal(std::vector<std::string>& journal, std::string label)
        : journal(&journal), label(std::move(label)) {}

    void OnPointerEnter(const Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const Engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const Engine::PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(const Engine::PointerEventData& data) override {
        Note("drag");
        // Keeps a copy, so a test can inspect the latest drag after the frame is over. Begin and
        // end of a drag do not change it.
        lastDrag = data;
    }
    void OnEndDrag(const Engine::PointerEventData&) override { Note("end-drag"); }

    std::vector<std::string>* journal;
    std::string label;
    Engine::PointerEventData lastDrag;

private:
    void Note(const std::string& event) { journal->push_back(label + "." + event); }
};

} // namespace Fendra::Testing
