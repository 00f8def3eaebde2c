/*
 * Limits the fill to 0..1 and describes the image for drawing; Describe returns false when a fill
 * method is set and the amount is 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::Describe(CanvasDrawItem& item, float) const {
    item.kind = CanvasDrawItem::Kind::Image;
    item.sprite = _sprite.name;
    item.fillMethod = _fillMethod;
    item.fillAmount = _fillAmount;
    return _fillMethod == ImageFillMethod::None || _fillAmount > 0.0f;
}

} // namespace Engine
