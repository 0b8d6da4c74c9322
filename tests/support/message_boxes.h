#pragma once

#include <QMessageBox>
#include <QString>

// What a message box showed.
struct ShownMessageBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// Answers every message box that opens while it lives with the given button
// and records what each one showed.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    const QList<ShownMessageBox>& shown() const { return shown_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QMessageBox::StandardButton answer_;
    QList<ShownMessageBox> shown_;
};
