#include "support/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer)
{
    startTimer(10);
}

void MessageBoxAnswerer::timerEvent(QTimerEvent*)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    shown_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()});
    QAbstractButton* button = box->button(answer_);
    if (button)
        button->click();
    else
        box->reject();
}
