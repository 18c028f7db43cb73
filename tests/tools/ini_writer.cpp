// Writes one key of a settings file through ini::WriteIni in an endless
// loop, alternating between two values, until it is killed. The crash-safety
// test kills it at random moments and checks what it leaves behind.
// Usage: ini_writer FILE SECTION KEY VALUE_A VALUE_B
// Prints "ready" once the first write has succeeded; exits with 2 on bad
// arguments and 3 when a write fails.
#include <QString>
#include <cstdio>

#include "base/IniFile.h"

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: ini_writer FILE SECTION KEY VALUE_A VALUE_B\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromUtf8(argv[2]);
    const QString key = QString::fromUtf8(argv[3]);
    const QString values[2] = {QString::fromUtf8(argv[4]), QString::fromUtf8(argv[5])};
    for (unsigned long long round = 0;; ++round) {
        if (!lumora::ini::WriteIni(file, section, key, values[round % 2])) {
            std::fprintf(stderr, "ini_writer: write %llu failed\n", round + 1);
            return 3;
        }
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
