#pragma once
// The framework's service registry and driver. It starts itself on the first use of any of
// its operations: it creates the persistent "QvGlobal" object that relays frames, pause and
// quit, then runs Startup once.
#include "engine/Event.h"
#include "engine/TypeName.h"
#include "framework/core/IService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace QV {

class QvMain {
public:
    static void Startup();

    // The registered service whose concrete type is exactly T; throws when there is none.
    template <class T>
    static T& Get();

    static void Update();
    static void Pause(bool pause);
    static void Quit();
    // Asks the application to quit normally (the quit button, the cancel of a forced update).
    static void QuitGame();
    // The fatal form: logs the error that ends the game and quits with the host's failure code;
    // the error reaches the host's standard error in every build.
    static void QuitGame(std::string_view fatalError);

    static Engine::Event<>::Id SubscribeOnQuit(std::function<void()> callback);
    static void UnsubscribeOnQuit(Engine::Event<>::Id id);

    static bool IsStarted();
    static size_t ServiceCount();

private:
    static void FirstUse();
    static void Close();
    static void RegisterService(std::unique_ptr<IService> service);
    static IService* Find(std::type_index type);
};

template <class T>
T& QvMain::Get()
{
    FirstUse();
    IService* service = Find(std::type_index(typeid(T)));
    if (service == nullptr) {
        throw std::runtime_error("Service " + std::string(Engine::QualifiedName<T>()) + " hasn't registered");
    }
    return static_cast<T&>(*service);
}

} // namespace QV
