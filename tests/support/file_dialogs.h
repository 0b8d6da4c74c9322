#pragma once

#include <QFileDialog>
#include <QString>

// What a file dialog was opened as.
struct ShownFileDialog {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList nameFilters;
};

// Answers every file dialog that opens while it lives: gives the path, or
// cancels when the path is empty; records how each dialog was opened.
class FileDialogAnswerer : public QObject {
public:
    explicit FileDialogAnswerer(QString path);

    const QList<ShownFileDialog>& shown() const { return shown_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QString path_;
    QList<ShownFileDialog> shown_;
};
