// The trainer's command line: --help and --version, read before any window
// or display exists. Anything else on the line is refused.
#pragma once

#include <QString>
#include <QStringList>

namespace lumora {

// Exit code of a command line that the trainer refuses.
inline constexpr int kExitUsage = 2;

struct TrainerCommand {
    enum class Action { kRun, kHelp, kVersion, kRefuse };
    Action action = Action::kRun;
    // kHelp, kVersion: what goes to standard output. kRefuse: the one line
    // (with its newline) for standard error, naming what was refused and
    // pointing to --help.
    QString text;
};

// Reads the arguments as main() has them, the program's name first.
TrainerCommand ParseTrainerCommand(const QStringList& arguments);

}  // namespace lumora
