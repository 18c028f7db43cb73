// The session's end: SIGTERM, SIGINT and SIGHUP reach the program's way out
// from the event loop, one call for each signal, and the process goes on
// until that way out ends it.
#include <QtTest>
#include <csignal>
#include "TestMain.h"

#include "base/TerminationSignals.h"

namespace test_termination_signals {

using namespace lumora;

class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void EachSignalCallsTheWayOutFromTheLoop() {
        int calls = 0;
        EndOnTerminationSignals([&] { ++calls; });
        int expected = 0;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            QCOMPARE(std::raise(signal), 0);
            QCOMPARE(calls, expected);  // not from inside the signal handler
            ++expected;
            QTRY_COMPARE(calls, expected);
        }
    }
};

LUMORA_TEST(TestTerminationSignals)

}  // namespace test_termination_signals

#include "test_termination_signals.moc"
