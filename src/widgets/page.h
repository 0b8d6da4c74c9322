#pragma once

#include <QString>
#include <QWidget>

class Picture;

// One learning page of the main window's notebook: a widget with its quiet
// background picture, shown by its caption.
class Page : public QWidget {
    Q_OBJECT
public:
    Page(const QString& caption, const QString& backgroundName, QWidget* parent);

    const QString& caption() const { return caption_; }
    Picture* background() const { return background_; }

private:
    QString caption_;
    Picture* background_;
};
