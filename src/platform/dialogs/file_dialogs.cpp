#include "platform/dialogs/file_dialogs.h"

#include <QFileDialog>

namespace {

QString runFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& nameFilter = {})
{
    QFileDialog dialog(owner);
    if (!nameFilter.isEmpty())
        dialog.setNameFilter(nameFilter);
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

QString runSaveDialog(QWidget* owner, const QString& nameFilter)
{
    return runFileDialog(owner, QFileDialog::AcceptSave, nameFilter);
}
