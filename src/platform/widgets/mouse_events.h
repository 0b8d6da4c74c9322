#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// The mouse events the windows are written against, for any widget: press,
// release, click (press and release on the widget), double click and move.
// One watcher per widget, created on first use.
class MouseEvents : public QObject {
    Q_OBJECT
public:
    static MouseEvents* of(QWidget* widget);

signals:
    void pressed(Qt::MouseButton button, QPoint position);
    void released(Qt::MouseButton button, QPoint position);
    void clicked();
    void doubleClicked();
    void moved(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MouseEvents(QWidget* widget);
    QWidget* widget_;
};
