// lumora-aspect: a vessel's navigation lights as an observer sees them from
// any bearing and range, in a window or on the command line. See --help.
#include <QCoreApplication>
#include <cstdio>

#include "aspectcli/AspectOptions.h"
#include "aspectwindow/AspectApplication.h"
#include "paint/Display.h"

// The arguments are parsed before any Qt application exists, because only the window needs a
// display and the text actions must run without one.
int main(int argc, char* argv[]) {
    // The command line first: only the window needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Each argument is decoded from the local 8-bit encoding, argv[0] included, because
        // ParseAspectCommand expects the program name first.
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const lumora::AspectCommand command = lumora::ParseAspectCommand(arguments);
    if (command.action == lumora::AspectCommand::Action::kWindow) {
        // Exit code 1 keeps a missing display apart from a wrong command line, which exits with 2.
        if (!lumora::DisplayAvailable()) {
            std::fputs(
                "lumora-aspect: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                "--kinds and --view need none\n",
                stderr);
            return lumora::kAspectExitNoDisplay;
        }
        // This path returns before the QCoreApplication below is created, and argc and argv go on
        // to RunAspectWindow.
        return lumora::RunAspectWindow(argc, argv);
    }
    // A core application is enough for the text actions, which only print and exit.
    QCoreApplication app(argc, argv);
    auto print = [](const QString& text) { std::fputs(text.toUtf8().constData(), stdout); };
    switch (command.action) {
        case lumora::AspectCommand::Action::kHelp:
            print(lumora::AspectHelpText());
            return lumora::kAspectExitOk;
        case lumora::AspectCommand::Action::kVersion:
            print(lumora::AspectVersionText() + QLatin1Char('\n'));
            return lumora::kAspectExitOk;
        case lumora::AspectCommand::Action::kKinds:
            print(lumora::KindsText());
            return lumora::kAspectExitOk;
        case lumora::AspectCommand::Action::kView:
            print(lumora::ViewOutput(command));
            return lumora::kAspectExitOk;
        case lumora::AspectCommand::Action::kQuiz:
            print(lumora::QuizOutput(command));
            return lumora::kAspectExitOk;
        case lumora::AspectCommand::Action::kRefuse: {
            QString error = command.error;
            // Newlines in the reason are turned into spaces so that the message stays on one line
            // of stderr.
            error.replace(QLatin1Char('\n'), QLatin1Char(' '));
            std::fprintf(stderr, "lumora-aspect: %s (see lumora-aspect --help)\n",
                         error.toUtf8().constData());
            return lumora::kAspectExitUsage;
        }
        // kWindow returned above and never reaches this case; listing it keeps every action
        // covered by the switch.
        case lumora::AspectCommand::Action::kWindow:
            break;
    }
    return lumora::kAspectExitOk;
}
