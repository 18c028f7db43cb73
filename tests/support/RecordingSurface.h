// A drawing surface that records every operation as a line of text, e.g.
// "fill 255,0,0", "disc 0,38 r0.58", "pen 1", "line 0,49 0,1 192,192,192";
// or, for long runs, only counts them.
#pragma once

#include <QString>
#include <QStringList>

#include "scene/DrawingSurface.h"

namespace lumora::test {

// Every drawing call goes through Keep before anything else, so operations counts all of them, and
// recording only decides whether the line is also written down.
class RecordingSurface : public DrawingSurface {
public:
    // One line per call, in call order, each starting with the operation's word, so tests can
    // compare whole sequences as text.
    QStringList ops;
    bool recording = true;  // false: operations are counted, not written down
    // Grows by one for every drawing call, whether the line was written or not; nothing here ever
    // resets it.
    long operations = 0;

    // Shortest form with up to ten significant digits, so 38.0 becomes "38" and 0.58 stays "0.58";
    // this keeps the expected lines short and stable.
    static QString Num(double v) { return QString::number(v, 'g', 10); }
    // The three channels joined by commas, e.g. r 255, g 0, b 0 gives "255,0,0".
    static QString Col(Rgb c) { return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b); }

    void SetFillColour(Rgb c) override {
        if (Keep()) {
            ops << "fill " + Col(c);
        }
    }
    void SetForeColour(Rgb c) override {
        if (Keep()) {
            ops << "fore " + Col(c);
        }
    }
    void SetPenWidth(int w) override {
        if (Keep()) {
            ops << "pen " + QString::number(w);
        }
    }
    void DrawDisc(double x, double y, double r) override {
        if (Keep()) {
            ops << QStringLiteral("disc %1,%2 r%3").arg(Num(x), Num(y), Num(r));
        }
    }
    void DrawWedge(double x, double y, double r, double s, double e, double a) override {
        if (Keep()) {
            ops << QStringLiteral("wedge %1,%2 r%3 %4..%5 a%6")
                       .arg(Num(x), Num(y), Num(r), Num(s), Num(e), Num(a));
        }
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb c) override {
        if (Keep()) {
            ops << QStringLiteral("line %1,%2 %3,%4 %5").arg(Num(x1), Num(y1), Num(x2), Num(y2), Col(c));
        }
    }
    // Without a colour the box is written with the word "fore" in place of a triple, since it then
    // takes the fore colour set earlier.
    void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> c) override {
        if (Keep()) {
            ops << QStringLiteral("box %1,%2 %3,%4 %5")
                       .arg(Num(x1), Num(y1), Num(x2), Num(y2), c ? Col(*c) : QStringLiteral("fore"));
        }
    }
    void DrawPicture(Picture p, double x, double y, double w, double h) override {
        if (Keep()) {
            // The picture is written as its enumerator's integer value, the same form as the
            // "background N" lines a screen writes.
            ops << QStringLiteral("picture %1 %2,%3 %4x%5")
                       .arg(static_cast<int>(p))
                       .arg(Num(x), Num(y), Num(w), Num(h));
        }
    }
    void SetTextPosition(double x, double y) override {
        if (Keep()) {
            ops << QStringLiteral("textpos %1,%2").arg(Num(x), Num(y));
        }
    }
    void SetFont(const QString& name, double pt, bool bold) override {
        if (Keep()) {
            // The bold flag appends " bold" after the size, e.g. name, 12 and true give "font
            // <name> 12 bold"; without it the line ends at the size.
            ops << QStringLiteral("font %1 %2%3").arg(name, Num(pt), bold ? " bold" : "");
        }
    }
    void PrintText(const QString& text) override {
        if (Keep()) {
            ops << "print " + text;
        }
    }

private:
    // Counts first and then answers, so no call can skip the count.
    bool Keep() {
        ++operations;
        return recording;
    }
};

}  // namespace lumora::test
