#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(AudioSource)

namespace {
constexpr size_t kHistory = 512;
std::vector<AudioSource::Record>& History()
{
    static std::vector<AudioSource::Record> h;
    return h;
}
} // namespace

const std::vector<AudioSource::Record>& AudioSource::history() { return History(); }
void AudioSource::ClearHistory() { History().clear(); }

void AudioSource::Note(const AudioClip* c, bool oneShot)
{
    auto& h = History();
    if (h.size() >= kHistory) {
        h.erase(h.begin());
    }
    h.push_back({name(), c ? c->name() : std::string(), oneShot, Time::frameCount()});
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled()) {
        return;
    }
    _playing = clip.get() != nullptr;
    _paused = false;
    _time = 0.0f;
    if (_playing) {
        Note(clip.get(), false);
    }
}

void AudioSource::PlayOneShot(const AudioClip* c, float)
{
    if (c == nullptr) {
        c = clip.get();
    }
    if (c == nullptr || !isActiveAndEnabled()) {
        return;
    }
    _oneShotsLeft.push_back(c->length());
    Note(c, true);
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShotsLeft.clear();
}

void AudioSource::Pause() { _paused = _playing || !_oneShotsLeft.empty(); }
void AudioSource::UnPause() { _paused = false; }

bool AudioSource::isPlaying() const { return !_paused && (_playing || !_oneShotsLeft.empty()); }

void AudioSource::OnEnable()
{
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update()
{
    if (_paused) {
        return;
    }
    const float dt = Time::unscaledDeltaTime() * std::max(0.0f, pitch);
    for (float& left : _oneShotsLeft) {
        left -= dt;
    }
    _oneShotsLeft.erase(std::remove_if(_oneShotsLeft.begin(), _oneShotsLeft.end(), [](float l) { return l <= 0.0f; }),
        _oneShotsLeft.end());
    if (!_playing) {
        return;
    }
    const AudioClip* c = clip.get();
    if (c == nullptr) {
        _playing = false;
        return;
    }
    _time += dt;
    if (_time >= c->length()) {
        if (loop && c->length() > 0.0f) {
            while (_time >= c->length()) {
                _time -= c->length();
            }
        } else {
            _playing = false;
            _time = 0.0f;
        }
    }
}

} // namespace Engine
