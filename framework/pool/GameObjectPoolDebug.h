#pragma once
// A counting aid: how many particle systems the instances handed out through the pool rules
// carry, recounted at most once per second of engine time.
#include <map>

namespace Utility {

class GameObjectPoolDebug {
public:
    static int CaculateParticleAmount();

private:
    static inline float _particleNextCaculateTime = 0.0f;
    static inline int _particleAmount = 0;
    static inline std::map<int, int> _prefabParticleAmount; // template instance id -> particle systems
};

} // namespace Utility
