// The pages of the study atlas: a title page, the contents, the figures six
// to a page, each with its number, its picture, its description and its
// rules, and the "what do I see?" index; and the output file of every
// document lumora-atlas writes.
#include "atlas/AtlasDocument.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "atlas/AtlasTexts.h"
#include "atlas/ExamDocument.h"
#include "atlas/FigurePicture.h"
#include "atlas/FigureSelection.h"
#include "atlas/OutputTarget.h"
#include "atlas/PaperExamination.h"
#include "atlas/TextEdition.h"
#include "atlas/WhatIsSeen.h"
#include "content/Figures.h"
#include "content/Language.h"
#include "content/PrintedText.h"
#include "content/RuleReferences.h"
#include "content/Version.h"

namespace lumora {

namespace {

// The figure cells, in millimetres.
constexpr double kColumnGap = 10;
// The vertical gap between rows of cells, used by AtlasCellMm.
constexpr double kRowGap = 6;
constexpr double kHeadingHeight = 7;     // the figure's number above its picture
constexpr double kDescriptionGap = 2.5;  // between the picture and its text
// Night pictures and AtlasDescriptionMm and AtlasRuleLineMm keep this fixed height for the rules.
// On paper, PlanFigurePage measures the rules instead.
constexpr double kRuleLineHeight = 4;    // kept free for the rules under the description
constexpr double kRuleLineGap = 1;
// A paper picture is never lower than this, however long the texts under it.
constexpr double kSmallestPaperPictureHeight = 34;

// Descriptions start at 9 points, one less when two languages share a cell, and DrawFittedText may
// shrink them as far as 5.5 points. The rules start at 8 points and share that same floor.
constexpr double kDescriptionPoints = 9;
constexpr double kSmallestDescriptionPoints = 5.5;
constexpr double kRulePoints = 8;
// The rule references are printed in this dark blue, apart from the ink of the description above
// them.
const QColor kRuleInk(0, 0, 150);

// The contents and the index, in millimetres and points.
constexpr double kPageHeadingTop = kMarginTop + 2;
constexpr double kPageHeadingPoints = 16;
constexpr double kListPoints = 9.5;
constexpr double kEntryGap = 2.2;
constexpr double kPageColumnWidth = 30;  // the page numbers at the right of the contents
constexpr double kIndexColumnGap = 8;    // the index runs in two columns
// Two equal columns with one gap between them fill the content width.
constexpr double kIndexColumnWidth = (kContentWidth - kIndexColumnGap) / 2;
constexpr double kIndexIndent = 3;  // an entry's line under its heading
constexpr double kLineGap = 0.6;    // between an entry's lines

// The atlas's mark of a flashing lamp: a small lit lamp in a ring.
void DrawLampMark(QPainter& painter, QPointF centre, double radius) {
    // save and restore keep the caller's pen, brush and antialiasing. The filled disc has 0.45 of
    // the radius and the ring's pen is 0.18 of it, so one call draws the mark at any size, large
    // on the title page and small in a cell heading.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
    painter.setPen(QPen(kInk, radius * 0.18));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Lays the page out down a running y in millimetres: the name; a subtitle and the regulations'
// name for each language; the first figure at full width with its caption; the count lines; the
// lamp lines; and the version at the page-number baseline. It reads options.figures.front(), which
// WriteAtlas ensures exists by refusing an empty selection.
void DrawTitlePage(QPainter& painter, FigurePrinter& printer, const AtlasOptions& options) {
    const AtlasLanguages languages = options.languages;
    double y = 45;
    DrawLine(painter, y, QStringLiteral("Lumora"), TextFont(40, true), kTitleBlue);
    y += 14;
    for (Language language : Languages(languages)) {
        DrawLine(painter, y, AtlasSubtitle(language), TextFont(16, true), kInk);
        y += 7;
        DrawLine(painter, y, RegulationsName(language), TextFont(10.5), kQuietInk);
        y += 10;
    }

    // The first figure of the atlas, large.
    const int first = options.figures.front();
    const QSizeF opening = OpeningPictureSize();
    // The picture spans the content width and keeps the proportions of OpeningPictureSize; the
    // caption starts 3 mm below it.
    const QRectF hero(kMarginLeft, y, kContentWidth, kContentWidth * opening.height() / opening.width());
    printer.Draw(painter, Dots(hero), first);
    y = hero.bottom() + 3;
    QStringList caption;
    for (Language language : Languages(languages)) {
        caption << QStringLiteral("%1. %2").arg(ShortFigureHeading(first, language),
                                                Description(first, language));
    }
    painter.setPen(kInk);
    // The caption is fitted into a 22 mm box from 10 points down to 7, and y then moves 30 mm,
    // leaving a margin under the box.
    DrawFittedText(painter, Dots(QRectF(kMarginLeft, y, kContentWidth, 22)), caption.join(QLatin1Char('\n')),
                   10, 7);
    y += 30;

    const QString count = QString::number(options.figures.size());
    for (Language language : Languages(languages)) {
        DrawLine(painter, y, FigureCountLine(DescribeFigureSelection(options.figures), count, language),
                 TextFont(11), kInk);
        y += 6;
    }
    y += 4;
    const double mark = Dots(1.6);
    for (Language language : Languages(languages)) {
        DrawLampMark(painter, QPointF(Dots(kMarginLeft + 1.6), Dots(y - 1.3)), mark);
        painter.setFont(TextFont(10));
        painter.setPen(kInk);
        painter.drawText(
            QRectF(Dots(kMarginLeft + 5), Dots(y - 4), Dots(kContentWidth - 5), Dots(12)),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            options.style == PrintStyle::kPaper ? LampLegend(language) : RingedLampsNote(language));
        y += 6;
    }
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("Lumora ") + QLatin1String(kVersion), TextFont(9),
             kQuietInk, Qt::AlignHCenter);
}

// A figure cell's text: one column, or both languages side by side.
constexpr double kTextColumnGap = 3;

// Divides the cell width among the languages with 3 mm between the columns: a cell W mm wide gives
// W for one language and (W - 3) / 2 for two. Every cell is as wide as slot 0, so slot 0 stands
// for them all.
double TextColumnWidth(const std::vector<Language>& columns) {
    const double width = AtlasCellMm(0).width();
    return (width - kTextColumnGap * (columns.size() - 1)) / columns.size();
}

// One point smaller when two languages share the cell's width.
double DescriptionPoints(const std::vector<Language>& columns) {
    return columns.size() > 1 ? kDescriptionPoints - 1 : kDescriptionPoints;
}

// What a cell prints under its picture: the description, and the figure's
// note where it has one.
QString CellDescription(int figure, Language language) {
    // The note goes on its own line after the description. MeasureCellText and DrawFigureCell both
    // build their text here, so what is measured is what gets drawn.
    QString description = Description(figure, language);
    const QString note = PrintedFigureNote(figure, language);
    if (!note.isEmpty()) {
        description += QLatin1Char('\n') + note;
    }
    return description;
}

// The heights that the description and the rules of `figure` take at their
// sizes, the taller column of each, in millimetres.
struct CellText {
    double description = 0;
    double rules = 0;
};

// Each language is measured at the width and size that DrawFigureCell will use. The taller column
// of each text is kept, because the columns stand side by side.
CellText MeasureCellText(const QPainter& painter, int figure, AtlasLanguages languages) {
    const std::vector<Language> columns = Languages(languages);
    const double width = TextColumnWidth(columns);
    CellText text;
    for (Language language : columns) {
        text.description =
            std::max(text.description, TextHeightMm(painter, CellDescription(figure, language),
                                                    TextFont(DescriptionPoints(columns)), width));
        text.rules = std::max(text.rules, TextHeightMm(painter, FigureRuleLine(figure, language),
                                                       TextFont(kRulePoints), width));
    }
    return text;
}

// Where a cell's picture lies, in millimetres, and the room kept under its
// description for the rules.
struct CellPlan {
    QRectF picture;
    double rules_room = 0;
};

// The cells of a page. At night each picture has the window's proportions.
// On paper the pictures of a row are as tall as the row's tallest text
// leaves them, so that no band of blank paper stays under the row.
std::vector<CellPlan> PlanFigurePage(const QPainter& painter, const std::vector<int>& figures,
                                     const AtlasOptions& options) {
    // Each cell starts with the night layout: the picture from AtlasPictureMm and the fixed rule
    // height. Only the paper style goes on to fit the pictures to the text.
    std::vector<CellPlan> plans(figures.size());
    for (size_t slot = 0; slot < figures.size(); ++slot) {
        plans[slot] = {AtlasPictureMm(static_cast<int>(slot)), kRuleLineHeight};
    }
    if (options.style != PrintStyle::kPaper) {
        return plans;
    }
    // Rows are taken kAtlasColumns slots at a time, and the last row of a page may hold fewer.
    for (size_t row_start = 0; row_start < figures.size(); row_start += kAtlasColumns) {
        const size_t row_end = std::min(figures.size(), row_start + kAtlasColumns);
        double text = 0;
        for (size_t slot = row_start; slot < row_end; ++slot) {
            const CellText measured = MeasureCellText(painter, figures[slot], options.languages);
            // Each cell keeps its own room for its rules, but `text` becomes the row's largest
            // description plus rules. All pictures of a row are then cut by that same amount and
            // end at the same height.
            plans[slot].rules_room = measured.rules + kRuleLineGap;
            text = std::max(text, measured.description + plans[slot].rules_room);
        }
        for (size_t slot = row_start; slot < row_end; ++slot) {
            const QRectF cell = AtlasCellMm(static_cast<int>(slot));
            // A picture gets what the cell leaves after the heading, the gap and the row's text,
            // but never less than 34 mm. For example, a 100 mm cell with 60 mm of text gives 100 -
            // 7 - 2.5 - 60 = 30.5, which is raised to 34; the text box below is then shorter, and
            // DrawFittedText shrinks the type to fit.
            const double room = cell.height() - kHeadingHeight - kDescriptionGap;
            plans[slot].picture = QRectF(cell.left(), cell.top() + kHeadingHeight, cell.width(),
                                         std::max(kSmallestPaperPictureHeight, room - text));
        }
    }
    return plans;
}

void DrawFigureCell(QPainter& painter, FigurePrinter& printer, int slot, int figure, const CellPlan& plan,
                    AtlasLanguages languages) {
    const QRectF cell = AtlasCellMm(slot);
    const QRectF& picture = plan.picture;
    // The picture is drawn first because the heading needs to know whether any lamp of the printed
    // figure flashes.
    const PrintedFigure printed = printer.Draw(painter, Dots(picture), figure);
    const bool flashing = std::any_of(printed.lamps.begin(), printed.lamps.end(),
                                      [](const PrintedLamp& lamp) { return lamp.flashing; });

    // The number, and the mark when the figure has flashing lamps.
    const QFont heading = TextFont(10, true);
    painter.setFont(heading);
    painter.setPen(kInk);
    // The heading box is the top of the cell less 1.5 mm, so its bottom-aligned text sits just
    // above the picture.
    const QRectF heading_rect = Dots(QRectF(cell.left(), cell.top(), cell.width(), kHeadingHeight - 1.5));
    painter.drawText(
        heading_rect, Qt::AlignLeft | Qt::AlignBottom,
        InLanguages(languages, [figure](Language language) { return ShortFigureHeading(figure, language); }));
    if (flashing) {
        const QFont small = TextFont(8);
        painter.setFont(small);
        const QString word = InLanguages(languages, FlashingWord);
        painter.drawText(heading_rect, Qt::AlignRight | Qt::AlignBottom, word);
        const QFontMetricsF metrics(small, painter.device());
        const double radius = Dots(1.3);
        // The mark goes to the left of the right-aligned word, 1 mm clear of it, with its centre
        // half the x-height above the word's baseline.
        DrawLampMark(painter,
                     QPointF(heading_rect.right() - metrics.horizontalAdvance(word) - radius - Dots(1),
                             heading_rect.bottom() - metrics.descent() - metrics.xHeight() / 2),
                     radius);
    }

    // The description and under it the rules, or both languages side by side.
    const double text_top = picture.bottom() + kDescriptionGap;
    // The text runs from under the picture down to the room the plan keeps for the rules at the
    // cell's bottom.
    const QRectF text(cell.left(), text_top, cell.width(), cell.bottom() - plan.rules_room - text_top);
    const std::vector<Language> columns = Languages(languages);
    const double width = TextColumnWidth(columns);
    for (size_t i = 0; i < columns.size(); ++i) {
        const double left = text.left() + i * (width + kTextColumnGap);
        painter.setPen(kInk);
        // DrawFittedText returns the height it used in device units. Dividing by Dots(1) turns
        // that back into millimetres, so the rules begin 1 mm under the description as drawn
        // rather than under its box.
        const double used = DrawFittedText(painter, Dots(QRectF(left, text.top(), width, text.height())),
                                           CellDescription(figure, columns[i]), DescriptionPoints(columns),
                                           kSmallestDescriptionPoints);
        painter.setPen(kRuleInk);
        const double rules_top = text.top() + used / Dots(1) + kRuleLineGap;
        // The rules may run down to the cell's bottom, and they may shrink to the same floor as
        // the description.
        DrawFittedText(painter, Dots(QRectF(left, rules_top, width, cell.bottom() - rules_top)),
                       FigureRuleLine(figure, columns[i]), kRulePoints, kSmallestDescriptionPoints);
    }
}

// "Figures 1-12 / Рисунки 1-12"
QString FiguresLine(const std::vector<int>& figures, AtlasLanguages languages) {
    // The selection is described once and then headed in each language printed.
    const QString selection = DescribeFigureSelection(figures);
    return InLanguages(languages,
                       [&selection](Language language) { return FiguresHeading(selection, language); });
}

// The running head and the page number of every page but the title.
void DrawPageFrame(QPainter& painter, AtlasLanguages languages, const QString& right_head, int page,
                   int pages) {
    // The atlas title on the left and right_head on the right share one baseline. The page number
    // is centred as "page / pages".
    DrawLine(painter, kHeaderBaseline, InLanguages(languages, AtlasTitle), TextFont(8), kQuietInk);
    DrawLine(painter, kHeaderBaseline, right_head, TextFont(8), kQuietInk, Qt::AlignRight);
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("%1 / %2").arg(page).arg(pages), TextFont(9), kInk,
             Qt::AlignHCenter);
}

void DrawFigurePage(QPainter& painter, FigurePrinter& printer, const std::vector<int>& figures, int page,
                    int pages, const AtlasOptions& options) {
    const AtlasLanguages languages = options.languages;
    DrawPageFrame(painter, languages, FiguresLine(figures, languages), page, pages);
    // The plan is made page by page with the painter, because the paper layout depends on measured
    // text.
    const std::vector<CellPlan> plans = PlanFigurePage(painter, figures, options);
    for (size_t slot = 0; slot < figures.size(); ++slot) {
        DrawFigureCell(painter, printer, static_cast<int>(slot), figures[slot], plans[slot], languages);
    }
}

// What the contents and the index need: the page of every figure, and the
// index laid out in pages.
struct AtlasPlan {
    // The number of figure pages, from AtlasFigurePageCount.
    int figure_pages = 0;
    // Maps a figure to its page. It is filled before any index line is measured, because those
    // lines print the pages.
    std::map<int, int> page_of_figure;
    // The index: the heading of a part, the heading of the signals or shapes
    // that a run of entries shares, or an entry's line (its aspect and
    // figures), each placed on a page.
    struct IndexEntry {
        enum class Kind { kPart, kHeading, kLine };
        Kind kind = Kind::kPart;
        // Null for a part heading; otherwise one of the groups of `index`.
        const IndexGroup* group = nullptr;
        // false for the night part of the index, true for the day part.
        bool day = false;
        // The page, left edge and top that `place` in PlanAtlas gives the entry.
        int page = 0;
        double left = 0;  // millimetres
        double top = 0;
    };
    std::vector<IndexGroup> index;
    std::vector<IndexEntry> entries;
    // The page just after the last figure page.
    int first_index_page = 0;
    // Keyed by `day`. The map's order puts false before true, so the contents list the night part
    // first.
    std::map<bool, int> part_page;  // the page where each part of the index begins
    // The number of the last page the index reached; WriteAtlas returns it as the page count.
    int pages = 0;
};

// Each language's heading goes on its own line, in the order Languages gives.
QString IndexGroupHeading(const IndexGroup& group, AtlasLanguages languages) {
    QStringList lines;
    for (Language language : Languages(languages)) {
        lines << GroupHeading(group, language);
    }
    return lines.join(QLatin1Char('\n'));
}

// "both sidelights / оба бортовых огня: 1 (3), 4 (3)"; by day the figures alone.
QString IndexGroupLine(const IndexGroup& group, const AtlasPlan& plan, AtlasLanguages languages) {
    // Each figure is followed by its page in brackets. at() throws for a figure with no page, but
    // BuildIndex is given the same selection that fills page_of_figure.
    QStringList figures;
    for (int figure : group.figures) {
        figures << QStringLiteral("%1 (%2)").arg(figure).arg(plan.page_of_figure.at(figure));
    }
    const QString numbers = figures.join(QStringLiteral(", "));
    // Day lines are the figure numbers alone, with no aspect in front.
    if (group.day) {
        return numbers;
    }
    return InLanguages(languages,
                       [&group](Language language) { return AspectText(group.aspect, language); }) +
           QStringLiteral(": ") + numbers;
}

QString PartHeading(bool day, AtlasLanguages languages) {
    return InLanguages(languages, [day](Language language) { return IndexPartHeading(day, language); });
}

QString IndexNoteText(AtlasLanguages languages) {
    return InLanguages(languages, IndexNote);
}

// Measures an entry at the font and width that DrawIndexPages will use. A part heading is measured
// as one line of 12-point bold ("X") plus the entry gap, not by its own text; a line is narrowed
// by the indent and gets the gap between lines.
double IndexEntryHeight(const QPainter& painter, const AtlasPlan& plan, const AtlasPlan::IndexEntry& entry,
                        AtlasLanguages languages) {
    using Kind = AtlasPlan::IndexEntry::Kind;
    switch (entry.kind) {
        case Kind::kPart:
            return TextHeightMm(painter, QStringLiteral("X"), TextFont(12, true), kIndexColumnWidth) +
                   kEntryGap;
        case Kind::kHeading:
            return TextHeightMm(painter, IndexGroupHeading(*entry.group, languages),
                                TextFont(kListPoints, true), kIndexColumnWidth);
        case Kind::kLine:
            break;
    }
    return TextHeightMm(painter, IndexGroupLine(*entry.group, plan, languages), TextFont(kListPoints),
                        kIndexColumnWidth - kIndexIndent) +
           kLineGap;
}

// Everything is planned before anything is drawn, because the contents on page 2 print the pages
// of later figures and index parts. The figure pages follow from the selection's order alone; the
// index entries are then measured and placed in two columns per page.
AtlasPlan PlanAtlas(const QPainter& painter, const AtlasOptions& options) {
    using Kind = AtlasPlan::IndexEntry::Kind;
    AtlasPlan plan;
    const int count = static_cast<int>(options.figures.size());
    plan.figure_pages = AtlasFigurePageCount(count);
    for (int i = 0; i < count; ++i) {
        // The i-th figure goes to the first figure page plus i / kAtlasFiguresPerPage; at six per
        // page, figures 0 to 5 share the first figure page and figure 6 begins the next.
        plan.page_of_figure[options.figures[i]] = kAtlasFirstFigurePage + i / kAtlasFiguresPerPage;
    }
    plan.index = BuildIndex(TheFigureTables(), options.figures);
    plan.first_index_page = kAtlasFirstFigurePage + plan.figure_pages;
    // On the first index page the columns start below the heading and the note, measured at full
    // width. Later pages start at the top margin.
    const double first_top =
        kPageHeadingTop + 12 +
        TextHeightMm(painter, IndexNoteText(options.languages), TextFont(kListPoints), kContentWidth) +
        kEntryGap;
    int page = plan.first_index_page;
    double page_top = first_top;  // where the columns of this page begin
    double top = first_top;
    int column = 0;
    // Places `entry`, in the next column when it and what must stay with it
    // (`keep` millimetres more) do not fit.
    auto place = [&](AtlasPlan::IndexEntry entry, double keep) {
        const double height = IndexEntryHeight(painter, plan, entry, options.languages);
        // An entry moves on only when it and the `keep` millimetres that must follow it pass the
        // content bottom and the column already holds something. An entry taller than a whole
        // column is still placed at the top of one instead of being pushed on page after page.
        if (top + height + keep > kContentBottom && top > page_top) {
            // The second column of the same page comes first; after it, a new page begins at the
            // top margin.
            if (++column == 2) {
                column = 0;
                ++page;
                page_top = kMarginTop;
            }
            top = page_top;
        }
        entry.page = page;
        entry.left = kMarginLeft + column * (kIndexColumnWidth + kIndexColumnGap);
        entry.top = top;
        top += height;
        plan.entries.push_back(entry);
    };
    // Night groups are placed first, then day groups; each part opens with its part heading.
    for (bool day : {false, true}) {
        const IndexGroup* before = nullptr;
        for (const IndexGroup& group : plan.index) {
            if (group.day != day) {
                continue;
            }
            const AtlasPlan::IndexEntry line{Kind::kLine, &group, day};
            const double line_height = IndexEntryHeight(painter, plan, line, options.languages);
            if (before == nullptr) {
                const AtlasPlan::IndexEntry heading{Kind::kHeading, &group, day};
                // The part heading is kept with the first group's heading and line, so a part
                // heading is never left alone at the foot of a column.
                place({Kind::kPart, nullptr, day},
                      IndexEntryHeight(painter, plan, heading, options.languages) + line_height);
                // The page where the part heading landed, for the contents.
                plan.part_page[day] = plan.entries.back().page;
            }
            // A heading of its own where the heading differs in any language
            // printed: two headings alike in English may differ in Russian.
            const auto same_heading = [&](const IndexGroup& a, const IndexGroup& b) {
                for (Language language : Languages(options.languages)) {
                    if (GroupHeading(a, language) != GroupHeading(b, language)) {
                        return false;
                    }
                }
                return true;
            };
            // A run of groups with the same heading shares one heading. A new heading gets a gap
            // above it, except directly after the part heading.
            if (before == nullptr || !same_heading(*before, group)) {
                if (before != nullptr) {
                    top += kEntryGap;
                }
                // The heading keeps its first line with it.
                place({Kind::kHeading, &group, day}, line_height);
            }
            place(line, 0);
            before = &group;
        }
        // A gap separates the night part from the day part.
        top += kEntryGap;
    }
    // The last page any entry reached is the document's last page.
    plan.pages = page;
    return plan;
}

void DrawPageHeading(QPainter& painter, const QString& text) {
    DrawParagraph(painter, kMarginLeft, kPageHeadingTop, kContentWidth, text,
                  TextFont(kPageHeadingPoints, true), kTitleBlue);
}

// The contents: the figures by the rule that requires them, with their pages,
// then the two parts of the index.
void DrawContentsPage(QPainter& painter, const AtlasOptions& options, const AtlasPlan& plan) {
    const AtlasLanguages languages = options.languages;
    // The contents are always page 2, straight after the title page, and carry no right-hand head.
    DrawPageFrame(painter, languages, QString(), 2, plan.pages);
    DrawPageHeading(painter, InLanguages(languages, ContentsHeading));
    std::map<int, std::vector<int>> by_rule;
    for (int figure : options.figures) {
        // Each figure is filed under the rule of its first reference. The map orders the rules by
        // number, and within a rule the figures keep the selection's order.
        by_rule[FigureRuleReferences(figure).front().rule].push_back(figure);
    }
    double top = kPageHeadingTop + 14;
    const double text_width = kContentWidth - kPageColumnWidth;
    // Draws the title with the detail under it, right-aligns the pages beside both over their
    // joint height, then moves `top` past them.
    auto entry = [&](const QString& title, const QString& detail, const QString& pages) {
        double height =
            DrawParagraph(painter, kMarginLeft, top, text_width, title, TextFont(kListPoints, true), kInk);
        if (!detail.isEmpty()) {
            height += DrawParagraph(painter, kMarginLeft, top + height, text_width, detail,
                                    TextFont(kListPoints - 1), kQuietInk);
        }
        painter.setFont(TextFont(kListPoints));
        painter.setPen(kInk);
        painter.drawText(Dots(QRectF(kMarginLeft + text_width, top, kPageColumnWidth, height)),
                         Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, pages);
        top += height + kEntryGap;
    };
    for (const auto& [rule, figures] : by_rule) {
        QStringList titles;
        for (Language language : Languages(languages)) {
            titles << QStringLiteral("%1 \u2014 %2")
                          .arg(RuleReferenceText({rule, 0}, language), RuleTitle(rule, language));
        }
        std::vector<int> pages;
        for (int figure : figures) {
            const int page = plan.page_of_figure.at(figure);
            // The figures keep the selection's order, so their pages never go down, and dropping a
            // page equal to the one before leaves each page once: 3, 3, 4 becomes 3, 4.
            if (pages.empty() || pages.back() != page) {
                pages.push_back(page);
            }
        }
        entry(titles.join(QLatin1Char('\n')), FiguresLine(figures, languages),
              DescribeFigureSelection(pages));
    }
    top += kEntryGap;
    // The night part comes first, since false sorts before true.
    for (const auto& [day, page] : plan.part_page) {
        entry(InLanguages(languages, IndexHeading) + QStringLiteral(": ") + PartHeading(day, languages),
              QString(), QString::number(page));
    }
}

// Follows the plan's entries in order and starts a new PDF page whenever an entry's page differs
// from the last one. `page` starts at 0, so the first entry always opens a page after the last
// figure page. Only the first index page carries the heading and the note that PlanAtlas left room
// for.
void DrawIndexPages(QPainter& painter, QPdfWriter& writer, const AtlasOptions& options,
                    const AtlasPlan& plan) {
    using Kind = AtlasPlan::IndexEntry::Kind;
    const AtlasLanguages languages = options.languages;
    const QString heading = InLanguages(languages, IndexHeading);
    int page = 0;
    for (const AtlasPlan::IndexEntry& entry : plan.entries) {
        if (entry.page != page) {
            writer.newPage();
            page = entry.page;
            DrawPageFrame(painter, languages, heading, page, plan.pages);
            if (page == plan.first_index_page) {
                DrawPageHeading(painter, heading);
                DrawParagraph(painter, kMarginLeft, kPageHeadingTop + 10, kContentWidth,
                              IndexNoteText(languages), TextFont(kListPoints), kQuietInk);
            }
        }
        switch (entry.kind) {
            case Kind::kPart:
                DrawParagraph(painter, entry.left, entry.top, kIndexColumnWidth,
                              PartHeading(entry.day, languages), TextFont(12, true), kTitleBlue);
                break;
            case Kind::kHeading:
                DrawParagraph(painter, entry.left, entry.top, kIndexColumnWidth,
                              IndexGroupHeading(*entry.group, languages), TextFont(kListPoints, true), kInk);
                break;
            case Kind::kLine:
                // Lines are indented under their heading by the same amount their height was
                // measured with.
                DrawParagraph(painter, entry.left + kIndexIndent, entry.top, kIndexColumnWidth - kIndexIndent,
                              IndexGroupLine(*entry.group, plan, languages), TextFont(kListPoints), kInk);
                break;
        }
    }
}

// A seed for papers asked for without one: short enough to read out to a class.
std::uint64_t ChooseSeed() {
    // Draws from 1 to 999999, so the seed has at most six digits.
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>(1, 999999)(device);
}

}  // namespace

// Rounds up, and a negative count counts as none: 0 figures give 0 pages, and one figure more than
// a full page gives 2.
int AtlasFigurePageCount(int figure_count) {
    return (std::max(figure_count, 0) + kAtlasFiguresPerPage - 1) / kAtlasFiguresPerPage;
}

// The cells fill the content area in a grid of kAtlasColumns by kAtlasRows with fixed gaps. They
// are numbered along the rows: slot 0 is top left, and slot kAtlasColumns begins the second row.
QRectF AtlasCellMm(int slot) {
    const double width = (kContentWidth - kColumnGap * (kAtlasColumns - 1)) / kAtlasColumns;
    const double height = (kContentBottom - kMarginTop - kRowGap * (kAtlasRows - 1)) / kAtlasRows;
    const int column = slot % kAtlasColumns;
    const int row = slot / kAtlasColumns;
    return {kMarginLeft + column * (width + kColumnGap), kMarginTop + row * (height + kRowGap), width,
            height};
}

// The night picture spans the cell's width under the heading, with a height set by the proportions
// of OpeningPictureSize.
QRectF AtlasPictureMm(int slot) {
    const QRectF cell = AtlasCellMm(slot);
    const QSizeF opening = OpeningPictureSize();
    return {cell.left(), cell.top() + kHeadingHeight, cell.width(),
            cell.width() * opening.height() / opening.width()};
}

// The room between the night picture and the fixed rule line at the bottom of the cell.
QRectF AtlasDescriptionMm(int slot) {
    const QRectF cell = AtlasCellMm(slot);
    const double top = AtlasPictureMm(slot).bottom() + kDescriptionGap;
    return {cell.left(), top, cell.width(), cell.bottom() - kRuleLineHeight - top};
}

QRectF AtlasRuleLineMm(int slot) {
    const QRectF cell = AtlasCellMm(slot);
    return {cell.left(), cell.bottom() - kRuleLineHeight, cell.width(), kRuleLineHeight};
}

// Returns the page count, or 0 with `error` set. The plan is made only after the painter has
// begun, because measuring needs its device. The title, contents, figure pages and index are then
// drawn in page order, each newPage coming before the page it opens.
int WriteAtlas(const AtlasOptions& options, QIODevice& device, QString& error) {
    if (options.figures.empty()) {
        error = QStringLiteral("no figures to print");
        return 0;
    }
    const std::unique_ptr<QPdfWriter> writer =
        NewPdfWriter(device, InLanguages(options.languages, AtlasTitle));
    writer->setCreator(AtlasVersionText());
    QPainter painter;
    if (!painter.begin(writer.get())) {
        error = QStringLiteral("cannot paint the PDF");
        return 0;
    }
    const AtlasPlan plan = PlanAtlas(painter, options);
    // Every picture is drawn in the first language chosen.
    FigurePrinter printer(options.style, Languages(options.languages).front());
    DrawTitlePage(painter, printer, options);
    writer->newPage();
    DrawContentsPage(painter, options, plan);
    const int figure_count = static_cast<int>(options.figures.size());
    // `page` counts up with each group of kAtlasFiguresPerPage figures, matching the pages that
    // PlanAtlas gave them.
    for (int first = 0, page = kAtlasFirstFigurePage; first < figure_count;
         first += kAtlasFiguresPerPage, ++page) {
        writer->newPage();
        const int last = std::min(first + kAtlasFiguresPerPage, figure_count);
        DrawFigurePage(painter, printer,
                       std::vector<int>(options.figures.begin() + first, options.figures.begin() + last),
                       page, plan.pages, options);
    }
    DrawIndexPages(painter, *writer, options, plan);
    // If end() fails, the PDF is unfinished, and no page count is returned.
    if (!painter.end()) {
        error = QStringLiteral("cannot finish the PDF");
        return 0;
    }
    return plan.pages;
}

// Returns an exit code, and puts in `message` either the reason for failing or a one-line summary.
// The path is refused before any work when OutputRefusal gives a reason for it and the force
// setting.
int WriteAtlasFile(const AtlasOptions& options, QString& message) {
    const QString& path = options.output;
    message = OutputRefusal(path, options.force);
    if (!message.isEmpty()) {
        return kAtlasExitUsage;
    }
    std::vector<ExamPaper> papers;
    if (options.exam) {
        // One seed serves every variant; the variants are numbered from 1.
        const std::uint64_t seed = options.seed.value_or(ChooseSeed());
        for (int variant = 1; variant <= options.variants; ++variant) {
            papers.push_back(DrawExamPaper(seed, variant));
        }
    }
    // The whole document first, then out in one piece: nothing is written
    // when it cannot be made.
    QByteArray document;
    QString error;
    int pages = 0;
    // Text output has no pages, so `pages` stays 0 and the summary gives no page count.
    if (options.format == AtlasFormat::kText) {
        document = (options.exam ? ExamText(papers, options.languages, TheFigureTables())
                                 : AtlasText(options, TheFigureTables()))
                       .toUtf8();
    } else {
        // The PDF is written into `document` through a buffer, not to the path; WriteOutput sends
        // it out afterwards.
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        pages = options.exam ? WriteExam(papers, options.languages, options.style, buffer, error)
                             : WriteAtlas(options, buffer, error);
    }
    // Only a document made without error is written out; a write failure sets `error` in its turn.
    if (error.isEmpty()) {
        WriteOutput(path, document, error);
    }
    if (!error.isEmpty()) {
        message = QStringLiteral("cannot write %1: %2").arg(OutputName(path), error);
        return kAtlasExitWriteFailed;
    }
    message = OutputName(path) + QStringLiteral(": ");
    if (options.exam) {
        // The seed shown is read back from the first paper, so a seed drawn by chance is still
        // reported.
        message +=
            QStringLiteral("%1 examination paper(s), seed %2").arg(papers.size()).arg(papers.front().seed);
    } else {
        message += QStringLiteral("%1 figures").arg(options.figures.size());
    }
    if (pages > 0) {
        message += QStringLiteral(" on %1 pages").arg(pages);
    }
    return kAtlasExitOk;
}

}  // namespace lumora
