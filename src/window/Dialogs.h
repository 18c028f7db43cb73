// The trainer's two dialogs as the window shows them: the message box and the
// input box. The program shows Qt's modal dialogs; tests put dialogs of their
// own in their place that answer what the test says.
#pragma once

#include <QString>

#include "trainer/Interaction.h"

class QWidget;

namespace lumora {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box with one OK button; lines broken by CR or CR LF.
    virtual void Message(const QString& text, const QString& title, BoxIcon icon) = 0;
    // A modal input box with an empty field: the typed text, or empty on Cancel.
    virtual QString Input(const QString& prompt, const QString& title) = 0;
};

// Qt's modal message box and input dialog over a window.
class WidgetDialogs final : public Dialogs {
public:
    explicit WidgetDialogs(QWidget& parent) : parent_(parent) {}

    void Message(const QString& text, const QString& title, BoxIcon icon) override;
    QString Input(const QString& prompt, const QString& title) override;

private:
    QWidget& parent_;
};

}  // namespace lumora
