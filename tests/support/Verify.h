// QVERIFY2 with a message that is built only when the check fails. Qt 6.4's
// QVERIFY2 evaluates its description on every call, so a sweep of hundreds of
// thousands of views that names each one in its message spends most of its
// time formatting texts nobody reads.
#pragma once

#include <QtTest>

// LUMORA_VERIFY2(statement, description): as QVERIFY2; description (a const
// char*, typically qPrintable(...)) is evaluated only when statement is false.
#define LUMORA_VERIFY2(statement, description)                                                         \
    do {                                                                                               \
        if (statement) {                                                                               \
            if (!QTest::qVerify(true, #statement, "", __FILE__, __LINE__))                             \
                return;                                                                                \
        } else if (!QTest::qVerify(false, #statement, static_cast<const char*>(description), __FILE__, \
                                   __LINE__)) {                                                        \
            return;                                                                                    \
        }                                                                                              \
    } while (false)
