// Where the program stands, said in one line each time it has settled.
//
// The trainer and lumora-aspect write a line to the logging category
// "lumora.state" whenever a step has finished and the program waits for the
// user: the mode, the figure, the question and its phase, the score so far
// (lumora-aspect: the vessel, the observer and the exercise). The category is
// off unless asked for, through Qt's own logging rules:
//
//   QT_LOGGING_RULES="lumora.state.info=true" lumora
//
// A line is written only when it differs from the one before, and only once
// the window shows what it says, so a bug report can quote the lines, and a
// script driving the program can wait for the state its input must produce
// instead of guessing how long a step takes.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <functional>

namespace lumora {

// The category, named "lumora.state"; off below QtWarningMsg by default.
const QLoggingCategory& StateLog();

class StateReporter {
public:
    // Whether anyone asked for the lines: when not, nothing need be made.
    static bool Enabled() { return StateLog().isInfoEnabled(); }

    // Writes `line` unless it is the one written last; `show` runs first,
    // only for a line that is written, so that the window shows what the
    // line says before it is said.
    void Report(const QString& line, const std::function<void()>& show);

private:
    QString last_;
};

}  // namespace lumora
