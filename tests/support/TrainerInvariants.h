// The trainer's invariants, held against what its screen shows: the check
// marks, the labels, the status panels and the picture by mode, the
// examination's record and phase, the nesting of handlers, the settings file
// and the result box. One checker for the event storms on the real window
// (tests/gui/test_storm.cpp) and the soak on a recording screen
// (bench/bench_soak.cpp); each reads its screen into a ShownScreen.
#pragma once

#include <QFile>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "RecordingScreen.h"
#include "base/IniFile.h"
#include "content/Descriptions.h"
#include "content/Figures.h"
#include "trainer/Examination.h"
#include "trainer/Menus.h"
#include "trainer/Status.h"
#include "trainer/Trainer.h"
#include "trainer/WaitGate.h"

namespace lumora::test {

// What the window shows, read back from its widgets or from a recording screen.
struct ShownScreen {
    std::array<QString, kLabelCount> label_text;
    // The colour each label draws its text in; none for a colour that is none of the three.
    std::array<std::optional<LabelColour>, kLabelCount> label_colour;
    // Indexed by the MenuItem's numeric value; at() throws for an item whose value is not below
    // the table's size.
    std::array<bool, kMenuTable.size()> checked{};  // by MenuItem
    QString panel1;
    QString panel2;
    // Empty until a picture has been shown, and an empty value compares unequal to every Picture,
    // so any picture expectation then fails.
    std::optional<Picture> picture;  // the visible background

    // Uses at(), so an item past the table throws instead of reading out of bounds.
    bool Checked(MenuItem item) const { return checked.at(static_cast<std::size_t>(item)); }
};

// What a recording screen was last told to show.
inline ShownScreen ShownOn(const RecordingScreen& screen) {
    // A recording screen always holds a colour for each label, so none of the label_colour
    // optionals is left empty here.
    ShownScreen shown;
    shown.label_text = screen.label_text;
    for (int i = 0; i < kLabelCount; ++i) {
        shown.label_colour[i] = screen.label_colour[i];
    }
    // Only items listed in kMenuTable are copied; any other slot keeps its false.
    for (const MenuRow& row : kMenuTable) {
        shown.checked.at(static_cast<std::size_t>(row.item)) = screen.Checked(row.item);
    }
    // The screen's panel array is indexed by panel number, so slots 1 and 2 are read and slot 0 is
    // ignored.
    shown.panel1 = screen.panel[1];
    shown.panel2 = screen.panel[2];
    // Whether or not history is kept, back() is the picture last shown.
    if (!screen.pictures_shown.empty()) {
        shown.picture = screen.pictures_shown.back();
    }
    return shown;
}

// Used only in failure messages; "?" covers a value outside the three enumerators.
inline const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::kIdle:
            return "idle";
        case Mode::kPreview:
            return "preview";
        case Mode::kExamination:
            return "examination";
    }
    return "?";
}

// Reports each broken rule through Fail and carries on, so one look can report several failures;
// its members carry over from one look to the next (languages seen, the current question, which
// settings keys were written), so one object must see all looks of a run, in order.
class TrainerInvariants {
public:
    // Called with a description of every rule found broken.
    using Fail = std::function<void(const QString&)>;

    // Maps each description to the figures that use it, per language, over the whole figure range;
    // it is a multi-hash because a night and a day figure may share a text.
    explicit TrainerInvariants(Fail fail) : fail_(std::move(fail)) {
        for (int figure = kFirstFigure; figure <= kLastFigure; ++figure) {
            english_.insert(FigureText(figure, Language::kEnglish), figure);
            russian_.insert(FigureText(figure, Language::kRussian), figure);
        }
    }

    // A language pick was made: it may have run, and a question been asked in
    // its language, before the next look.
    void LanguagePicked(MenuItem item) {
        // seen_languages_ is a bit set (English 1, Russian 2), so picking both before a look gives
        // 3; other menu items leave it alone.
        if (item == MenuItem::kEnglish || item == MenuItem::kRussian) {
            seen_languages_ |= Bit(item == MenuItem::kRussian ? Language::kRussian : Language::kEnglish);
        }
    }
    // The program started anew: its first examination owes nothing to the one before.
    void ProgramStarted() { question_key_ = {0, 0}; }

    // Counts distinct (number, figure) pairs, so a question looked at many times counts once.
    int QuestionsSeen() const { return questions_seen_; }

    // What holds at every moment an event can arrive, also inside a wait.
    void AnyTime(const Trainer& trainer, const ShownScreen& shown) {
        const TrainerState& state = trainer.State();
        const ExamRecord& record = trainer.Exam().Record();
        // The language of this moment joins the seen set, so a question asked in it during a wait
        // is still accepted at the next look.
        seen_languages_ |= Bit(state.language);
        const bool view = shown.Checked(MenuItem::kPreview);
        const bool test = shown.Checked(MenuItem::kExamination);
        Expect(!(view && test), [] { return QStringLiteral("Preview and Examination both checked"); });
        // The marks must match the mode exactly: in idle mode neither Preview nor Examination may
        // be checked.
        Expect(view == (state.mode == Mode::kPreview) && test == (state.mode == Mode::kExamination), [&] {
            return QStringLiteral("mode marks %1/%2 for the mode %3")
                .arg(view)
                .arg(test)
                .arg(ModeName(state.mode));
        });
        const bool english = shown.Checked(MenuItem::kEnglish);
        const bool russian = shown.Checked(MenuItem::kRussian);
        // english != russian rules out both or neither being checked; the second half ties the
        // Russian mark to the state.
        Expect(english != russian && russian == (state.language == Language::kRussian),
               [&] { return QStringLiteral("language marks %1/%2").arg(english).arg(russian); });
        const bool on = shown.Checked(MenuItem::kSoundOn);
        const bool off = shown.Checked(MenuItem::kSoundOff);
        Expect(on != off && on == state.sound_on,
               [&] { return QStringLiteral("sound marks %1/%2").arg(on).arg(off); });
        // The lower bound is kNoFigure, so the idle state with no figure passes.
        Expect(state.current_figure >= kNoFigure && state.current_figure <= kLastFigure,
               [&] { return QStringLiteral("figure %1 out of range").arg(state.current_figure); });
        Expect(record.question_no >= 0 && record.question_no <= kQuestionCount,
               [&] { return QStringLiteral("question number %1").arg(record.question_no); });
        Expect(record.right_answers >= 0 && record.right_answers <= kQuestionCount,
               [&] { return QStringLiteral("%1 right answers").arg(record.right_answers); });
        const ExamTime& time = record.time;
        // The examination clock's fields must stay within their ranges: ticks 0 to 3, seconds 0 to
        // 59, minutes 0 to 240.
        Expect(time.ticks >= 0 && time.ticks <= 3 && time.seconds >= 0 && time.seconds <= 59 &&
                   time.minutes >= 0 && time.minutes <= 240,
               [&] {
                   return QStringLiteral("examination clock at %1:%2 and %3 ticks")
                       .arg(time.minutes)
                       .arg(time.seconds)
                       .arg(time.ticks);
               });
        // Checked in AnyTime too, because nested handlers run inside waits, where BetweenSteps is
        // never called.
        Expect(trainer.Gate().MaxDepth() <= WaitGate::kMaxNesting,
               [&] { return QStringLiteral("handlers nested %1 deep").arg(trainer.Gate().MaxDepth()); });
    }

    // What holds whenever no step runs: the screen shows what the state holds,
    // and each mode its own screen.
    void BetweenSteps(const Trainer& trainer, const ShownScreen& shown) {
        // Every AnyTime rule holds here as well, and its failures are reported first.
        AnyTime(trainer, shown);
        const TrainerState& state = trainer.State();
        const ExamRecord& record = trainer.Exam().Record();
        const Language language = state.language;
        // A nonzero depth or a pending wait means a step is still under way, which contradicts a
        // look between steps.
        Expect(trainer.Gate().Depth() == 0 && !trainer.Gate().Waiting(),
               [] { return QStringLiteral("a step still runs between events"); });
        for (int i = 0; i < kLabelCount; ++i) {
            Expect(shown.label_text[i] == state.labels[i].text, [&] {
                return QStringLiteral("T%1 shows '%2', the trainer set '%3'")
                    .arg(i)
                    .arg(shown.label_text[i], state.labels[i].text);
            });
            // An empty optional, a colour that is none of the three, never equals the state's
            // colour, so it always fails here.
            Expect(shown.label_colour[i] == state.labels[i].colour, [&] {
                return QStringLiteral("T%1 is marked %2 and draws its text in %3")
                    .arg(i)
                    .arg(ColourName(state.labels[i].colour), ColourName(shown.label_colour[i]));
            });
        }
        switch (state.mode) {
            case Mode::kIdle:
                Expect(state.current_figure == kNoFigure, [&] {
                    return QStringLiteral("title screen with figure %1").arg(state.current_figure);
                });
                // On the title screen the examination counters must all be zero; ExamTime{} is the
                // value-initialised clock.
                Expect(record.question_no == 0 && record.right_answers == 0 && record.time == ExamTime{},
                       [] { return QStringLiteral("title screen with examination counters left"); });
                for (int i = 0; i < kLabelCount; ++i) {
                    Expect(shown.label_text[i].isEmpty() && shown.label_colour[i] == LabelColour::kBlack,
                           [&] {
                               return QStringLiteral("title screen with T%1 '%2'")
                                   .arg(i)
                                   .arg(shown.label_text[i]);
                           });
                }
                Expect(shown.picture == Picture::kDay,
                       [] { return QStringLiteral("title screen not on the day picture"); });
                // The title screen's first panel shows the text for figure 0.
                Expect(shown.panel1 == FigurePanelText(0, language) &&
                           shown.panel2 == ModePanelText(Mode::kIdle, language, 0, 0),
                       [&] {
                           return QStringLiteral("title screen status '%1' '%2'")
                               .arg(shown.panel1, shown.panel2);
                       });
                break;
            case Mode::kPreview: {
                const int figure = state.current_figure;
                Expect(IsFigure(figure), [&] { return QStringLiteral("Preview at figure %1").arg(figure); });
                Expect(shown.label_text[0] == FigureText(figure, language), [&] {
                    return QStringLiteral("Preview of figure %1 shows '%2'")
                        .arg(figure)
                        .arg(shown.label_text[0]);
                });
                for (int i = 0; i < kLabelCount; ++i) {
                    Expect(shown.label_colour[i] == LabelColour::kBlack,
                           [&] { return QStringLiteral("Preview: T%1 not black").arg(i); });
                    Expect(i == 0 || shown.label_text[i].isEmpty(),
                           [&] { return QStringLiteral("Preview: T%1 not empty").arg(i); });
                }
                // A night figure must show the night picture, any other figure the day one.
                Expect(shown.picture == BackgroundOf(figure), [&] {
                    return QStringLiteral("Preview of figure %1 on the wrong picture").arg(figure);
                });
                Expect(shown.panel1 == FigurePanelText(figure, language) &&
                           shown.panel2 == ModePanelText(Mode::kPreview, language, 0, 0),
                       [&] {
                           return QStringLiteral("Preview status '%1' '%2'").arg(shown.panel1, shown.panel2);
                       });
                break;
            }
            case Mode::kExamination:
                // Question checks the labels against the language the question was asked in; this
                // case adds only the second panel.
                Question(trainer, shown);
                Expect(shown.panel2 == ModePanelText(Mode::kExamination, language, record.question_no,
                                                     record.right_answers),
                       [&] { return QStringLiteral("examination status '%1'").arg(shown.panel2); });
                break;
        }
        // The seen set shrinks to the current language only after the look, so a language switched
        // to and from during the steps still counts at the next new question.
        seen_languages_ = Bit(language);
    }

    // The result box: shown at the end of the last question while the
    // examination still holds the window, in its language, with the count and
    // the time counted so far.
    void ResultBox(const Trainer& trainer, const QString& text, const QString& title, BoxIcon icon) {
        const TrainerState& state = trainer.State();
        const ExamRecord& record = trainer.Exam().Record();
        // A result box is valid only while the phase is kFinishing and the last question is on the
        // record.
        Expect(trainer.Exam().Phase() == ExamPhase::kFinishing && record.question_no == kQuestionCount, [&] {
            return QStringLiteral("a result box at question %1 in %2")
                .arg(record.question_no)
                .arg(ModeName(state.mode));
        });
        Expect(title == QStringLiteral(" Lumora") && icon == BoxIcon::kNone,
               [&] { return QStringLiteral("result box title '%1'").arg(title); });
        Expect(
            text ==
                ResultText(record.right_answers, record.time.minutes, record.time.seconds, state.language),
            [&] {
                return QStringLiteral("result box '%1' for %2 right after %3:%4 in the interface's language")
                    .arg(text)
                    .arg(record.right_answers)
                    .arg(record.time.minutes)
                    .arg(record.time.seconds);
            });
    }

    // Whether a message box is the examination's result, by its first line.
    static bool IsResultBox(const QString& text) {
        for (Language language : {Language::kEnglish, Language::kRussian}) {
            // Takes the text before the first CRLF of a zero-score result in each language and
            // tests the box text for that prefix.
            if (text.startsWith(ResultText(0, 0, 0, language).section(QStringLiteral("\r\n"), 0, 0))) {
                return true;
            }
        }
        return false;
    }

    // The settings file, once it exists, is well formed and holds the current
    // choices; a key is there once it has been written and stays.
    void SettingsFile(const QString& path, const TrainerState& state) {
        QFile file(path);
        // A missing file passes only while neither key has ever been seen; once one was written, a
        // missing file fails.
        if (!file.exists()) {
            Expect(!language_written_ && !sound_written_,
                   [] { return QStringLiteral("the settings file vanished"); });
            return;
        }
        // A failed open is reported but the read goes on; readAll then yields nothing, sections
        // stays 0, and the count check fails too.
        Expect(file.open(QIODevice::ReadOnly),
               [] { return QStringLiteral("the settings file cannot be read"); });
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int sections = 0;
        int languages = 0;
        int sounds = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty()) {
                continue;
            }
            // The section header must be the first line; a second header counts again and fails
            // the check below.
            if (line == QStringLiteral("[setting]")) {
                ++sections;
                Expect(i == 0,
                       [] { return QStringLiteral("settings file: the section is not the first line"); });
            } else if (line == QStringLiteral("language=0") || line == QStringLiteral("language=1")) {
                ++languages;
            } else if (line == QStringLiteral("soun=0") || line == QStringLiteral("soun=1")) {
                ++sounds;
            } else {
                Expect(false, [&] { return QStringLiteral("settings file: stray line '%1'").arg(line); });
            }
        }
        // Exactly one section, and at most one of each key: a repeated key fails even if both
        // copies agree.
        Expect(sections == 1 && languages <= 1 && sounds <= 1, [&] {
            return QStringLiteral("settings file: %1 sections, %2 language and %3 soun keys")
                .arg(sections)
                .arg(languages)
                .arg(sounds);
        });
        // A default that is not a valid value tells a missing key apart from an empty one.
        const QString absent = QStringLiteral("<absent>");
        const QString section = QStringLiteral("setting");
        const QString language = ini::ReadIni(path, section, QStringLiteral("language"), absent);
        // A missing language key passes only before it was ever seen and while the state still
        // holds English; once seen, language_written_ stays true.
        if (language == absent) {
            Expect(!language_written_ && state.language == Language::kEnglish,
                   [] { return QStringLiteral("settings file: no language key"); });
        } else {
            language_written_ = true;
            // 1 stands for Russian and 0 for English.
            Expect(language ==
                       (state.language == Language::kRussian ? QStringLiteral("1") : QStringLiteral("0")),
                   [&] { return QStringLiteral("settings file: language=%1").arg(language); });
        }
        const QString sound = ini::ReadIni(path, section, QStringLiteral("soun"), absent);
        if (sound == absent) {
            // A missing soun key passes only before it was ever seen and while sound is still on.
            Expect(!sound_written_ && state.sound_on,
                   [] { return QStringLiteral("settings file: no soun key"); });
        } else {
            sound_written_ = true;
            Expect(sound == (state.sound_on ? QStringLiteral("1") : QStringLiteral("0")),
                   [&] { return QStringLiteral("settings file: soun=%1").arg(sound); });
        }
    }

private:
    template <typename Message>
    void Expect(bool ok, Message&& message) {
        if (!ok) {
            fail_(message());
        }
    }

    // English is bit 1 and Russian bit 2 in seen_languages_.
    static int Bit(Language language) { return language == Language::kRussian ? 2 : 1; }

    static Picture BackgroundOf(int figure) {
        return IsNightFigure(figure) ? Picture::kNight : Picture::kDay;
    }

    // An empty optional is named "another colour" in messages.
    static QString ColourName(std::optional<LabelColour> colour) {
        if (!colour) {
            return QStringLiteral("another colour");
        }
        return *colour == LabelColour::kRed    ? QStringLiteral("red")
               : *colour == LabelColour::kBlue ? QStringLiteral("blue")
                                               : QStringLiteral("black");
    }

    // The figure of `figure`'s class that `text` describes in `language`; 0
    // for none. A night and a day figure may share a text, two figures of one
    // class never do.
    int FigureOfClass(const QString& text, Language language, int figure) const {
        // constFind and then stepping while the key still matches visits every figure stored under
        // that text.
        const QMultiHash<QString, int>& index = language == Language::kRussian ? russian_ : english_;
        for (auto it = index.constFind(text); it != index.cend() && it.key() == text; ++it) {
            // The first figure of the same class (night or day) wins; 0 means the text describes
            // no figure of that class.
            if (IsNightFigure(*it) == IsNightFigure(figure)) {
                return *it;
            }
        }
        return 0;
    }

    // A question on screen: the figure of its class, the right description in
    // the label its answer slot names, in the language of the moment the
    // question was asked, four other descriptions of that class in the
    // others; the marks of a wrong answer and the phase go together.
    void Question(const Trainer& trainer, const ShownScreen& shown) {
        const ExamRecord& record = trainer.Exam().Record();
        const int q = record.question_no;
        Expect(q >= 1 && q <= kQuestionCount,
               [&] { return QStringLiteral("examination at question %1").arg(q); });
        // The lookups below index by q, so they run only for 1 to kQuestionCount.
        if (q < 1 || q > kQuestionCount) {
            return;
        }
        const int figure = record.question_figures[q];
        const int slot = record.answer_slots[q];
        const int current = trainer.State().current_figure;
        Expect(current == figure, [&] {
            return QStringLiteral("question %1 of figure %2 shows figure %3").arg(q).arg(figure).arg(current);
        });
        // The first kNightQuestionCount questions ask night figures, the rest day figures.
        Expect(q <= kNightQuestionCount ? IsNightFigure(figure) : IsDayFigure(figure),
               [&] { return QStringLiteral("question %1 asks figure %2").arg(q).arg(figure); });
        // The current question is not yet scored, so at question q at most q - 1 answers can be
        // right.
        Expect(record.right_answers <= q - 1, [&] {
            return QStringLiteral("%1 right answers at question %2").arg(record.right_answers).arg(q);
        });
        Expect(slot >= 0 && slot < kLabelCount, [&] { return QStringLiteral("answer slot %1").arg(slot); });
        // The label lookups below index by slot, so an out-of-range slot stops the check here.
        if (slot < 0 || slot >= kLabelCount) {
            return;
        }
        Expect(shown.picture == BackgroundOf(figure),
               [&] { return QStringLiteral("question %1 on the wrong picture").arg(q); });

        const std::pair<int, int> key{q, figure};
        if (key != question_key_) {
            // A new question: its language is the one of its right answer,
            // which must be a language the interface spoke since the last look.
            question_key_ = key;
            ++questions_seen_;
            const QString right = shown.label_text[slot];
            std::optional<Language> asked;
            for (Language l : {Language::kEnglish, Language::kRussian}) {
                // The loop keeps the last match, so a text that is the same in both languages,
                // with both seen, is taken as Russian.
                if (right == FigureText(figure, l) && (seen_languages_ & Bit(l))) {
                    asked = l;
                }
            }
            Expect(asked.has_value(), [&] {
                return QStringLiteral("question %1: the right label T%2 holds '%3', not figure %4")
                    .arg(q)
                    .arg(slot)
                    .arg(right)
                    .arg(figure);
            });
            // With no match, the current language stands in, so the label checks below still run
            // and report.
            question_language_ = asked.value_or(trainer.State().language);
            // The whole list of a new examination is checked once, when its first question
            // appears.
            if (q == 1) {
                QuestionList(record);
            }
        }
        const Language language = question_language_;
        Expect(shown.label_text[slot] == FigureText(figure, language), [&] {
            return QStringLiteral("question %1: T%2 '%3' is not figure %4 in the language it was asked in")
                .arg(q)
                .arg(slot)
                .arg(shown.label_text[slot])
                .arg(figure);
        });
        // Five distinct texts make the set as large as kLabelCount; any repeat shrinks it.
        QSet<QString> texts;
        bool any_red = false;
        for (int k = 0; k < kLabelCount; ++k) {
            const QString& text = shown.label_text[k];
            texts.insert(text);
            const std::optional<LabelColour> colour = shown.label_colour[k];
            // The right label may be black or blue but never red, and it is exempt from the
            // other-figure check.
            if (k == slot) {
                Expect(colour != LabelColour::kRed, [] { return QStringLiteral("the right answer is red"); });
                continue;
            }
            Expect(colour != LabelColour::kBlue,
                   [&] { return QStringLiteral("a wrong answer T%1 is blue").arg(k); });
            any_red = any_red || colour == LabelColour::kRed;
            // Each wrong label must describe a different figure of the question's class in the
            // question's language; 0 means it matched none.
            const int other = FigureOfClass(text, language, figure);
            Expect(other != 0 && other != figure, [&] {
                return QStringLiteral("question %1 (figure %2): T%3 '%4' is not another figure of its class")
                    .arg(q)
                    .arg(figure)
                    .arg(k)
                    .arg(text);
            });
        }
        Expect(texts.size() == kLabelCount,
               [&] { return QStringLiteral("question %1: two labels say the same").arg(q); });
        const bool blue = shown.label_colour[slot] == LabelColour::kBlue;
        // A red wrong label and a blue right label appear together or not at all.
        Expect(any_red == blue,
               [&] { return QStringLiteral("question %1: red and blue marks do not go together").arg(q); });
        // Between steps a wrong click has had its tones and its marks.
        const ExamPhase phase = trainer.Exam().Phase();
        // Blue marks mean the phase kAnsweredWrong; without them the phase must be kAsking.
        Expect(phase == (blue ? ExamPhase::kAnsweredWrong : ExamPhase::kAsking), [&] {
            return QStringLiteral("question %1 in the phase %2 with%3 marks")
                .arg(q)
                .arg(static_cast<int>(phase))
                .arg(blue ? "" : "out");
        });
    }

    // The questions of a new examination: each of its class, none twice, each
    // answer in one of the five labels.
    void QuestionList(const ExamRecord& record) {
        // The set counts distinct figures; a figure asked twice leaves it smaller than
        // kQuestionCount.
        QSet<int> figures;
        for (int i = 1; i <= kQuestionCount; ++i) {
            const int figure = record.question_figures[i];
            figures.insert(figure);
            Expect(i <= kNightQuestionCount ? IsNightFigure(figure) : IsDayFigure(figure), [&] {
                return QStringLiteral("question %1 of the new examination is figure %2").arg(i).arg(figure);
            });
            Expect(record.answer_slots[i] >= 0 && record.answer_slots[i] < kLabelCount, [&] {
                return QStringLiteral("answer slot of question %1: %2").arg(i).arg(record.answer_slots[i]);
            });
        }
        Expect(figures.size() == kQuestionCount,
               [] { return QStringLiteral("a figure is asked twice in one examination"); });
    }

    Fail fail_;
    // Description text to figure numbers, one index per language, filled once in the constructor.
    QMultiHash<QString, int> english_;
    QMultiHash<QString, int> russian_;
    // Set the first time a key is found, and never cleared, so a key may not disappear later.
    bool language_written_ = false;
    bool sound_written_ = false;
    int seen_languages_ = 0;  // the languages spoken since the last look at the question
    // The (number, figure) pair of the question last seen; {0, 0} matches none, since question
    // numbers start at 1, so ProgramStarted makes the next question count as new.
    std::pair<int, int> question_key_{0, 0};
    // Fixed when a question is first seen and kept for later looks at it, even if the interface
    // has changed language since.
    Language question_language_ = Language::kEnglish;
    int questions_seen_ = 0;
};

}  // namespace lumora::test
