#pragma once
// A sprite, or a plain rectangle without one, stretched over the element's rectangle and tinted by the
// graphic's colour; optionally filled only up to an amount (a health bar, a cooldown ring). The fill does
// not change what the pointer hits.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <utility>

namespace Engine {

class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    ImageFillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the element to its picture's own size, a canvas unit a pixel, pinning its anchors together
    // at their lower corner as a fixed size needs. False, and the element unchanged, when the sprite is
    // a built-in shape or has no readable picture, or the object is not an interface element.
    bool SetNativeSize();

    bool Describe(CanvasDrawItem& item, float pixelsPerUnit) const override;

private:
    Sprite _sprite;
    ImageFillMethod _fillMethod = ImageFillMethod::None;
    float _fillAmount = 1.0f;
};

} // namespace Engine
