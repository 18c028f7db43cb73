// The state lines of the programs (StateLog.h).
#include "base/StateLog.h"

namespace lumora {

Q_LOGGING_CATEGORY(lcState, "lumora.state", QtWarningMsg)

const QLoggingCategory& StateLog() {
    return lcState();
}

void StateReporter::Report(const QString& line, const std::function<void()>& show) {
    if (line == last_) {
        return;
    }
    show();
    last_ = line;
    qCInfo(lcState).noquote() << line;
}

}  // namespace lumora
