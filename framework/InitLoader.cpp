/*
 * Registers InitLoader, whose Start hands over to the framework's startup.
 */
#include "framework/InitLoader.h"

#include "framework/QvMain.h"

QV_REGISTER_TYPE(InitLoader)

void InitLoader::Start() { QV::QvMain::Startup(); }
