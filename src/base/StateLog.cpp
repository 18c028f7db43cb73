// The state lines of the programs (StateLog.h).
#include "base/StateLog.h"

namespace lumora {

Q_LOGGING_CATEGORY(lcState, "lumora.state", QtWarningMsg)

const QLoggingCategory& StateLog() {
    return lcState();
}

void StateReporter::Write(const QString& line) {
    if (!IsNew(line)) {
        return;
    }
    last_ = line;
    qCInfo(lcState).noquote() << line;
}

}  // namespace lumora
