// How long lumora-atlas takes to write its largest documents into a file: the
// full atlas in both languages and a set of 30 examination papers, each as a
// PDF and as text. Prints the median of a few runs and the file's size.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "MedianTime.h"
#include "atlas/AtlasDocument.h"
#include "atlas/AtlasOptions.h"

using namespace lumora;

namespace {

constexpr int kVariants = 30;

void Measure(const char* what, const QStringList& arguments, const QTemporaryDir& dir, int runs) {
    AtlasCommand command = ParseAtlasCommand(QStringList{QStringLiteral("lumora-atlas")} + arguments);
    command.options.output = dir.filePath(command.options.output);
    command.options.force = true;
    QString message;
    int code = kAtlasExitOk;
    const double ms = MedianMs(runs, [&] { code = WriteAtlasFile(command.options, message); });
    if (code != kAtlasExitOk) {
        std::fprintf(stderr, "%s: %s\n", what, qPrintable(message));
        std::exit(1);
    }
    std::printf("| %s | %.0f ms | | %.0f kB, median of %d; lumora-atlas %s |\n", what, ms,
                QFileInfo(command.options.output).size() / 1024.0, runs,
                qPrintable(arguments.join(QLatin1Char(' '))));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString variants = QString::number(kVariants);
    Measure("full atlas, both languages, PDF", {"--lang", "both"}, dir, runs);
    Measure("full atlas, both languages, PDF, night pictures", {"--lang", "both", "--style", "night"}, dir,
            runs);
    Measure("full atlas, both languages, text", {"--lang", "both", "--format", "text"}, dir, runs);
    Measure("30 examination papers, PDF", {"--exam", "--variants", variants, "--seed", "1"}, dir, runs);
    Measure("30 examination papers, PDF, night pictures",
            {"--exam", "--variants", variants, "--seed", "1", "--style", "night"}, dir, runs);
    Measure("30 examination papers, text",
            {"--exam", "--variants", variants, "--seed", "1", "--format", "text"}, dir, runs);
    return 0;
}
