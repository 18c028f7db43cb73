// Plays the trainer's beep through TonePlayer, for the sound-server test.
// Usage: tone_probe [COUNT [GAP_MS]]; prints one line per beep with the time
// from its start to its end, in milliseconds (at least the 40 ms that the
// trainer waits for a beep), and whether an audio output was found.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "window/Tone.h"
#include "window/TonePlayer.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 1;
    const int gap_ms = args.size() > 2 ? args.at(2).toInt() : 0;

    lumora::TonePlayer player;
    std::printf("device %s\n", lumora::HasAudioOutput() ? "yes" : "no");
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        player.Play();
        // The tone plays from the event loop; the beep lasts until it is out.
        while (player.Playing() || timer.elapsed() < lumora::kSignalDurationMs) {
            QEventLoop wait;
            QTimer::singleShot(5, &wait, &QEventLoop::quit);
            wait.exec();
        }
        std::printf("play %d %lld\n", i + 1, static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
        if (gap_ms > 0 && i + 1 < count) {
            QEventLoop loop;
            QTimer::singleShot(gap_ms, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    return 0;
}
