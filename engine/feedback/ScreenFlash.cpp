/*
 * Drives an image's alpha from the configured colour's value down to zero, enabling the image in
 * Begin and disabling it in End. Colour changes go through Show, which does nothing once the image
 * is gone.
 */
#include "engine/feedback/ScreenFlash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

Image& MakeOverlay(GameObject& owner) {
    GameObject& object = owner.CreateChild("Screen Flash");
    object.UseTransform<RectTransform>();
    object.AddComponent<Canvas>().SetSortingOrder(ScreenFlash::OverlaySortingOrder);
    auto& image = object.AddComponent<Image>();
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

ScreenFlash::ScreenFlash(const ScreenFlashSettings& settings)
    : _color(settings.color), _duration(settings.duration), _image(settings.image),
      _imageGiven(settings.image != nullptr) {}

void ScreenFlash::Begin(const FeedbackContext& context) {
    // An overlay destroyed since the last flash is made anew here.
    if (!_imageGiven && !_image) _image.Reset(&MakeOverlay(context.owner));
    if (Image* image = _image.Get()) image->SetEnabled(true);
    Show(_color.a);
}

// The player calls this only while seconds is below the duration, so the divisor is above zero. An
// alpha of 0.6 is 0.3 halfway through.
void ScreenFlash::Step(float seconds) { Show(_color.a * (1.0f - seconds / _duration)); }

void ScreenFlash::End() {
    Show(0.0f);
    if (Image* image = _image.Get()) image->SetEnabled(false);
}

void ScreenFlash::Show(float alpha) {
    if (Image* image = _image.Get()) image->SetColor({_color.r, _color.g, _color.b, alpha});
}

} // namespace Engine
