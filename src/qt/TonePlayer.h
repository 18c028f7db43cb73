// The trainer's beep on the sound device: 850 Hz for 40 ms through the
// default audio output, waiting until the tone has ended.
#pragma once

#include <QAudioDevice>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QAudioSink;

namespace lumora {

class TonePlayer : public QObject {
    Q_OBJECT

public:
    explicit TonePlayer(QObject* parent = nullptr);
    ~TonePlayer() override;

    // Plays 850 Hz for 40 ms and returns when the tone has ended. Window
    // events other than user input are handled meanwhile. Without a working
    // sound device it stays silent and still takes the 40 ms.
    void Play();

    // Whether the system offers an audio output at all.
    bool HasAudioDevice() const;

private:
    // Makes sink_ fit the current default output; false when there is none.
    bool PrepareSink();
    // Plays the tone on sink_ and waits for its end; false when the output failed.
    bool PlayOnSink();
    // Waits in a local event loop, user input held back, until `ms` have passed.
    static void Wait(int ms);
    // Notes the first failure on the silent-by-default lumora.tone category.
    void NoteFailure(const char* what);

    QAudioDevice device_;
    QByteArray samples_;
    qint64 tone_usecs_ = 0;  // when the sink has processed this much, the tone is out
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
    QElapsedTimer stream_closed_;  // since the last beep's stream closed
    bool playing_ = false;
    bool failure_noted_ = false;
};

}  // namespace lumora
