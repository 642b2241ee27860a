#pragma once
// Trigger cool-downs by key, shared by every buff on every owner that names the key, for the
// whole process. An entry is the logic time its cool-down ends; entries are overwritten, never
// removed (logic time only grows, so an old one lies in the past).
#include "framework/core/Singleton.h"

#include <map>

namespace Skill {

class BuffColdTimeMgr : public Utility::Singleton<BuffColdTimeMgr> {
public:
    bool IsColdTime(int key) const;
    // coldTime: the absolute logic time the cool-down ends.
    void SetColdTime(int key, int coldTime) { _coldTimeMap[key] = coldTime; }
    // 0 for a key never set.
    int GetColdTime(int key) const;

private:
    std::map<int, int> _coldTimeMap;
};

} // namespace Skill
