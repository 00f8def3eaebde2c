/*
 * Sizes an image to its sprite and describes it for the draw list, fill included.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::SetNativeSize() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return false;
    const std::optional<glm::ivec2> size = SpriteNativeSize(_sprite.name);
    if (!size) return false;
    // With the anchors together, their span adds nothing, so the size delta is the whole size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(glm::vec2(*size));
    return true;
}

bool Image::Describe(CanvasDrawItem& item, float) const {
    item.kind = CanvasDrawItem::Kind::Image;
    item.sprite = _sprite.name;
    item.fillMethod = _fillMethod;
    item.fillAmount = _fillAmount;
    // An empty fill draws nothing; without a fill method the amount is ignored.
    return _fillMethod == ImageFillMethod::None || _fillAmount > 0.0f;
}

} // namespace Engine
