// Writing the text edition.
#include "atlas/TextEdition.h"

#include <QStringList>

#include "atlas/AtlasTexts.h"
#include "content/Figures.h"
#include "content/PrintedText.h"
#include "content/RuleReferences.h"
#include "content/Version.h"

namespace lumora {

namespace {

// Comma-separated figure numbers for the index lines: {1, 4, 60} gives "1, 4, 60", and an empty
// list gives an empty string.
QString Numbers(const std::vector<int>& figures) {
    QStringList numbers;
    for (int figure : figures) {
        numbers << QString::number(figure);
    }
    return numbers.join(QStringLiteral(", "));
}

// Lines joined by line feeds, each ended by one.
class Lines {
public:
    // Every line ends with a line feed, so the text always ends with one and Blank adds an empty
    // line.
    void Add(const QString& line) {
        text_ += line;
        text_ += QLatin1Char('\n');
    }
    void Blank() { text_ += QLatin1Char('\n'); }
    const QString& Text() const { return text_; }

private:
    QString text_;
};

}  // namespace

// The title in each chosen language and the version line head the text. Each figure then gets one
// block per language, in options.figures order. The printed note line is written only when the
// note is not empty.
QString AtlasText(const AtlasOptions& options, const FigureTables& tables) {
    const std::vector<Language> languages = Languages(options.languages);
    Lines out;
    for (Language language : languages) {
        out.Add(AtlasTitle(language));
    }
    out.Add(QStringLiteral("Lumora ") + QLatin1String(kVersion));
    out.Blank();
    for (int figure : options.figures) {
        for (Language language : languages) {
            out.Add(FigureHeading(figure, language));
            out.Add(Description(figure, language));
            out.Add(FigureRuleLine(figure, language));
            out.Add(SeenLine(tables, figure, language));
            const QString note = PrintedFigureNote(figure, language);
            if (!note.isEmpty()) {
                out.Add(note);
            }
            out.Blank();
        }
    }
    const std::vector<IndexGroup> index = BuildIndex(tables, options.figures);
    for (Language language : languages) {
        out.Add(IndexHeading(language));
        // Lights come first, then shapes. The part heading is written only once a group of that
        // kind turns up, so a part with no groups leaves no heading.
        for (bool day : {false, true}) {
            bool headed = false;
            for (const IndexGroup& group : index) {
                if (group.day != day) {
                    continue;
                }
                if (!headed) {
                    out.Add(IndexPartHeading(day, language));
                    headed = true;
                }
                out.Add(GroupText(group, language) + QStringLiteral(": ") + Numbers(group.figures));
            }
        }
        out.Blank();
    }
    return out.Text();
}

// The number of papers is passed to every paper's identity line as the size of the set. Each paper
// gives its headings, then its questions, then its key, with one block per language for each.
QString ExamText(const std::vector<ExamPaper>& papers, AtlasLanguages languages, const FigureTables& tables) {
    const std::vector<Language> in = Languages(languages);
    const int variants = static_cast<int>(papers.size());
    Lines out;
    for (const ExamPaper& paper : papers) {
        for (Language language : in) {
            out.Add(ExamTitle(language));
            out.Add(PaperIdentity(paper.seed, paper.variant, variants, language));
            out.Add(StudentLines(language));
        }
        out.Blank();
        for (size_t q = 0; q < paper.questions.size(); ++q) {
            const PaperQuestion& question = paper.questions[q];
            for (Language language : in) {
                // Questions are numbered from 1. The candidates are printed in letter order, so
                // the right letter is the one at index question.right.
                out.Add(QuestionHeading(static_cast<int>(q) + 1, language));
                out.Add(SeenLine(tables, question.figure, language));
                for (int k = 0; k < kAnswerCount; ++k) {
                    out.Add(AnswerLine(k, Description(question.candidates[k], language)));
                }
                out.Blank();
            }
        }
        for (Language language : in) {
            out.Add(KeyHeading(language));
            for (size_t q = 0; q < paper.questions.size(); ++q) {
                const PaperQuestion& question = paper.questions[q];
                // One key line per question, in question order, giving the right letter's index
                // and the pictured figure.
                out.Add(KeyLine(static_cast<int>(q) + 1, question.right, question.figure, language));
            }
            out.Blank();
        }
    }
    return out.Text();
}

}  // namespace lumora
