/*
 * Simulates playback by counting time: Play starts the one main clip, PlayOneShot adds a countdown
 * beside it, and Update moves both on and ends them. Pausing holds both, while stopping or
 * disabling drops both. Sound starts also go through Note into one ring of records shared by all
 * sources, which history() reads back in order.
 */
#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

QV_REGISTER_TYPE(AudioSource)

namespace {
constexpr size_t kHistory = 512;
// Room for the names of a record from its first use, so that a full ring overwrites its oldest
// record in place.
constexpr size_t kNameRoom = 48;

// Sounds start in battle frames: the ring is made whole at the first sound, every record with
// room for its names, so that no later start allocates (a full ring overwrites its oldest).
struct HistoryRing {
    std::vector<AudioSource::Record> records;
    // Grows to kHistory and stays there; `oldest` leaves 0 only once the ring is full.
    size_t count = 0;
    size_t oldest = 0;
};

HistoryRing& History()
{
    static HistoryRing h;
    return h;
}

void Keep(std::string& into, const std::string& text)
{
    const size_t room = std::max(text.size(), kNameRoom);
    if (into.capacity() < room) {
        into.reserve(room);
    }
    into.assign(text);
}
} // namespace

// Joins two pieces: from the oldest record to the count, then from the start to the oldest. In a
// full ring with oldest at 3 that is 3 to 511, then 0 to 2. Before the ring is full, oldest is 0
// and the second piece is empty.
std::vector<AudioSource::Record> AudioSource::history()
{
    const HistoryRing& h = History();
    const auto begin = h.records.begin();
    const auto oldest = begin + static_cast<std::ptrdiff_t>(h.oldest);
    std::vector<Record> ordered(oldest, begin + static_cast<std::ptrdiff_t>(h.count));
    ordered.insert(ordered.end(), begin, oldest);
    return ordered;
}

void AudioSource::ClearHistory()
{
    // The records keep their storage, so a start after this does not build the ring again.
    History().count = 0;
    History().oldest = 0;
}

void AudioSource::Note(const AudioClip* c, bool oneShot)
{
    HistoryRing& h = History();
    if (h.records.size() < kHistory) {
        h.records.resize(kHistory);
        for (Record& r : h.records) {
            r.source.reserve(kNameRoom);
            r.clip.reserve(kNameRoom);
        }
    }
    Record* slot = nullptr;
    if (h.count < kHistory) {
        slot = &h.records[h.count++];
    } else {
        slot = &h.records[h.oldest];
        // Start 513 overwrites slot 0 and moves oldest to 1.
        h.oldest = (h.oldest + 1) % kHistory;
    }
    Keep(slot->source, name());
    static const std::string kNoClip;
    Keep(slot->clip, c ? c->name() : kNoClip);
    slot->oneShot = oneShot;
    slot->frame = Time::frameCount();
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled()) {
        return;
    }
    // Without a clip this only ends the previous one, and nothing is noted.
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
    // Only the length is kept, so the countdown does not need the clip to stay alive.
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

// With nothing playing the flag stays off; if set, it would hold back a later one-shot, since
// Update returns early on it.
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
    // A negative pitch counts as 0, which makes the time stand still.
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
        // A looping clip of length 0 stops in the other branch, as the subtraction would never end
        // on it. Subtracting keeps the overshoot: at length 1, a time of 2.25 becomes 0.25.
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
