/*
 * Declares a stacked widget whose pages carry captions; captions() lists them in the order the
 * pages were added.
 */
#pragma once

#include <QStackedWidget>
#include <QStringList>

// A page container whose pages are shown by caption.
class Notebook : public QStackedWidget {
    Q_OBJECT
public:
    Notebook(const QString& name, QWidget* parent);

    void addPage(QWidget* page, const QString& caption);
    void setActivePage(const QString& caption);
    QString activePage() const;
    QWidget* page(const QString& caption) const;
    const QStringList& captions() const { return captions_; }

private:
    QStringList captions_;
};
