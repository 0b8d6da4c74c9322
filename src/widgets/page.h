#pragma once

#include "i18n/languages.h"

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

    // Fills the page from the content pack, once, after the window has its
    // language.
    virtual void startUp() {}
    // The interface language changed; the language file's captions are
    // already in place.
    virtual void languageSwitched(Language) {}
    // The learner chose one of this page's menu entries (named by its image).
    virtual void entryChosen(const QString& /*entryImage*/) {}

signals:
    // The page asks for one of the menu's entries to be chosen, as if the
    // learner had clicked it.
    void menuEntryWanted(const QString& entryImage);

protected:
    // The page is shown for the first time: the place for what only the page
    // itself shows (pictures to decode, content to read), which start-up,
    // with another page in front, then never pays for.
    virtual void firstShown() {}
    void showEvent(QShowEvent* event) override;
    // The background reaches a little past the right edge, under the frame.
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    Picture* background_;
    bool shownBefore_ = false;
};
