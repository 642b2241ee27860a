#pragma once
// Plain singleton: created with T's default constructor on first access, freed when the engine's
// runtime shuts down (the save records and objects it points into go then) and made afresh by
// the next access.

namespace Utility {

namespace Detail {
// Has `forget` run at the end of the runtime's next shutdown.
void ForgetAtShutdown(void (*forget)());
} // namespace Detail

template <class T>
class Singleton {
public:
    static T* getInstance()
    {
        if (_instance == nullptr) {
            // Stored only once the constructor has returned.
            T* made = new T();
            _instance = made;
            Detail::ForgetAtShutdown(&_forget);
        }
        return _instance;
    }

protected:
    Singleton() = default;

private:
    static void _forget()
    {
        // Forgotten before it goes: its destructor may ask for a fresh one, which goes too.
        T* gone = _instance;
        _instance = nullptr;
        delete gone;
    }

    static inline T* _instance = nullptr;
};

} // namespace Utility
