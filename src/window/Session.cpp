// The trainer in its window, put together.
#include "window/Session.h"

#include <QCoreApplication>

#include "window/Dialogs.h"

namespace lumora {

namespace {

constexpr qint64 kTickMs = 250;

}  // namespace

Session::Session(Random& random, QString settings_file, Clock& clock, Dialogs* dialogs)
    : own_dialogs_(dialogs == nullptr ? std::make_unique<WidgetDialogs>(window_) : nullptr),
      interaction_(window_, clock, dialogs != nullptr ? *dialogs : *own_dialogs_, tone_, [this] { End(); }),
      trainer_(window_, interaction_, random, std::move(settings_file)) {
    window_.Attach(trainer_);
    trainer_.OnSettled([this] { ReportState(); });
    // Timer1 ticks every 250 ms from start-up to the end.
    tick_ = clock.Every(kTickMs, [this] { trainer_.Tick(); });
}

Session::~Session() {
    tick_.reset();
    window_.Detach();
}

void Session::ReportState() {
    // Not before the window is up and has its size: the trainer's first
    // steps (loading, the redraw at the window's size) are not over until then.
    if (!StateReporter::Enabled() || !window_.isVisible() || window_.ResizePending()) {
        return;
    }
    state_log_.Report(trainer_.Describe(), [this] { window_.repaint(); });
}

void Session::End() {
    tick_.reset();
    window_.Detach();
    window_.hide();
    QCoreApplication::exit(0);
}

}  // namespace lumora
