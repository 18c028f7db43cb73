// Several QtTest classes in one test program: each file registers its class
// with LUMORA_TEST(Class), and the folder's program runs the class named first
// on its command line (CTest runs one class a process) or, given no class,
// every class in a process of its own. The rest of the command line goes to
// QTest::qExec as usual (-v2, a test function's name, ...).
//
// The files of a folder link into one program and compile together in
// batches (a unity build): each file keeps all its code in a namespace named
// after the file (namespace test_trainer, or lumora::test_trainer): an
// anonymous namespace alone would merge with the other files' of its batch.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace lumora::test {

struct TestClass {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
    // Run before the application object is made, as QTEST_MAIN runs a test
    // class's static initMain().
    void (*init_main)();
};

// Adds a class to the program's list; returns true for a static's initializer.
bool RegisterTestClass(TestClass test);

template <typename T>
void InitMainOf() {
    if constexpr (requires { T::initMain(); }) {
        T::initMain();
    }
}

}  // namespace lumora::test

#define LUMORA_TEST(Class)                                                                                 \
    namespace {                                                                                            \
    [[maybe_unused]] const bool lumora_registered_##Class = ::lumora::test::RegisterTestClass(             \
        {#Class, [] { return std::unique_ptr<QObject>(new Class); }, &::lumora::test::InitMainOf<Class>}); \
    }
