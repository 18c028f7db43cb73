// The one parser of figure numbers typed by a user.
#include "content/FigureNumber.h"

#include "content/Figures.h"

namespace lumora {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

}  // namespace

// Accepts ASCII digits only, with blanks (spaces and tabs) around them, any
// number of leading zeros and one optional leading plus sign. The value is
// checked against the last figure after every digit, so even a very long
// entry never grows beyond three significant digits.
std::optional<int> ParseFigureNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    if (begin < end && text[begin] == u'+') {
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    int value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
        if (value > kLastFigure) {
            return std::nullopt;
        }
    }
    if (value < kFirstFigure) {
        return std::nullopt;
    }
    return value;
}

}  // namespace lumora
