// Qt's modal dialogs for the trainer's message box and input box.
#include "window/Dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace lumora {

namespace {

// Message box lines are broken by CR LF or by CR alone.
QString DisplayLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

void WidgetDialogs::Message(const QString& text, const QString& title, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::kInformation ? QMessageBox::Information : QMessageBox::NoIcon, title,
                    DisplayLines(text), QMessageBox::Ok, &parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString WidgetDialogs::Input(const QString& prompt, const QString& title) {
    QInputDialog dialog(&parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace lumora
