// The trainer's beep on the sound device.
#include "window/TonePlayer.h"

#include <QLoggingCategory>

#include "window/Tone.h"

namespace lumora {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="lumora.tone.info=true"): the
// trainer reports nothing, a missing sound device included.
Q_LOGGING_CATEGORY(lcTone, "lumora.tone", QtWarningMsg)

// How often a playing beep looks at the output's progress.
constexpr qint64 kProgressPollMs = 5;
// Time the sound device may still hold the tone after the output has counted
// it played.
constexpr qint64 kTailMs = 20;
// Longest a beep may take, should the sound server stop answering.
constexpr qint64 kSafetyMs = kSignalDurationMs + 300;
}  // namespace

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
