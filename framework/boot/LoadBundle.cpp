/*
 * Runs the engine's animation bundle loader as a coroutine, on a path under the streaming assets
 * folder.
 */
#include "framework/boot/LoadBundle.h"

#include "engine/Application.h"
#include "engine/anim/AnimationInstancingManager.h"

QV_REGISTER_TYPE(LoadBundle)

void LoadBundle::Awake()
{
    StartCoroutine(Engine::AnimationInstancingManager::LoadAnimationBundle(
        Engine::Application::streamingAssetsPath() + "/AssetBundle/animationtexture"));
}
