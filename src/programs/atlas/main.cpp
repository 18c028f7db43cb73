// lumora-atlas: writes Lumora's figures with their descriptions and rules as a
// printable study atlas, or examination papers with their keys, as PDF or
// plain text. See --help.
#include <QGuiApplication>
#include <cstdio>

#include "atlas/AtlasDocument.h"
#include "atlas/AtlasOptions.h"
#include "atlas/OutputTarget.h"

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const lumora::AtlasCommand command = lumora::ParseAtlasCommand(arguments);
    switch (command.action) {
        case lumora::AtlasCommand::Action::kHelp:
            std::fputs(lumora::AtlasHelpText().toLocal8Bit().constData(), stdout);
            return lumora::kAtlasExitOk;
        case lumora::AtlasCommand::Action::kVersion:
            std::printf("%s\n", lumora::AtlasVersionText().toLocal8Bit().constData());
            return lumora::kAtlasExitOk;
        case lumora::AtlasCommand::Action::kRefuse: {
            QString error = command.error;
            error.replace(QLatin1Char('\n'), QLatin1Char(' '));
            std::fprintf(stderr, "lumora-atlas: %s (see lumora-atlas --help)\n",
                         error.toLocal8Bit().constData());
            return lumora::kAtlasExitUsage;
        }
        case lumora::AtlasCommand::Action::kWrite:
            break;
    }

    // Fonts and the PDF writer need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QString message;
    const int code = lumora::WriteAtlasFile(command.options, message);
    // What was written into a file goes to standard output; beside a document
    // sent to standard output, a pipe or a device, to standard error.
    const bool report_aside = code != lumora::kAtlasExitOk || lumora::OutputKindOf(command.options.output) !=
                                                                  lumora::OutputKind::kRegularFile;
    std::fprintf(report_aside ? stderr : stdout, "%s%s\n",
                 code == lumora::kAtlasExitOk ? "" : "lumora-atlas: ", message.toLocal8Bit().constData());
    return code;
}
