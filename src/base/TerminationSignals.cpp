// Termination signals into the event loop, through a socket pair: the signal
// handler only writes a byte, the loop reads it and calls the way out.
#include "base/TerminationSignals.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#endif

namespace lumora {

#if defined(Q_OS_UNIX)

namespace {

int signal_fds[2] = {-1, -1};  // [0] written by the handler, [1] read by the loop

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signal_fds[0], &byte, 1);
}

}  // namespace

void EndOnTerminationSignals(std::function<void()> end) {
    if (signal_fds[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_fds) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signal_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = read(signal_fds[1], &byte, 1);
        end();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

#else

// Elsewhere the platform's own session end closes the window.
void EndOnTerminationSignals(std::function<void()> /*end*/) {}

#endif

}  // namespace lumora
