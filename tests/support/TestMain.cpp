// The main function of a folder's test program (see TestMain.h). The
// application object is the one the folder's tests need: LUMORA_TEST_APP is
// 0 for QCoreApplication, 1 for QGuiApplication, 2 for QApplication.
#include "TestMain.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <vector>

#if LUMORA_TEST_APP == 2
#include <QApplication>
using TestApplication = QApplication;
#elif LUMORA_TEST_APP == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace lumora::test {

namespace {

std::vector<TestClass>& Classes() {
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass* Find(const char* name) {
    for (const TestClass& test : Classes()) {
        if (std::strcmp(test.name, name) == 0) {
            return &test;
        }
    }
    return nullptr;
}

}  // namespace

bool RegisterTestClass(TestClass test) {
    Classes().push_back(std::move(test));
    return true;
}

}  // namespace lumora::test

int main(int argc, char* argv[]) {
    using lumora::test::TestClass;
    // Given no class, every class runs in a process of its own, as CTest runs
    // them: a class may set up the process before its application starts.
    if (argc == 1 || argv[1][0] == '-') {
        QCoreApplication app(argc, argv);
        QStringList rest = QCoreApplication::arguments().mid(1);
        int failed = 0;
        for (const TestClass& test : lumora::test::Classes()) {
            const int status =
                QProcess::execute(QCoreApplication::applicationFilePath(), QStringList{test.name} + rest);
            failed += status == 0 ? 0 : 1;
        }
        return failed == 0 ? 0 : 1;
    }
    const TestClass* test = lumora::test::Find(argv[1]);
    if (test == nullptr) {
        std::fprintf(stderr, "%s: no test class '%s'; the classes are:\n", argv[0], argv[1]);
        for (const TestClass& known : lumora::test::Classes()) {
            std::fprintf(stderr, "  %s\n", known.name);
        }
        return 2;
    }
    // The class's own arguments follow its name.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i) {
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    test->init_main();
    TestApplication app(count, arguments.data());
#if LUMORA_TEST_APP >= 1
    app.setAttribute(Qt::AA_Use96Dpi, true);
#endif
    const std::unique_ptr<QObject> object = test->make();
    return QTest::qExec(object.get(), count, arguments.data());
}
