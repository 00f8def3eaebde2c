/*
 * Copies the text's settings into a draw item, scaling the font: 36 units at 2 pixels per unit
 * give 72.
 */
#include "engine/ui/Text.h"

namespace Engine {

bool Text::Describe(CanvasDrawItem& item, float pixelsPerUnit) const {
    item.kind = CanvasDrawItem::Kind::Text;
    item.text = _text;
    item.face = _face;
    item.fontSize = _fontSize * pixelsPerUnit;
    item.alignment = _alignment;
    return !_text.empty();
}

} // namespace Engine
