/*
 * Keeps the playing voices in a main-thread list and a second, locked list that the sound card's
 * side turns into samples. AudioSource starts, stops, pauses and seeks voices; Advance moves their
 * clocks, drops finished ones and sets gains, and Publish carries the outcome over to the locked
 * list. Render reads only that list and the open streams and moves its own cursor, so a change to
 * a voice is not heard before the next Publish. The voices and the record have no lock and must
 * stay on the main thread.
 */
#include "engine/Media/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioSource.h"

namespace engine {

namespace {
bool g_installed = false;
}

AudioMixer::AudioMixer() {
    voices_.reserve(64);
    render_.reserve(64);
    record_.reserve(256);
}

AudioMixer& AudioMixer::Get() {
    static AudioMixer* mixer = new AudioMixer();  // lives for the whole process, like the engine
    return *mixer;
}

void AudioMixer::Install() {
    // The flag outlives Reset: a second call would hand the engine the same hooks again, and
    // Advance could then move the voices twice in one frame.
    if (g_installed) return;
    g_installed = true;
    Engine::Hooks h;
    h.clock = [] { Get().Advance(Time::unscaledDeltaTime()); };
    // Starts and stops of this frame reach the sound card now rather than a frame later.
    h.afterDestroy = [] { Get().Publish(); };
    h.reset = [] { Get().Reset(); };
    Engine::Get().AddHooks(std::move(h));
}

// nextId_ is not set back, so an id still held from before the reset cannot match a later voice.
// Recording stays on if it was on; only its entries go.
void AudioMixer::Reset() {
    voices_.clear();
    record_.clear();
    AudioListener::volume = 1.0f;
    std::lock_guard<std::mutex> lock(mutex_);
    render_.clear();
    streams_.clear();
}

std::shared_ptr<AudioStream> AudioMixer::OpenStream(int frequency, double bufferSeconds) {
    // Built before the lock is taken, so Render does not wait while the buffer is allocated. The
    // list shares ownership: the stream is mixed until CloseStream or Reset, even if the caller
    // lets go of it.
    auto stream = std::make_shared<AudioStream>(frequency, bufferSeconds);
    std::lock_guard<std::mutex> lock(mutex_);
    streams_.push_back(stream);
    return stream;
}

void AudioMixer::CloseStream(const std::shared_ptr<AudioStream>& stream) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase(streams_, stream);
}

std::size_t AudioMixer::streamCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return streams_.size();
}

AudioMixer::Voice* AudioMixer::Find(std::uint64_t id) {
    for (auto& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(std::uint64_t id) const {
    for (auto& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

// Multiplies volume, scale and listener volume, so 0.5 for each gives 0.125. Infinity and NaN
// become silence before the clamp, since std::clamp would let a NaN through to the mix.
float AudioMixer::GainOf(const Voice& v) const {
    const AudioSource* s = v.owner.get();
    if (!s || s->mute) return 0.0f;
    float g = s->volume * v.scale;
    if (!s->ignoreListenerVolume) g *= AudioListener::volume;
    if (!std::isfinite(g)) return 0.0f;
    return std::clamp(g, 0.0f, 1.0f);
}

void AudioMixer::Record(AudioEvent::Kind kind, const AudioSource& owner, const AudioClip* clip, float scale) {
    if (!recording_) return;
    AudioEvent e;
    e.kind = kind;
    e.source = owner.gameObject().name;
    e.clip = clip ? clip->name : std::string();
    e.time = Time::unscaledTimeAsDouble();
    e.frame = Time::frameCount();
    e.volume = owner.volume * scale;
    float g = owner.mute ? 0.0f : owner.volume * scale * (owner.ignoreListenerVolume ? 1.0f : AudioListener::volume);
    e.gain = std::isfinite(g) ? std::clamp(g, 0.0f, 1.0f) : 0.0f;
    record_.push_back(std::move(e));
}

// Returns an id, not a pointer, because voices_ moves its elements when it grows or is compacted.
// Ids start at 1, which leaves 0 to mean no voice.
std::uint64_t AudioMixer::StartVoice(AudioSource& owner, const AudioClip& clip, bool oneShot, float scale, double startTime) {
    Voice v;
    v.id = ++nextId_;
    v.owner = Ref<AudioSource>(&owner);
    v.clip = Ref<AudioClip>(const_cast<AudioClip*>(&clip));
    v.data = clip.sharedData();
    v.clipName = clip.name;
    v.channels = clip.channels();
    v.frequency = clip.frequency();
    v.frames = clip.samples();
    v.time = std::clamp(startTime, 0.0, static_cast<double>(clip.length()));
    v.scale = scale;
    v.oneShot = oneShot;
    v.loop = !oneShot && owner.loop;
    // Needs owner and scale set above. Publish may run before the next Advance and would otherwise
    // send out a gain of 0.
    v.gain = GainOf(v);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::StopVoices(const AudioSource& owner, bool mainToo, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner.raw() != &owner) return false;
        return v.oneShot ? oneShotsToo : mainToo;
    });
}

void AudioMixer::PauseVoices(const AudioSource& owner, bool paused) {
    for (auto& v : voices_) {
        if (v.owner.raw() == &owner) v.paused = paused;
    }
}

bool AudioMixer::HasVoice(std::uint64_t id) const { return id != 0 && Find(id) != nullptr; }

double AudioMixer::VoiceTime(std::uint64_t id) const {
    const Voice* v = Find(id);
    return v ? v->time : 0.0;
}

void AudioMixer::SeekVoice(std::uint64_t id, double time) {
    if (Voice* v = Find(id)) {
        double len = v->frequency > 0 ? static_cast<double>(v->frames) / v->frequency : 0.0;
        v->time = std::clamp(time, 0.0, len);
        v->seek = true;
    }
}

void AudioMixer::Advance(double dt) {
    std::size_t write = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        AudioSource* s = v.owner.get();
        bool keep = s != nullptr;
        // A source whose clip was replaced stops playing the old one.
        if (keep && !v.oneShot && s->clip.get() != v.clip.get()) {
            Record(AudioEvent::Kind::Stop, *s, v.clip.get(), 1.0f);
            s->voice_ = 0;
            keep = false;
        }
        if (keep) {
            v.loop = !v.oneShot && s->loop;
            const double len = v.frequency > 0 ? static_cast<double>(v.frames) / v.frequency : 0.0;
            if (!v.paused) v.time += dt;
            if (v.time >= len) {
                if (v.loop && len > 0) {
                    // Keeps the overshoot so the loop stays in step: a 2 s clip at 2.3 s goes on
                    // from 0.3 s. A clip of length 0 takes the other branch, which avoids fmod by
                    // zero.
                    v.time = std::fmod(v.time, len);
                } else {
                    AudioEvent::Kind kind = AudioEvent::Kind::End;
                    if (recording_) {
                        AudioEvent e;
                        e.kind = kind;
                        e.source = s->gameObject().name;
                        e.clip = v.clipName;
                        e.time = Time::unscaledTimeAsDouble();
                        e.frame = Time::frameCount();
                        e.volume = s->volume * v.scale;
                        e.gain = GainOf(v);
                        record_.push_back(std::move(e));
                    }
                    // The source may already hold a newer voice, whose id must not be cleared by
                    // an older one ending.
                    if (!v.oneShot && s->voice_ == v.id) {
                        s->voice_ = 0;
                        s->pausedTime_ = 0;
                    }
                    keep = false;
                }
            }
            v.gain = GainOf(v);
        }
        if (keep) {
            // Skips moving a voice onto itself, which could empty its strings and pointers.
            if (write != i) voices_[write] = std::move(v);
            ++write;
        }
    }
    voices_.resize(write);
    Publish();
}

void AudioMixer::Publish() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& r : render_) r.seen = false;
    for (auto& v : voices_) {
        RenderVoice* r = nullptr;
        for (auto& rv : render_) {
            if (rv.id == v.id) {
                r = &rv;
                break;
            }
        }
        if (!r) {
            render_.push_back({});
            r = &render_.back();
            r->id = v.id;
            r->data = v.data;
            r->channels = v.channels;
            r->frequency = v.frequency;
            r->frames = v.frames;
            v.seek = true;
        }
        // The cursor is written only for new or sought voices. Copying time on each call would
        // make playback jump, as Render moves the cursor by whole buffers and Advance moves time
        // by frames.
        if (v.seek) {
            r->cursor = v.time * v.frequency;
            v.seek = false;
        }
        r->gain = v.owner ? v.gain : 0.0f;
        r->loop = v.loop;
        r->paused = v.paused;
        r->seen = true;
    }
    std::erase_if(render_, [](const RenderVoice& r) { return !r.seen; });
}

void AudioMixer::Render(std::span<float> out, int sampleRate) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (sampleRate <= 0) return;
    const std::size_t frames = out.size() / 2;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& r : render_) {
        if (r.paused || r.frames <= 0 || !r.data) continue;
        const float* d = r.data->data();
        // Clip frames per output frame: a 22050 Hz clip at 44100 Hz moves by 0.5, so every second
        // output frame falls halfway between two clip frames.
        const double step = static_cast<double>(r.frequency) / sampleRate;
        const int ch = r.channels;
        const std::int64_t n = r.frames;
        const float gain = r.gain;
        double cursor = r.cursor;
        for (std::size_t i = 0; i < frames; ++i) {
            if (cursor >= static_cast<double>(n)) {
                if (!r.loop) break;
                cursor = std::fmod(cursor, static_cast<double>(n));
            }
            const auto i0 = static_cast<std::int64_t>(cursor);
            const float frac = static_cast<float>(cursor - static_cast<double>(i0));
            std::int64_t i1 = i0 + 1;
            // The last frame blends into the first when looping and into itself otherwise; without
            // this, b would point past the samples.
            if (i1 >= n) i1 = r.loop ? 0 : n - 1;
            const float* a = d + i0 * ch;
            const float* b = d + i1 * ch;
            float left = a[0] + (b[0] - a[0]) * frac;
            float right = ch > 1 ? a[1] + (b[1] - a[1]) * frac : left;
            out[2 * i] += left * gain;
            out[2 * i + 1] += right * gain;
            cursor += step;
        }
        r.cursor = cursor;
    }
    // Each stream takes its own lock inside this one, so code holding a stream's lock must not
    // call the mixer's locking methods.
    for (auto& stream : streams_) stream->MixInto(out, sampleRate);
    // Clamped only once everything is summed: 0.8 + 0.7 - 0.6 gives 0.9, while clamping on the way
    // would give 0.4.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
