#pragma once
// Plain singleton: created with T's default constructor on first access, kept for the process.

namespace Utility {

template <class T>
class Singleton {
public:
    static T* getInstance()
    {
        if (_instance == nullptr) {
            // Stored only once the constructor has returned.
            T* made = new T();
            _instance = made;
        }
        return _instance;
    }

protected:
    Singleton() = default;

private:
    // Never freed: managers live until the process ends.
    static inline T* _instance = nullptr;
};

} // namespace Utility
