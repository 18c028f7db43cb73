// lumora-aspect: a vessel's navigation lights as an observer sees them from
// any bearing and range. See --help.
#include <QCoreApplication>
#include <cstdio>

#include "aspectcli/AspectOptions.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const lumora::AspectCommand command = lumora::ParseAspectCommand(QCoreApplication::arguments());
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
            error.replace(QLatin1Char('\n'), QLatin1Char(' '));
            std::fprintf(stderr, "lumora-aspect: %s (see lumora-aspect --help)\n",
                         error.toUtf8().constData());
            return lumora::kAspectExitUsage;
        }
        case lumora::AspectCommand::Action::kWindow:
            break;
    }
    std::fputs(
        "lumora-aspect: this build has no window; use --kinds, --view or --quiz (see lumora-aspect --help)\n",
        stderr);
    return lumora::kAspectExitNoWindow;
}
