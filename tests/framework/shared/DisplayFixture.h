#pragma once
// A scene holding one text display on a canvas, its label beside it, for the display tests.

#include "engine/ui/Text.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <functional>
#include <string>

namespace Fendra::Testing {

class DisplayFixture : public InterfaceFixture {
protected:
    static constexpr glm::vec2 DisplayCenter{270.0f, 480.0f};

    // `configure` runs while the scene is built, before the display wakes. Each call loads a scene of
    // its own, in place of the one before.
    template <class T>
    T& BuildDisplay(const std::function<void(T&)>& configure = {}) {
        T* display = nullptr;
        LoadScene("Display " + std::to_string(++_builds), [&](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene);
            Engine::GameObject& object =
                AddElement(canvas.GetGameObject(), "Display", DisplayCenter, {200, 80});
            label = &object.AddComponent<Engine::Text>();
            display = &object.AddComponent<T>();
            if (configure) configure(*display);
        });
        return *display;
    }

    const std::string& Shown() const { return label->GetText(); }

    Engine::Text* label = nullptr;

private:
    int _builds = 0;
};

} // namespace Fendra::Testing
