// lumora-aspect's choices in the settings file.
#include "aspectwindow/AspectSettings.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/IniFile.h"
#include "base/Utf8.h"

namespace lumora {

namespace {

// The keys of the [aspect] section that both load and save use, so a value saved under a key is
// read back from the same key.
const QString kSection = QString::fromLatin1(kAspectSection);
const QString kKind = QStringLiteral("kind");
const QString kLength = QStringLiteral("length");
const QString kBreadth = QStringLiteral("breadth");
const QString kAspect = QStringLiteral("aspect");
const QString kRange = QStringLiteral("range");
const QString kEye = QStringLiteral("eye");
const QString kBinoculars = QStringLiteral("binoculars");

// An absent key reads as an empty string, which Number turns into nothing.
QString Read(const QString& file, const QString& key) {
    return ini::ReadIni(file, kSection, key, QString());
}

// A finite decimal number, or nothing.
std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString Text(double value) {
    // Up to ten significant digits in the C locale, so Number reads the saved text back: 12.5 is
    // saved as "12.5", and 100 as "100".
    return QString::number(value, 'g', 10);
}

}  // namespace

// Each value is applied on its own through the state's setters. An unknown kind id, an empty value
// or text that is not a number leaves that one choice as it was.
void LoadAspectChoices(const QString& file, AspectState& state) {
    const std::string kind = Read(file, kKind).toStdString();
    if (const VesselKindInfo* info = FindVesselKind(kind)) {
        state.SetKind(info->kind);
    }
    if (const auto length = Number(Read(file, kLength))) {
        state.SetLength(*length);
    }
    if (const auto breadth = Number(Read(file, kBreadth))) {
        state.SetBreadth(*breadth);  // a breadth that does not fit her is left out
    }
    if (const auto eye = Number(Read(file, kEye))) {
        state.SetEye(*eye);
    }
    if (const auto range = Number(Read(file, kRange))) {
        state.SetRange(*range);
    }
    if (const auto aspect = Number(Read(file, kAspect))) {
        state.SetAspect(*aspect);
    }
    const QString binoculars = Read(file, kBinoculars);
    // Any text other than exactly "1" or "0" leaves the binoculars as they are.
    if (binoculars == QStringLiteral("1") || binoculars == QStringLiteral("0")) {
        state.SetBinoculars(binoculars == QStringLiteral("1"));
    }
}

// An empty breadth is what is saved when none is set, and on load it reads as no number, so the
// state keeps breadth by her length. The result is WriteIni's.
bool SaveAspectChoices(const QString& file, const AspectState& state) {
    // One write for all of them: the file is replaced once, and a failure
    // leaves the choices saved before whole.
    const ini::Entry entries[] = {
        {kKind, Utf8(state.Kind().id)},
        {kLength, Text(state.Length())},
        {kBreadth, state.BreadthSet() ? Text(state.Breadth()) : QString()},
        {kAspect, Text(state.Aspect())},
        {kRange, Text(state.Range())},
        {kEye, Text(state.Eye())},
        {kBinoculars, state.Binoculars() ? QStringLiteral("1") : QStringLiteral("0")},
    };
    return ini::WriteIni(file, kSection, entries);
}

}  // namespace lumora
