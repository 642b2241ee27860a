#include "framework/ui/HeroRawImage.h"

#include "framework/ui/RawImageControl.h"

QV_REGISTER_TYPE(HeroRawImage)

void HeroRawImage::ShowPlayer(int heroTmplId) { RawImageControl::ShowPlayer(heroTmplId); }

// Dragging right turns the model by a negative angle.
void HeroRawImage::OnDrag(Engine::PointerEventData& e) { RawImageControl::RotatePlayer(-(e.delta.x * anglePerPixel)); }

void HeroRawImage::OnDisable() { RawImageControl::Hide(); }
