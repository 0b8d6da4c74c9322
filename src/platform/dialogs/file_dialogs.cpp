#include "platform/dialogs/file_dialogs.h"

#include <QFileDialog>

namespace {

QString runFileDialog(QWidget* owner, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString runOpenDialog(QWidget* owner)
{
    return runFileDialog(owner, QFileDialog::AcceptOpen);
}

QString runSaveDialog(QWidget* owner)
{
    return runFileDialog(owner, QFileDialog::AcceptSave);
}
