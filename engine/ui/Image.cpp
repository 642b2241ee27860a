/*
 * Keeps the fill in range and sizes the element to its sprite; without a sprite or a
 * RectTransform, SetNativeSize() changes nothing.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

QV_REGISTER_TYPE(Image)

void Image::SetFillAmount(float amount) { fillAmount = Math::Clamp01(amount); }

void Image::SetNativeSize()
{
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite) {
        return;
    }
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->width());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->height());
}

} // namespace Engine
