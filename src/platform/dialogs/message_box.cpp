#include "platform/dialogs/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int runBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, owner);
    // Messages carry file names and file contents: shown as written.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

} // namespace

bool askYesNo(QWidget* owner, const QString& caption, const QString& text)
{
    return runBox(owner, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void showPlainMessage(QWidget* owner, const QString& text)
{
    runBox(owner, QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
}

void showErrorBox(QWidget* owner, const QString& message)
{
    runBox(owner, QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok);
}
