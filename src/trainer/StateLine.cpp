// The trainer's state line (StateLine.h).
#include "trainer/StateLine.h"

#include "base/Utf8.h"

namespace lumora {

namespace {

// Gives the word that follows "mode=" in the state line. The switch covers all three modes, so "?"
// is returned only for a value outside the enum.
QLatin1String ModeWord(Mode mode) {
    switch (mode) {
        case Mode::kIdle:
            return QLatin1String("idle");
        case Mode::kPreview:
            return QLatin1String("preview");
        case Mode::kExamination:
            return QLatin1String("examination");
    }
    return QLatin1String("?");
}

// The wrong-answer phase is written as the short word "wrong", and every other phase by its own
// name.
QLatin1String PhaseWord(ExamPhase phase) {
    switch (phase) {
        case ExamPhase::kIdle:
            return QLatin1String("idle");
        case ExamPhase::kAsking:
            return QLatin1String("asking");
        case ExamPhase::kAnsweredWrong:
            return QLatin1String("wrong");
        case ExamPhase::kFinishing:
            return QLatin1String("finishing");
    }
    return QLatin1String("?");
}

// Gives one character per label for the marks field: "." for black, "R" for red and "B" for blue.
QChar MarkLetter(LabelColour colour) {
    switch (colour) {
        case LabelColour::kBlack:
            return QLatin1Char('.');
        case LabelColour::kRed:
            return QLatin1Char('R');
        case LabelColour::kBlue:
            return QLatin1Char('B');
    }
    return QLatin1Char('?');
}

}  // namespace

// The marks are built in label order T(0)..T(4), one character each, so a wrong click on T(1) with
// the answer shown on T(3) gives ".R.B.". The question and the right-answer count come from the
// examination's record, not from the trainer state.
QString StateLine(const TrainerState& state, const Examination& examination, int steps) {
    QString marks;
    for (const LabelState& label : state.labels) {
        marks += MarkLetter(label.colour);
    }
    const ExamRecord& record = examination.Record();
    // The multi-argument arg fills %1..%9 in one pass, so a "%" inside any of the inserted values
    // is not substituted again.
    return QStringLiteral(
               "steps=%1 mode=%2 figure=%3 question=%4 phase=%5 right=%6 marks=%7 language=%8 sound=%9")
        .arg(QString::number(steps), ModeWord(state.mode), QString::number(state.current_figure),
             QString::number(record.question_no), PhaseWord(examination.Phase()),
             QString::number(record.right_answers), marks, Utf8(LanguageCode(state.language)),
             state.sound_on ? QLatin1String("on") : QLatin1String("off"));
}

}  // namespace lumora
