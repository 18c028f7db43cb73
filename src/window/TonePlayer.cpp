// The trainer's beep on the sound device.
#include "window/TonePlayer.h"

#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "window/Tone.h"

namespace lumora {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="lumora.tone.info=true"): the
// trainer reports nothing, a missing sound device included.
Q_LOGGING_CATEGORY(lcTone, "lumora.tone", QtWarningMsg)

constexpr int kPreferredSampleRate = 48000;
// How often a playing beep looks at the sink's progress.
constexpr int kProgressPollMs = 5;
// Time the sound server's output buffer may still hold the tone after the
// sink has counted it processed.
constexpr int kTailMs = 20;
// Longest a beep may take, should the sound server stop answering.
constexpr int kSafetyMs = kSignalDurationMs + 300;
// Time the sound server's replies may take to arrive after a stream closed.
constexpr qint64 kSettleMs = 100;

}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {
    // The sink turns idle as soon as it has handed the samples to the sound
    // server, well before they are heard, and stopping it drops whatever the
    // server has not played yet. So the sink stays open until it counts the
    // whole tone processed, and kTailMs longer for the server's own buffer.
    progress_.setInterval(kProgressPollMs);
    connect(&progress_, &QTimer::timeout, this, [this] {
        if (sink_ && sink_->processedUSecs() >= tone_usecs_) {
            progress_.stop();
            tail_.start();
        }
    });
    tail_.setSingleShot(true);
    tail_.setInterval(kTailMs);
    connect(&tail_, &QTimer::timeout, this, &TonePlayer::Finish);
    safety_.setSingleShot(true);
    safety_.setInterval(kSafetyMs);
    connect(&safety_, &QTimer::timeout, this, &TonePlayer::Finish);
}

TonePlayer::~TonePlayer() {
    playing_ = false;
    queued_ = false;
    sink_.reset();
    // Qt 6.4 disconnects from PulseAudio at exit without holding the lock of
    // its connection thread, which may still be handling the server's replies
    // to the closing of the last stream: a program that ends right after a
    // beep (a close queued behind it) can crash there. The replies take a few
    // milliseconds; what is left of the settling time is slept here, outside
    // any event loop, as the window goes.
    if (stream_closed_.isValid() && !stream_closed_.hasExpired(kSettleMs)) {
        QThread::msleep(static_cast<unsigned long>(kSettleMs - stream_closed_.elapsed()));
    }
}

bool TonePlayer::HasAudioDevice() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool TonePlayer::PrepareSink() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    if (sink_ && device == device_) {
        return true;
    }
    // A new default output. The old sink is stopped; it goes once control is
    // back in the main loop, since deleting it handles pending events.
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

bool TonePlayer::StartOnSink() {
    buffer_.close();
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    // The server going away stops the sink. The tone is finished once the
    // sink has returned from its signal, and only if it is still this tone.
    const quint64 tone = ++tones_started_;
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this, tone](QAudio::State state) {
        if (state == QAudio::StoppedState) {
            QMetaObject::invokeMethod(
                this,
                [this, tone] {
                    if (playing_ && tone == tones_started_) {
                        Finish();
                    }
                },
                Qt::QueuedConnection);
        }
    });
    sink_->start(&buffer_);
    if (sink_->state() == QAudio::StoppedState || sink_->error() != QAudio::NoError) {
        return false;
    }
    progress_.start();
    safety_.start();
    return true;
}

void TonePlayer::Finish() {
    progress_.stop();
    tail_.stop();
    safety_.stop();
    if (sink_) {
        // Running out of samples is how every tone ends; anything else that
        // stopped the sink is a failure of the output.
        const bool ok = sink_->state() != QAudio::StoppedState &&
                        (sink_->error() == QAudio::NoError || sink_->error() == QAudio::UnderrunError);
        disconnect(sink_.get(), &QAudioSink::stateChanged, this, nullptr);
        sink_->stop();
        stream_closed_.start();
        if (!ok) {
            // The sink stays: its next start finds out whether sound is back.
            NoteFailure("the audio output failed");
        }
    }
    buffer_.close();
    playing_ = false;
    if (queued_) {
        queued_ = false;
        Play();
    }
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
    if (!PrepareSink()) {
        NoteFailure("no audio output");
        return;
    }
    playing_ = true;
    if (!StartOnSink()) {
        Finish();
    }
}

}  // namespace lumora
