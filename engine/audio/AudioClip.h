#pragma once
// A sound: a name and a length in seconds, loaded by path from a ".clip" JSON file
// ({ "length": 1.25 }). A missing path gives absent.
#include "engine/Object.h"

#include <memory>
#include <string>

namespace Engine {

class AudioClip final : public Object {
    QV_TYPE_NAME("Engine.AudioClip")

public:
    float length() const { return _length; }
    // A clip made in code (tests); not an asset.
    static std::unique_ptr<AudioClip> Create(std::string name, float length);

private:
    friend struct AudioClipLoader;
    explicit AudioClip(bool asset);
    float _length = 0.0f;
};

} // namespace Engine
