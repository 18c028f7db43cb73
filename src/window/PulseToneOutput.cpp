// The beep on the sound server's default output, through libpulse: the
// output of Linux desktops, where PulseAudio or PipeWire's PulseAudio server
// plays the sound. Built where libpulse is found (LUMORA_HAVE_LIBPULSE);
// elsewhere QtToneOutput.cpp plays the beep through Qt Multimedia.
//
// Qt's own audio sink is not used here: in Qt 6.4, starting a QAudioSink on
// PulseAudio waits, with no end, for its stream to become ready, and a stream
// whose server goes away (a restart of the user's sound server) or stops
// answering before it is ready never does, so the window would stop for
// good. Moving that call to a thread of its own does not help either: Qt's
// connection then aborts the program when it is released at exit, with that
// thread still waiting on it. Here nothing waits on the server: a libpulse
// thread runs the connection and its callbacks, the beep asks for the tone
// and hears back once the server has played it, and the player's own alarms
// end every beep (TonePlayer.cpp).
#include "window/TonePlayer.h"

#if LUMORA_HAVE_LIBPULSE

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "window/Tone.h"

namespace lumora {

namespace {

constexpr int kSampleRate = 48000;
// Longest HasAudioOutput waits for the sound server's answers.
constexpr auto kAnswerWait = std::chrono::seconds(2);
// A buffer size left for the server to choose.
constexpr std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

class Loop {
public:
    Loop() : loop_(pa_threaded_mainloop_new()) {
        if (loop_ != nullptr && pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
        }
    }
    // Ends the thread: no callback comes after this. Not with the lock held.
    ~Loop() {
        if (loop_ != nullptr) {
            pa_threaded_mainloop_stop(loop_);
            pa_threaded_mainloop_free(loop_);
        }
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    bool Running() const { return loop_ != nullptr; }

    class Lock {
    public:
        explicit Lock(const Loop& loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_.loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_.loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        const Loop& loop_;
    };

    // A new connection to the default sound server, on its way, reporting
    // its states to `on_state`; null when it failed at once (no server to be
    // found). No server is started for it. With the lock held.
    pa_context* Connect(pa_context_notify_cb_t on_state, void* data) const {
        QByteArray name = QCoreApplication::applicationName().toUtf8();
        if (name.isEmpty()) {
            name = "Lumora";
        }
        pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop_), name.constData());
        if (context == nullptr) {
            return nullptr;
        }
        pa_context_set_state_callback(context, on_state, data);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Disconnect(context);
            return nullptr;
        }
        return context;
    }
    // Closes a connection; its callbacks are not called any more. With the
    // lock held.
    void Disconnect(pa_context* context) const {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }

private:
    pa_threaded_mainloop* loop_;
};

bool Ended(int context_state) {
    return context_state == PA_CONTEXT_FAILED || context_state == PA_CONTEXT_TERMINATED;
}

// The tone on a stream of its own to the sound server's default output,
// which follows whatever output the user makes the default. The connection
// stays between tones; the first tone after the server went away connects
// anew.
class AudioOutput final : public ToneOutput {
public:
    AudioOutput()
        : samples_(ToneSamples(kSignalFrequencyHz, kSignalDurationMs, kSampleRate)),
          loop_(std::make_unique<Loop>()) {
        if (!loop_->Running()) {
            loop_.reset();
        }
        if (loop_) {
            // Connected from the start, the first beep finds the server ready.
            const Loop::Lock lock(*loop_);
            context_ = loop_->Connect(&OnContextState, this);
        }
    }

    ~AudioOutput() override {
        if (loop_) {
            {
                const Loop::Lock lock(*loop_);
                CloseStream();
                if (context_ != nullptr) {
                    loop_->Disconnect(context_);
                }
            }
            loop_.reset();
        }
    }

    bool Open() override {
        if (!loop_) {
            return false;
        }
        const Loop::Lock lock(*loop_);
        if (context_ != nullptr && Ended(pa_context_get_state(context_))) {
            loop_->Disconnect(context_);
            context_ = nullptr;
        }
        if (context_ == nullptr) {
            context_ = loop_->Connect(&OnContextState, this);
        }
        return context_ != nullptr;
    }

    bool Start() override {
        const Loop::Lock lock(*loop_);
        ++streams_;
        failed_ = false;
        drained_ = false;
        if (context_ == nullptr) {
            return false;
        }
        const int state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) {
            return OpenStream();
        }
        if (Ended(state)) {
            return false;
        }
        // Still connecting: the stream opens once the server is ready.
        awaiting_server_ = true;
        return true;
    }

    bool Done() const override {
        const Loop::Lock lock(*loop_);
        return drained_;
    }

    bool Stop() override {
        if (!loop_) {
            return false;
        }
        const Loop::Lock lock(*loop_);
        // A tone that ran its course had a stream the server accepted, which
        // nothing stopped since.
        const bool ok = !failed_ && stream_ != nullptr && pa_stream_get_state(stream_) == PA_STREAM_READY;
        ++streams_;  // a stop of this stream still on its way ends nothing
        awaiting_server_ = false;
        CloseStream();
        return ok;
    }

private:
    // Asks the server for a stream for the tone. With the lock held, the
    // connection ready.
    bool OpenStream() {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kSampleRate, 1};
        stream_ = pa_stream_new(context_, "Beep", &spec, nullptr);
        if (stream_ == nullptr) {
            return false;
        }
        pa_stream_set_state_callback(stream_, &OnStreamState, this);
        // The server holds no more than the tone ahead and starts playing
        // once the whole tone is there; the output's own latency is brought
        // down to the tone's.
        const auto bytes = static_cast<std::uint32_t>(samples_.size());
        const pa_buffer_attr buffer{kServerChooses, bytes, bytes, kServerChooses, kServerChooses};
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0) {
            CloseStream();
            return false;
        }
        return true;
    }

    // Closes the tone's stream, which drops whatever of it the server has
    // not played yet. With the lock held.
    void CloseStream() {
        if (draining_ != nullptr) {
            if (pa_operation_get_state(draining_) == PA_OPERATION_RUNNING) {
                pa_operation_cancel(draining_);
            }
            pa_operation_unref(draining_);
            draining_ = nullptr;
        }
        if (stream_ != nullptr) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);  // fails harmlessly on a stream that failed
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
    }

    // The output stopped by itself: the player hears of it from the event
    // loop, and only while this stream still plays. With the lock held.
    void Stopped() {
        failed_ = true;
        const quint64 stream = streams_;
        QMetaObject::invokeMethod(
            &context_object_,
            [this, stream] {
                if (stream == streams_ && on_stopped) {
                    on_stopped();
                }
            },
            Qt::QueuedConnection);
    }

    // On the loop's thread, with its lock held.
    static void OnContextState(pa_context* context, void* data) {
        auto* self = static_cast<AudioOutput*>(data);
        const int state = pa_context_get_state(context);
        if (!self->awaiting_server_ || (state != PA_CONTEXT_READY && !Ended(state))) {
            return;
        }
        self->awaiting_server_ = false;
        if (state != PA_CONTEXT_READY || !self->OpenStream()) {
            self->Stopped();
        }
    }

    // On the loop's thread, with its lock held. A stream stops by itself only
    // when the server refused it or went away: one that played the whole
    // tone just runs dry.
    static void OnStreamState(pa_stream* stream, void* data) {
        auto* self = static_cast<AudioOutput*>(data);
        const int state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            // The whole tone at once (libpulse copies it), then a drain: the
            // server answers it once the tone is played, not merely handed to
            // the output, whose clock a busy server may lag behind.
            if (pa_stream_write(stream, self->samples_.constData(),
                                static_cast<size_t>(self->samples_.size()), nullptr, 0,
                                PA_SEEK_RELATIVE) < 0) {
                self->Stopped();
                return;
            }
            self->draining_ = pa_stream_drain(stream, &OnDrained, self);
            if (self->draining_ == nullptr) {
                self->Stopped();
            }
        } else if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            self->Stopped();
        }
    }

    // On the loop's thread, with its lock held; not after the stream closed.
    static void OnDrained(pa_stream*, int success, void* data) {
        auto* self = static_cast<AudioOutput*>(data);
        // A drain that failed goes with a stream that failed, which its
        // state reports.
        if (success != 0) {
            self->drained_ = true;
        }
    }

    const QByteArray samples_;
    QObject context_object_;            // where the loop's thread posts to the player; gone with the output
    std::unique_ptr<Loop> loop_;        // null when its thread did not start: every beep silent
    pa_context* context_ = nullptr;     // what follows is under the loop's lock
    pa_stream* stream_ = nullptr;       // the tone's
    pa_operation* draining_ = nullptr;  // the drain of the tone's stream
    bool awaiting_server_ = false;      // a tone waits for the connection to be ready
    bool drained_ = false;              // the server has played the whole tone
    bool failed_ = false;               // the tone's stream stopped by itself or could not start
    quint64 streams_ = 0;               // the tone that plays now; written on the player's thread only
};

// The server's answers to HasAudioOutput, from the loop's thread.
struct Answers {
    std::mutex mutex;
    std::condition_variable changed;
    int context_state = PA_CONTEXT_CONNECTING;
    bool informed = false;
    bool has_output = false;
};

}  // namespace

bool HasAudioOutput() {
    Answers answers;
    Loop loop;  // goes first: no answer comes after it
    if (!loop.Running()) {
        return false;
    }
    pa_context* context = nullptr;
    {
        const Loop::Lock lock(loop);
        context = loop.Connect(
            [](pa_context* c, void* data) {
                auto* to = static_cast<Answers*>(data);
                const std::lock_guard<std::mutex> guard(to->mutex);
                to->context_state = pa_context_get_state(c);
                to->changed.notify_all();
            },
            &answers);
    }
    if (context == nullptr) {
        return false;
    }
    // The answers are waited for without the loop's lock, which the loop's
    // thread needs to deliver them.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    bool ready = false;
    {
        std::unique_lock<std::mutex> wait(answers.mutex);
        answers.changed.wait_until(wait, deadline, [&answers] {
            return answers.context_state == PA_CONTEXT_READY || Ended(answers.context_state);
        });
        ready = answers.context_state == PA_CONTEXT_READY;
    }
    pa_operation* asked = nullptr;
    if (ready) {
        const Loop::Lock lock(loop);
        asked = pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* data) {
                auto* to = static_cast<Answers*>(data);
                const std::lock_guard<std::mutex> guard(to->mutex);
                to->informed = true;
                to->has_output = info != nullptr && info->default_sink_name != nullptr &&
                                 info->default_sink_name[0] != '\0';
                to->changed.notify_all();
            },
            &answers);
    }
    bool has_output = false;
    if (asked != nullptr) {
        std::unique_lock<std::mutex> wait(answers.mutex);
        answers.changed.wait_until(wait, deadline, [&answers] { return answers.informed; });
        has_output = answers.has_output;
    }
    {
        // Nothing calls back into the answers after this.
        const Loop::Lock lock(loop);
        if (asked != nullptr) {
            if (pa_operation_get_state(asked) == PA_OPERATION_RUNNING) {
                pa_operation_cancel(asked);
            }
            pa_operation_unref(asked);
        }
        loop.Disconnect(context);
    }
    return has_output;
}

std::unique_ptr<ToneOutput> AudioToneOutput() {
    return std::make_unique<AudioOutput>();
}

}  // namespace lumora

#endif  // LUMORA_HAVE_LIBPULSE
