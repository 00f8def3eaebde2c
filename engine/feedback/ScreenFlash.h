#pragma once
// Flashes the whole screen with a colour whose alpha fades to nothing over the duration.
//
// It shows an image the game gives it, or, given none, an overlay of its own: a child of the player's
// object, made the first time the flash begins, with a canvas above the interface (OverlaySortingOrder)
// and a full-screen image that lets touches through. Between flashes the image is disabled.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"

#include <glm/vec4.hpp>

namespace Engine {

struct ScreenFlashSettings {
    // At the start of the flash.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.6f};
    float duration = 0.25f;
    // Flashed in place of an overlay of the player's own; its object must be active.
    Image* image = nullptr;
};

class ScreenFlash final : public FeedbackEffect {
public:
    static constexpr int OverlaySortingOrder = 1000;

    explicit ScreenFlash(const ScreenFlashSettings& settings = {});

    // The image given, or the overlay's once made; null before that, and once it is destroyed.
    Image* FlashImage() const { return _image.Get(); }

    float Duration() const override { return _duration; }
    void Begin(const FeedbackContext& context) override;
    void Step(float seconds) override;
    void End() override;

private:
    void Show(float alpha);

    glm::vec4 _color;
    float _duration;
    WeakRef<Image> _image;
    // A flash given an image that is gone since shows nothing, rather than an overlay in its place.
    bool _imageGiven;
};

} // namespace Engine
