// The command line of lumora-atlas: which figures, in which languages, into
// which file.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lumora {

enum class AtlasLanguages { kEnglish, kRussian, kBoth };

struct AtlasOptions {
    AtlasLanguages languages = AtlasLanguages::kEnglish;
    std::vector<int> figures;  // all figures unless --figures names some
    QString output = QStringLiteral("lumora-atlas.pdf");
    bool force = false;  // overwrite an existing output file
};

// What the command line asks for: an atlas, the help text, or nothing because
// it is wrong (then `error` says why).
struct AtlasCommand {
    enum class Action { kWrite, kHelp, kRefuse };
    Action action = Action::kWrite;
    AtlasOptions options;
    QString error;
};

// Reads the arguments, the program name first. Does not look at the file
// system: whether the output may be written is decided when it is written.
AtlasCommand ParseAtlasCommand(const QStringList& arguments);

// The text that --help prints.
QString AtlasHelpText();

// Exit codes of lumora-atlas.
inline constexpr int kAtlasExitOk = 0;
inline constexpr int kAtlasExitWriteFailed = 1;
inline constexpr int kAtlasExitUsage = 2;

}  // namespace lumora
