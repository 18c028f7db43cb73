// Start-up of the trainer: one instance per user, a display and fonts to
// draw with, the window loaded hidden and then shown.
#include "window/Application.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLockFile>
#include <QStandardPaths>
#include <QTime>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/Random.h"
#include "base/SettingsLocation.h"
#include "base/TerminationSignals.h"
#include "content/Version.h"
#include "paint/Display.h"
#include "window/CommandLine.h"
#include "window/DesktopStyle.h"
#include "window/FontWarmUp.h"
#include "window/Session.h"

namespace lumora {

namespace {

QString LockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/lumora.lock");
}

// The examination's seed: LUMORA_EXAM_SEED, a testing aid that makes every
// run draw the same examinations, or else the time of day.
std::uint64_t ExamSeed() {
    const char* const kVariable = "LUMORA_EXAM_SEED";
    const QByteArray given = qgetenv(kVariable).trimmed();
    if (!given.isEmpty()) {
        bool ok = false;
        const qulonglong seed = given.toULongLong(&ok, 10);
        if (ok) {
            return seed;
        }
        std::fprintf(stderr,
                     "lumora: %s=%s is not a whole number from 0 to %llu; drawing from the time of day\n",
                     kVariable, given.constData(), std::numeric_limits<qulonglong>::max());
    }
    return static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
}

}  // namespace

int RunApplication(int argc, char* argv[]) {
    // The command line first: --help and --version need no display and leave
    // the single-instance lock alone.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const TrainerCommand command = ParseTrainerCommand(arguments);
    if (command.action != TrainerCommand::Action::kRun) {
        const bool refused = command.action == TrainerCommand::Action::kRefuse;
        std::fputs(command.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? kExitUsage : 0;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "lumora: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    // The font configuration is read beside the connection to the display.
    FontWarmUp fonts;
    QApplication app(argc, argv);
    ConfigureApplication();

    // One instance at a time. The lock of a crashed instance is stale (its
    // process is gone) and is taken over; a running instance's lock never
    // goes stale by age.
    QLockFile lock(LockPath());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return 0;  // another instance runs: end at once, silently
        }
        std::fprintf(stderr, "lumora: cannot create the lock file %s; starting anyway\n",
                     qPrintable(QDir::toNativeSeparators(LockPath())));
    }

    fonts.Wait();
    if (QFontDatabase::families().isEmpty()) {
        std::fprintf(stderr, "lumora: no fonts found; texts will not show (install fonts-liberation2)\n");
    }

    // The examination's generator, seeded once.
    SeededRandom random(ExamSeed());
    Session session(random, DefaultSettingsFile());
    MainWindow& window = session.Window();
    // A session's end (SIGTERM, SIGINT, SIGHUP) closes the window, which ends
    // the program by Exit: every wait and dialog of a step returns at once.
    EndOnTerminationSignals([&window] { window.close(); });
    QApplication::setWindowIcon(window.windowIcon());  // for the dialogs too
    session.Load();
    window.show();
    return QApplication::exec();
}

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    // Wayland desktops find the menu entry, its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_APP_ID));
    QApplication::setStyle(new DesktopStyle);
}

}  // namespace lumora
