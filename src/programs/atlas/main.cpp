// lumora-atlas: writes Lumora's figures with their descriptions as a printable
// PDF study atlas. See --help.
#include <QGuiApplication>
#include <cstdio>

#include "atlas/AtlasDocument.h"
#include "atlas/AtlasOptions.h"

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
        case lumora::AtlasCommand::Action::kRefuse:
            std::fprintf(stderr, "lumora-atlas: %s\nTry 'lumora-atlas --help'.\n",
                         command.error.toLocal8Bit().constData());
            return lumora::kAtlasExitUsage;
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
    std::fprintf(code == lumora::kAtlasExitOk ? stdout : stderr, "%s%s\n",
                 code == lumora::kAtlasExitOk ? "" : "lumora-atlas: ", message.toLocal8Bit().constData());
    return code;
}
