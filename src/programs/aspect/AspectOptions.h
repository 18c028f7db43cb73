// The command line of lumora-aspect: list the kinds, or say what an observer
// sees of one vessel from a bearing and range, as text or JSON, in English or
// Russian; or write an exercise. Every mode (--kinds, --view, --quiz) names the options it takes in one
// table in AspectOptions.cpp; a new mode adds its row there and its options.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "aspect/AspectView.h"
#include "aspect/Drill.h"
#include "aspectcli/NumberText.h"
#include "content/Language.h"
#include "content/Vessels.h"

namespace lumora {

enum class AspectFormat { kText, kJson };

// What --view asks for: the vessel and where the observer stands.
struct ViewRequest {
    const VesselKindInfo* kind = nullptr;
    double length = 0;
    double breadth = 0;
    Observer observer;
};

// What --quiz asks for: the seed (none: one drawn from the system's source of
// chance) and the number of questions.
struct QuizRequest {
    std::optional<std::uint64_t> seed;
    int questions = kUsualQuestions;
};

// What the command line asks for: the window (no mode given), the help text,
// the version, the list of kinds, a view, an exercise, or nothing because it
// is wrong (then `error` says why, in one line).
struct AspectCommand {
    enum class Action { kWindow, kHelp, kVersion, kKinds, kView, kQuiz, kRefuse };
    Action action = Action::kWindow;
    ViewRequest view;
    QuizRequest quiz;
    AspectFormat format = AspectFormat::kText;
    Language language = kDefaultLanguage;
    QString error;
};

// Reads the arguments, the program name first.
AspectCommand ParseAspectCommand(const QStringList& arguments);

// The text that --help prints, the line that --version prints, and the lines
// that --kinds prints (ID, a tab, the English name).
QString AspectHelpText();
QString AspectVersionText();
QString KindsText();

// What --view prints for `command` (a kView command).
QString ViewOutput(const AspectCommand& command);
// What --quiz prints for `command` (a kQuiz command).
QString QuizOutput(const AspectCommand& command);

// Exit codes of lumora-aspect.
inline constexpr int kAspectExitOk = 0;
inline constexpr int kAspectExitNoDisplay = 1;  // the window asked for, no display to show it on
inline constexpr int kAspectExitUsage = 2;

}  // namespace lumora
