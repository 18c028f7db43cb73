// The beep on the system's default audio output through Qt Multimedia,
// where libpulse is not found (not Linux). On Linux PulseToneOutput.cpp plays
// it: see there why Qt's audio sink is not used on PulseAudio.
#include "window/TonePlayer.h"

#if !LUMORA_HAVE_LIBPULSE

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>

#include "window/Tone.h"

namespace lumora {

namespace {

constexpr int kPreferredSampleRate = 48000;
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

}  // namespace lumora

#endif  // !LUMORA_HAVE_LIBPULSE
