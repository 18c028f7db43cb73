// The types the tests pass through QTest's data tables, declared to Qt once
// for a whole test program: its files are compiled together in batches, where
// a second declaration of the same type would not build.
#pragma once

#include <QMetaType>
#include <optional>
#include <vector>

#include "content/Language.h"
#include "trainer/Screen.h"
#include "trainer/TrainerState.h"

Q_DECLARE_METATYPE(lumora::Mode)
Q_DECLARE_METATYPE(lumora::Language)
Q_DECLARE_METATYPE(lumora::LabelPointer)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::optional<int>)
