// The figures an atlas prints, as the user writes them: "1-20,155".
#pragma once

#include <QString>
#include <vector>

namespace lumora {

struct FigureSelection {
    std::vector<int> figures;  // in the order written, each figure once
    QString error;             // why the text was refused; empty when it was not
};

// Reads a comma-separated list of figure numbers and ranges such as "1-20,155"
// (blanks around the items are allowed). Every number must be a figure, from 1
// to 166, and a range must not run backwards. A figure named twice is printed
// once, where it first appears.
FigureSelection ParseFigureSelection(const QString& text);

// The figures written back as short as ranges allow: {1, 2, 3, 155} gives
// "1–3, 155" (with an en dash).
QString DescribeFigureSelection(const std::vector<int>& figures);

}  // namespace lumora
