#include "support/file_dialogs.h"

#include <QApplication>
#include <QLineEdit>

FileDialogAnswerer::FileDialogAnswerer(QString path) : path_(std::move(path))
{
    startTimer(10);
}

void FileDialogAnswerer::timerEvent(QTimerEvent*)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    shown_.append({dialog->acceptMode(), dialog->nameFilters()});
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (path_.isEmpty() || !nameBox) {
        dialog->reject();
        return;
    }
    // Typed into the name box as a learner would, then confirmed; the
    // dialog checks the name as it does on a click (accept is public on the
    // base class only).
    nameBox->setText(path_);
    static_cast<QDialog*>(dialog)->accept();
}
