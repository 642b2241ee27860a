#pragma once
// STAND-IN for the SDK facade until it lands: the two calls the boot loader makes.
#include "engine/Json.h"
#include "engine/TypeName.h"
#include "framework/IService.h"

#include <string>

namespace QV {

class SdkService : public IService {
    QV_TYPE_NAME("QV.SdkService")

public:
    void Init() override {}
    void Close() override {}
    void SetUserId(const std::string& userId)
    {
        if (!_hasInit) {
            _hasInit = !userId.empty();
        }
    }
    void LogEvent(const std::string&, const Engine::Json& = {}) {}
    bool hasInit() const { return _hasInit; }

private:
    bool _hasInit = false;
};

} // namespace QV
