/*
 * Two click handlers, each writing one fixed line to the log and changing no state.
 */
#include "framework/widget/UIManager.h"

#include "engine/Log.h"

QV_REGISTER_TYPE(UIManager)
QV_REGISTER_METHODS(UIManager, OnButtonClick, OnImageClick)

void UIManager::OnButtonClick() { Engine::Debug::Log("on button click"); }

void UIManager::OnImageClick() { Engine::Debug::Log("on image click"); }
