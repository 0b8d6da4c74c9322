#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows one picture, either at its own size from the
// top-left corner or stretched to the control.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& name, QWidget* parent, bool stretch = false);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_;
};
