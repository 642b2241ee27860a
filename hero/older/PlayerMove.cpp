#include "hero/older/PlayerMove.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

QV_REGISTER_TYPE(PlayerMove)

void PlayerMove::Update()
{
    const float dt = Engine::Time::deltaTime();
    const float h = Engine::Input::GetAxis("Horizontal") * dt * speed;
    const float v = Engine::Input::GetAxis("Vertical") * dt * speed;
    if (h == 0.0f && v == 0.0f) {
        return;
    }
    // The axes cross over: vertical moves along x, horizontal against z, at a fixed height.
    const Engine::Vector3 p = transform()->position();
    transform()->SetPosition(Engine::Vector3(p.x + v, 0.5f, p.z - h));
}
