#pragma once
// Contracts of the framework's services.

namespace QV {

class IService {
public:
    virtual ~IService() = default;
    virtual void Init() = 0;
    virtual void Close() = 0;
};

// A service that wants a call every frame.
class IUpdateableService {
public:
    virtual ~IUpdateableService() = default;
    virtual void Update() = 0;
};

// A service told of application pause and resume.
class IPauseableService {
public:
    virtual ~IPauseableService() = default;
    virtual void Pause(bool isPause) = 0;
};

} // namespace QV
