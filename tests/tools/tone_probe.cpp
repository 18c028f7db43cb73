// Plays the trainer's beep through TonePlayer, for the sound-server test.
// Usage: tone_probe [COUNT [GAP_MS]]   COUNT beeps, GAP_MS apart
//        tone_probe -                  one beep per line read, until the input ends
// Reports its progress on stdout, one line at a time as it happens: whether a
// sound server offers an output ("device yes|no"), then for each beep its
// number, the time from its start to its end in milliseconds (at least the
// 40 ms that the trainer waits for a beep) and whether a tone started on the
// output for it or there was none ("play N MS tone|no-output"), and "done"
// as the last thing before the probe ends.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "window/Tone.h"
#include "window/TonePlayer.h"

namespace {

void Report(const char* format, auto... values) {
    std::printf(format, values...);
    std::fflush(stdout);
}

void Beep(lumora::TonePlayer& player, int number) {
    const quint64 started_before = player.TonesStarted();
    QElapsedTimer timer;
    timer.start();
    player.Play();
    // The tone plays from the event loop; the beep lasts until it is out.
    while (player.Playing() || timer.elapsed() < lumora::kSignalDurationMs) {
        QEventLoop wait;
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
    }
    Report("play %d %lld %s\n", number, static_cast<long long>(timer.elapsed()),
           player.TonesStarted() > started_before ? "tone" : "no-output");
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool from_input = argc > 1 && std::strcmp(argv[1], "-") == 0;
    const int count = argc > 1 && !from_input ? QByteArray(argv[1]).toInt() : 1;
    const int gap_ms = argc > 2 ? QByteArray(argv[2]).toInt() : 0;

    lumora::TonePlayer player;
    Report("device %s\n", lumora::HasAudioOutput() ? "yes" : "no");
    if (from_input) {
        char line[256];
        for (int number = 1; std::fgets(line, sizeof line, stdin) != nullptr; ++number) {
            Beep(player, number);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            Beep(player, i + 1);
            if (gap_ms > 0 && i + 1 < count) {
                QEventLoop loop;
                QTimer::singleShot(gap_ms, &loop, &QEventLoop::quit);
                loop.exec();
            }
        }
    }
    Report("done\n");
    return 0;
}
