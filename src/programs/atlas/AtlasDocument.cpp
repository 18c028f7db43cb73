// The pages of the study atlas: a title page, then the figures six to a page,
// each with its number, its picture and its description.
#include "atlas/AtlasDocument.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <vector>

#include "atlas/FigurePicture.h"
#include "atlas/FigureSelection.h"
#include "content/Descriptions.h"
#include "content/Language.h"
#include "content/Version.h"

namespace lumora {

namespace {

constexpr int kResolution = 600;  // dots per inch of the PDF's coordinates
constexpr double kMmPerInch = 25.4;

// The page's frame, in millimetres.
constexpr double kMarginLeft = 15;
constexpr double kMarginRight = 15;
constexpr double kMarginTop = 15;
constexpr double kMarginBottom = 20;
constexpr double kColumnGap = 10;
constexpr double kRowGap = 6;
constexpr double kHeadingHeight = 7;     // the figure's number above its picture
constexpr double kDescriptionGap = 2.5;  // between the picture and its text
constexpr double kHeaderBaseline = 10;
constexpr double kPageNumberBaseline = kAtlasPageHeightMm - 10;

constexpr double kDescriptionPoints = 9;
constexpr double kSmallestDescriptionPoints = 5.5;

const QColor kInk(0, 0, 0);
const QColor kQuietInk(90, 90, 90);
const QColor kTitleBlue(0, 0, 255);

double Dots(double mm) {
    return mm * kResolution / kMmPerInch;
}
QRectF Dots(const QRectF& mm) {
    return {Dots(mm.x()), Dots(mm.y()), Dots(mm.width()), Dots(mm.height())};
}

double ContentWidth() {
    return kAtlasPageWidthMm - kMarginLeft - kMarginRight;
}

QFont TextFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::vector<Language> Languages(AtlasLanguages languages) {
    switch (languages) {
        case AtlasLanguages::kEnglish:
            return {Language::kEnglish};
        case AtlasLanguages::kRussian:
            return {Language::kRussian};
        case AtlasLanguages::kBoth:
            break;
    }
    return {Language::kEnglish, Language::kRussian};
}

// One text in the atlas's languages, joined by " / " when both are printed.
QString InLanguages(AtlasLanguages languages, const QString& english, const QString& russian) {
    QStringList parts;
    for (Language language : Languages(languages)) {
        parts << (language == Language::kRussian ? russian : english);
    }
    return parts.join(QStringLiteral(" / "));
}

QString Description(int figure, Language language) {
    return FigureText(figure, language).trimmed();
}

// Draws `text` word-wrapped into `rect`, in the largest size from `points`
// down to `smallest` at which it fits.
void DrawFittedText(QPainter& painter, const QRectF& rect, const QString& text, double points,
                    double smallest, int flags = Qt::AlignLeft | Qt::AlignTop) {
    flags |= Qt::TextWordWrap;
    QFont font = TextFont(points);
    for (double size = points; size >= smallest; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font, painter.device());
        if (metrics.boundingRect(rect, flags, text).height() <= rect.height()) {
            break;
        }
    }
    painter.setFont(font);
    painter.drawText(rect, flags, text);
}

void DrawLine(QPainter& painter, double baseline_mm, const QString& text, const QFont& font,
              const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft) {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF line(Dots(kMarginLeft), Dots(baseline_mm) - metrics.ascent(), Dots(ContentWidth()),
                      metrics.height());
    painter.drawText(line, static_cast<int>(alignment | Qt::AlignTop), text);
}

// The atlas's mark of a flashing lamp: a small lit lamp in a ring.
void DrawLampMark(QPainter& painter, QPointF centre, double radius) {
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

QString FlashingWord(AtlasLanguages languages) {
    return InLanguages(languages, QStringLiteral("flashing"), QStringLiteral("проблесковый"));
}

void DrawTitlePage(QPainter& painter, const AtlasOptions& options) {
    const AtlasLanguages languages = options.languages;
    double y = 45;
    DrawLine(painter, y, QStringLiteral("Lumora"), TextFont(40, true), kTitleBlue);
    y += 14;
    for (Language language : Languages(languages)) {
        const bool russian = language == Language::kRussian;
        DrawLine(painter, y,
                 russian ? QStringLiteral("Учебный атлас навигационных огней и дневных знаков")
                         : QStringLiteral("A study atlas of navigation lights and day shapes"),
                 TextFont(16, true), kInk);
        y += 7;
        DrawLine(
            painter, y,
            russian ? QStringLiteral("Международные правила предупреждения столкновений судов в море (МППСС)")
                    : QStringLiteral("International Regulations for Preventing Collisions at Sea (COLREG)"),
            TextFont(10.5), kQuietInk);
        y += 10;
    }

    // The first figure of the atlas, large.
    const int first = options.figures.front();
    const QSizeF opening = OpeningPictureSize();
    const QRectF hero(kMarginLeft, y, ContentWidth(), ContentWidth() * opening.height() / opening.width());
    DrawFigurePicture(painter, Dots(hero), first);
    y = hero.bottom() + 3;
    QStringList caption;
    for (Language language : Languages(languages)) {
        caption << QStringLiteral("%1 %2. %3")
                       .arg(language == Language::kRussian ? QStringLiteral("Рис.") : QStringLiteral("Fig."))
                       .arg(first)
                       .arg(Description(first, language));
    }
    painter.setPen(kInk);
    DrawFittedText(painter, Dots(QRectF(kMarginLeft, y, ContentWidth(), 22)), caption.join(QLatin1Char('\n')),
                   10, 7);
    y += 30;

    const QString count = QString::number(options.figures.size());
    for (Language language : Languages(languages)) {
        const bool russian = language == Language::kRussian;
        DrawLine(
            painter, y,
            (russian ? QStringLiteral("Рисунки: %1 (всего %2)") : QStringLiteral("Figures: %1 (%2 in all)"))
                .arg(DescribeFigureSelection(options.figures), count),
            TextFont(11), kInk);
        y += 6;
    }
    y += 4;
    const double mark = Dots(1.6);
    for (Language language : Languages(languages)) {
        const bool russian = language == Language::kRussian;
        DrawLampMark(painter, QPointF(Dots(kMarginLeft + 1.6), Dots(y - 1.3)), mark);
        painter.setFont(TextFont(10));
        painter.setPen(kInk);
        painter.drawText(QRectF(Dots(kMarginLeft + 5), Dots(y - 4), Dots(ContentWidth() - 5), Dots(12)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         russian ? QStringLiteral("Проблесковые огни показаны горящими и обведены кольцом.")
                                 : QStringLiteral("Flashing lamps are shown lit, each in a ring."));
        y += 6;
    }
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("Lumora ") + QLatin1String(kVersion), TextFont(9),
             kQuietInk, Qt::AlignHCenter);
}

void DrawFigureCell(QPainter& painter, int slot, int figure, AtlasLanguages languages) {
    const QRectF cell = AtlasCellMm(slot);
    const QRectF picture = AtlasPictureMm(slot);
    const std::vector<QPointF> lamps = DrawFigurePicture(painter, Dots(picture), figure);

    // The number, and the mark when the figure has flashing lamps.
    const QFont heading = TextFont(10, true);
    painter.setFont(heading);
    painter.setPen(kInk);
    const QRectF heading_rect = Dots(QRectF(cell.left(), cell.top(), cell.width(), kHeadingHeight - 1.5));
    painter.drawText(
        heading_rect, Qt::AlignLeft | Qt::AlignBottom,
        InLanguages(languages, QStringLiteral("Fig. %1").arg(figure), QStringLiteral("Рис. %1").arg(figure)));
    if (!lamps.empty()) {
        const QFont small = TextFont(8);
        painter.setFont(small);
        const QString word = FlashingWord(languages);
        painter.drawText(heading_rect, Qt::AlignRight | Qt::AlignBottom, word);
        const QFontMetricsF metrics(small, painter.device());
        const double radius = Dots(1.3);
        DrawLampMark(painter,
                     QPointF(heading_rect.right() - metrics.horizontalAdvance(word) - radius - Dots(1),
                             heading_rect.bottom() - metrics.descent() - metrics.xHeight() / 2),
                     radius);
    }

    // The description, or both side by side.
    const QRectF text = AtlasDescriptionMm(slot);
    const std::vector<Language> columns = Languages(languages);
    constexpr double kGap = 3;
    const double width = (text.width() - kGap * (columns.size() - 1)) / columns.size();
    painter.setPen(kInk);
    for (size_t i = 0; i < columns.size(); ++i) {
        const QRectF column(text.left() + i * (width + kGap), text.top(), width, text.height());
        DrawFittedText(painter, Dots(column), Description(figure, columns[i]),
                       columns.size() > 1 ? kDescriptionPoints - 1 : kDescriptionPoints,
                       kSmallestDescriptionPoints);
    }
}

void DrawFigurePage(QPainter& painter, const std::vector<int>& figures, int page, int pages,
                    AtlasLanguages languages) {
    DrawLine(painter, kHeaderBaseline,
             InLanguages(languages, QStringLiteral("Lumora \u2014 study atlas"),
                         QStringLiteral("Lumora \u2014 учебный атлас")),
             TextFont(8), kQuietInk);
    DrawLine(painter, kHeaderBaseline,
             InLanguages(languages, QStringLiteral("Figures %1"), QStringLiteral("Рисунки %1"))
                 .arg(DescribeFigureSelection(figures)),
             TextFont(8), kQuietInk, Qt::AlignRight);
    for (size_t slot = 0; slot < figures.size(); ++slot) {
        DrawFigureCell(painter, static_cast<int>(slot), figures[slot], languages);
    }
    DrawLine(painter, kPageNumberBaseline, QStringLiteral("%1 / %2").arg(page).arg(pages), TextFont(9), kInk,
             Qt::AlignHCenter);
}

}  // namespace

int AtlasPageCount(int figure_count) {
    return 1 + (std::max(figure_count, 0) + kAtlasFiguresPerPage - 1) / kAtlasFiguresPerPage;
}

QRectF AtlasCellMm(int slot) {
    const double width = (ContentWidth() - kColumnGap * (kAtlasColumns - 1)) / kAtlasColumns;
    const double height =
        (kAtlasPageHeightMm - kMarginTop - kMarginBottom - kRowGap * (kAtlasRows - 1)) / kAtlasRows;
    const int column = slot % kAtlasColumns;
    const int row = slot / kAtlasColumns;
    return {kMarginLeft + column * (width + kColumnGap), kMarginTop + row * (height + kRowGap), width,
            height};
}

QRectF AtlasPictureMm(int slot) {
    const QRectF cell = AtlasCellMm(slot);
    const QSizeF opening = OpeningPictureSize();
    return {cell.left(), cell.top() + kHeadingHeight, cell.width(),
            cell.width() * opening.height() / opening.width()};
}

QRectF AtlasDescriptionMm(int slot) {
    const QRectF cell = AtlasCellMm(slot);
    const double top = AtlasPictureMm(slot).bottom() + kDescriptionGap;
    return {cell.left(), top, cell.width(), cell.bottom() - top};
}

bool WriteAtlas(const AtlasOptions& options, QIODevice& device, QString& error) {
    if (options.figures.empty()) {
        error = QStringLiteral("no figures to print");
        return false;
    }
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setTitle(InLanguages(options.languages, QStringLiteral("Lumora \u2014 study atlas"),
                                QStringLiteral("Lumora \u2014 учебный атлас")));
    writer.setCreator(QStringLiteral("lumora-atlas ") + QLatin1String(kVersion));

    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("cannot paint the PDF");
        return false;
    }
    DrawTitlePage(painter, options);
    const int figure_count = static_cast<int>(options.figures.size());
    const int pages = AtlasPageCount(figure_count);
    for (int first = 0, page = 2; first < figure_count; first += kAtlasFiguresPerPage, ++page) {
        writer.newPage();
        const int last = std::min(first + kAtlasFiguresPerPage, figure_count);
        DrawFigurePage(painter,
                       std::vector<int>(options.figures.begin() + first, options.figures.begin() + last),
                       page, pages, options.languages);
    }
    if (!painter.end()) {
        error = QStringLiteral("cannot finish the PDF");
        return false;
    }
    return true;
}

int WriteAtlasFile(const AtlasOptions& options, QString& message) {
    const QString& path = options.output;
    if (!options.force && QFileInfo::exists(path)) {
        message = QStringLiteral("%1 exists; use --force to overwrite it").arg(path);
        return kAtlasExitUsage;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        message = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return kAtlasExitWriteFailed;
    }
    QString error;
    if (!WriteAtlas(options, file, error)) {
        file.cancelWriting();
        message = QStringLiteral("cannot write %1: %2").arg(path, error);
        return kAtlasExitWriteFailed;
    }
    if (!file.commit()) {
        message = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return kAtlasExitWriteFailed;
    }
    const int pages = AtlasPageCount(static_cast<int>(options.figures.size()));
    message = QStringLiteral("%1: %2 figures on %3 pages").arg(path).arg(options.figures.size()).arg(pages);
    return kAtlasExitOk;
}

}  // namespace lumora
