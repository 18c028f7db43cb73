// The trainer's beep on the sound device.
#include "window/TonePlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

#include "window/Tone.h"

namespace lumora {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="lumora.tone.info=true"): the
// trainer reports nothing, a missing sound device included.
Q_LOGGING_CATEGORY(lcTone, "lumora.tone", QtWarningMsg)

constexpr int kPreferredSampleRate = 48000;
// How often a playing beep looks at the output's progress.
constexpr qint64 kProgressPollMs = 5;
// Time the sound server's output buffer may still hold the tone after the
// output has counted it processed.
constexpr qint64 kTailMs = 20;
// Longest a beep may take, should the sound server stop answering.
constexpr qint64 kSafetyMs = kSignalDurationMs + 300;
// Time the sound server's replies may take to arrive after a stream closed.
constexpr qint64 kSettleMs = 100;

// The tone on Qt's audio sink for the default output.
class AudioOutput final : public ToneOutput {
public:
    ~AudioOutput() override {
        sink_.reset();
        // Qt 6.4 disconnects from PulseAudio at exit without holding the lock
        // of its connection thread, which may still be handling the server's
        // replies to the closing of the last stream: a program that ends right
        // after a beep (a close queued behind it) can crash there. The replies
        // take a few milliseconds; what is left of the settling time is slept
        // here, outside any event loop, as the window goes.
        if (stream_closed_.isValid() && !stream_closed_.hasExpired(kSettleMs)) {
            QThread::msleep(static_cast<unsigned long>(kSettleMs - stream_closed_.elapsed()));
        }
    }

    bool Open() override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        if (sink_ && device == device_) {
            return true;
        }
        // A new default output. The old sink is stopped; it goes once control
        // is back in the main loop, since deleting it handles pending events.
        if (sink_) {
            sink_->stop();
            sink_.release()->deleteLater();
        }
        QAudioFormat format;
        format.setSampleRate(kPreferredSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            format.setSampleRate(device.preferredFormat().sampleRate());
            if (!device.isFormatSupported(format)) {
                return false;
            }
        }
        device_ = device;
        samples_ = ToneSamples(kSignalFrequencyHz, kSignalDurationMs, format.sampleRate());
        // The sound server counts whole samples: the tone's length as it will
        // report it, less a millisecond for its rounding.
        tone_usecs_ = qint64{samples_.size() / 2} * 1000000 / format.sampleRate() - 1000;
        sink_ = std::make_unique<QAudioSink>(device_, format);
        return true;
    }

    bool Start() override {
        // The sink turns idle as soon as it has handed the samples to the
        // sound server, well before they are heard, and stopping it drops
        // whatever the server has not played yet. So the sink stays open
        // until it counts the whole tone processed (Done).
        buffer_.close();
        buffer_.setData(samples_);
        buffer_.open(QIODevice::ReadOnly);
        // The server going away stops the sink; the player hears of it once
        // the sink has returned from its signal, and only while this stream
        // still plays.
        const quint64 stream = ++streams_;
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, &context_,
                         [this, stream](QAudio::State state) {
                             if (state == QAudio::StoppedState) {
                                 QMetaObject::invokeMethod(
                                     &context_,
                                     [this, stream] {
                                         if (stream == streams_ && on_stopped) {
                                             on_stopped();
                                         }
                                     },
                                     Qt::QueuedConnection);
                             }
                         });
        sink_->start(&buffer_);
        return sink_->state() != QAudio::StoppedState && sink_->error() == QAudio::NoError;
    }

    bool Done() const override { return sink_ && sink_->processedUSecs() >= tone_usecs_; }

    bool Stop() override {
        bool ok = true;
        if (sink_) {
            // Running out of samples is how every tone ends; anything else
            // that stopped the sink is a failure of the output. The sink
            // stays: its next start finds out whether sound is back.
            ok = sink_->state() != QAudio::StoppedState &&
                 (sink_->error() == QAudio::NoError || sink_->error() == QAudio::UnderrunError);
            QObject::disconnect(sink_.get(), &QAudioSink::stateChanged, &context_, nullptr);
            ++streams_;  // a stop of this stream still on its way ends nothing
            sink_->stop();
            stream_closed_.start();
        }
        buffer_.close();
        return ok;
    }

private:
    QObject context_;  // the receiver of the sink's signals, gone with the output
    QAudioDevice device_;
    QByteArray samples_;
    qint64 tone_usecs_ = 0;  // when the sink has processed this much, the tone is out
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
    QElapsedTimer stream_closed_;  // since the last beep's stream closed
    quint64 streams_ = 0;          // the stream that plays now
};

}  // namespace

bool HasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<ToneOutput> AudioToneOutput() {
    return std::make_unique<AudioOutput>();
}

TonePlayer::TonePlayer(Clock& clock, std::unique_ptr<ToneOutput> output)
    : clock_(clock), output_(std::move(output)) {
    output_->on_stopped = [this] {
        // Only the tone that plays now can be ended by its output stopping.
        if (playing_) {
            Finish();
        }
    };
}

TonePlayer::~TonePlayer() {
    progress_.reset();
    tail_.reset();
    safety_.reset();
    output_->on_stopped = nullptr;
}

void TonePlayer::NoteFailure(const char* what) {
    if (!failure_noted_) {
        failure_noted_ = true;
        qCInfo(lcTone, "No sound (%s); beeps stay silent.", what);
    }
}

void TonePlayer::Play() {
    if (playing_) {
        queued_ = true;
        return;
    }
    if (!output_->Open()) {
        NoteFailure("no audio output");
        return;
    }
    playing_ = true;
    ++tones_started_;
    if (!output_->Start()) {
        Finish();
        return;
    }
    // Once the output counts the tone played, the server's buffer still
    // holds its last kTailMs.
    progress_ = clock_.Every(kProgressPollMs, [this] {
        if (output_->Done() && !tail_) {
            progress_.reset();
            tail_ = clock_.After(kTailMs, [this] { Finish(); });
        }
    });
    safety_ = clock_.After(kSafetyMs, [this] { Finish(); });
}

void TonePlayer::Finish() {
    // The alarms go after this call: Finish may run from one of them.
    auto progress = std::move(progress_);
    auto tail = std::move(tail_);
    auto safety = std::move(safety_);
    if (!output_->Stop()) {
        NoteFailure("the audio output failed");
    }
    playing_ = false;
    if (queued_) {
        queued_ = false;
        Play();
    }
}

}  // namespace lumora
