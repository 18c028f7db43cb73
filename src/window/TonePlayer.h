// The trainer's beep on the sound device: 850 Hz for 40 ms through the
// default audio output. The tone plays on its own; whoever beeps waits.
#pragma once

#include <QAudioDevice>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;

namespace lumora {

class TonePlayer : public QObject {
    Q_OBJECT

public:
    explicit TonePlayer(QObject* parent = nullptr);
    ~TonePlayer() override;

    // Starts 850 Hz for 40 ms and returns at once; the tone plays from the
    // event loop. A tone asked for while one plays follows it (one kept).
    // Without a working sound device it stays silent.
    void Play();
    // Whether a tone is still playing or waiting to play.
    bool Playing() const { return playing_; }

    // Whether the system offers an audio output at all.
    bool HasAudioDevice() const;

private:
    // Makes sink_ fit the current default output; false when there is none.
    bool PrepareSink();
    // Starts the tone on sink_; false when the output failed at once.
    bool StartOnSink();
    // The tone is out (or the output failed): closes the stream and plays
    // the tone that waits, if any.
    void Finish();
    // Notes the first failure on the silent-by-default lumora.tone category.
    void NoteFailure(const char* what);

    QAudioDevice device_;
    QByteArray samples_;
    qint64 tone_usecs_ = 0;  // when the sink has processed this much, the tone is out
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
    QElapsedTimer stream_closed_;  // since the last beep's stream closed
    QTimer progress_;              // looks at the sink's progress
    QTimer tail_;                  // the server's own buffer, once the sink is through
    QTimer safety_;                // the longest a tone may take
    bool playing_ = false;
    bool queued_ = false;  // a tone asked for while one plays
    quint64 tones_started_ = 0;
    bool failure_noted_ = false;
};

}  // namespace lumora
