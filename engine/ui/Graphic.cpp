/*
 * Looks up a widget's rectangle and canvas afresh on each call; rectTransform() is null when the
 * object has a plain transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

QV_REGISTER_TYPE(Graphic)

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

} // namespace Engine
