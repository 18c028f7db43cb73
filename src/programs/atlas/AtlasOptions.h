// The command line of lumora-atlas: an atlas of which figures or a set of
// examination papers, in which languages and format, into which file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/Language.h"

namespace lumora {

// The languages the atlas prints: one, or every language one after the other
// (AtlasTexts.h: Languages).
enum class AtlasLanguages { kEnglish, kRussian, kBoth };

// The choice of `language` alone.
constexpr AtlasLanguages OnlyIn(Language language) {
    return ByLanguage(language, AtlasLanguages::kEnglish, AtlasLanguages::kRussian);
}

enum class AtlasFormat { kPdf, kText };
// How the printed pictures look: on white paper, for grey printers and
// photocopies (the default), or as the trainer shows them at night.
enum class PrintStyle { kPaper, kNight };

struct AtlasOptions {
    AtlasLanguages languages = OnlyIn(kDefaultLanguage);
    std::vector<int> figures;  // all figures unless --figures names some
    QString output;            // --output, or the default for what is written
    bool force = false;        // overwrite an existing output file
    AtlasFormat format = AtlasFormat::kPdf;
    PrintStyle style = PrintStyle::kPaper;
    bool exam = false;                  // examination papers instead of the atlas
    std::optional<std::uint64_t> seed;  // --seed; one is chosen when absent
    int variants = 1;                   // --variants: papers in the set
};

// lumora-atlas.pdf, lumora-atlas.txt, lumora-exam.pdf or lumora-exam.txt.
QString DefaultOutput(bool exam, AtlasFormat format);

// What the command line asks for: a document, the help text, the version, or
// nothing because it is wrong (then `error` says why, in one line).
struct AtlasCommand {
    enum class Action { kWrite, kHelp, kVersion, kRefuse };
    Action action = Action::kWrite;
    AtlasOptions options;
    QString error;
};

// Reads the arguments, the program name first. Does not look at the file
// system: whether the output may be written is decided when it is written.
AtlasCommand ParseAtlasCommand(const QStringList& arguments);

// The text that --help prints, and the line that --version prints.
QString AtlasHelpText();
QString AtlasVersionText();

// Exit codes of lumora-atlas.
inline constexpr int kAtlasExitOk = 0;
inline constexpr int kAtlasExitWriteFailed = 1;
inline constexpr int kAtlasExitUsage = 2;

}  // namespace lumora
