// The trainer's beep on the sound device: 850 Hz for 40 ms through the
// sound server's default output. The tone plays on its own; whoever beeps
// waits, and no call of the beep ever waits on the sound server.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

#include "base/Clock.h"

namespace lumora {

// Where a tone goes: the default audio output in the program, a stand-in in
// tests.
class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    // Makes the output ready for the tone, connecting anew to a sound server
    // that went away; false when there is none.
    virtual bool Open() = 0;
    // Starts the tone; false when the output failed at once.
    virtual bool Start() = 0;
    // Whether the output has counted the whole tone played.
    virtual bool Done() const = 0;
    // Stops the stream; false when something other than the tone's end
    // stopped it (a failure of the output).
    virtual bool Stop() = 0;
    // Called, from the event loop, when the output stops by itself while a
    // tone plays (the sound server went away).
    std::function<void()> on_stopped;
};

// The default audio output: on Linux the sound server's (PulseAudio, or
// PipeWire's PulseAudio server) through libpulse, elsewhere the system's
// through Qt Multimedia; silent where there is none.
std::unique_ptr<ToneOutput> AudioToneOutput();
// Whether there is an audio output at all; on Linux, whether a sound server
// answers and offers one, waiting at most two seconds for its answers.
bool HasAudioOutput();

class TonePlayer {
public:
    // Plays on `output`; its waits take their time from `clock`.
    explicit TonePlayer(Clock& clock = SystemClock(), std::unique_ptr<ToneOutput> output = AudioToneOutput());
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Starts 850 Hz for 40 ms and returns at once; the tone plays from the
    // event loop. A tone asked for while one plays follows it (one kept).
    // Without a working sound device it stays silent.
    void Play();
    // Whether a tone is still playing or waiting to play.
    bool Playing() const { return playing_; }
    // How many tones have started on the output.
    quint64 TonesStarted() const { return tones_started_; }

private:
    // The tone is out (or the output failed): closes the stream and plays
    // the tone that waits, if any.
    void Finish();
    // Notes the first failure on the silent-by-default lumora.tone category.
    void NoteFailure(const char* what);

    Clock& clock_;
    std::unique_ptr<ToneOutput> output_;
    std::unique_ptr<Clock::Alarm> progress_;  // looks at the output's progress
    std::unique_ptr<Clock::Alarm> tail_;      // the server's own buffer, once the output is through
    std::unique_ptr<Clock::Alarm> safety_;    // the longest a tone may take
    bool playing_ = false;
    bool queued_ = false;  // a tone asked for while one plays
    quint64 tones_started_ = 0;
    bool failure_noted_ = false;
};

}  // namespace lumora
