#pragma once
// Deactivates every scene object once when the application quits, so that every component is
// told it is disabled while all managers still exist.

namespace Utility {

class SingletonApplicationQuit {
public:
    static void DoApplicationQuitClear();
    static bool IsApplicationQuitCleared();
};

} // namespace Utility
