#pragma once
// Purchase bookkeeping. Created by the boot loader right after the login, so that its store
// result callback is in place before the main scene opens; its records come with the store.
#include "framework/core/Singleton.h"

namespace Game {

class MgrPayment : public Utility::Singleton<MgrPayment> {
private:
    friend class Utility::Singleton<MgrPayment>;
    MgrPayment() = default;
};

} // namespace Game
