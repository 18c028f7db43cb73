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
    // Timer1 ticks every 250 ms from start-up to the end.
    tick_ = clock.Every(kTickMs, [this] { trainer_.Tick(); });
}

Session::~Session() {
    tick_.reset();
    window_.Detach();
}

void Session::End() {
    tick_.reset();
    window_.Detach();
    window_.hide();
    QCoreApplication::exit(0);
}

}  // namespace lumora
