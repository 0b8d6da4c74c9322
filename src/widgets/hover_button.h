#pragma once

#include "platform/widgets/picture.h"

// A picture that acts as a button: one named bitmap at rest, one under the
// pointer, one while pressed; releasing it shows it at rest again before
// anyone else hears of the release.
class HoverButton : public Picture {
    Q_OBJECT
public:
    struct Looks {
        QString rest;
        QString hover;
        QString pressed;
    };

    HoverButton(const QString& name, const Looks& looks, const QString& tip, QWidget* parent);

    // New looks (the button stands for something else now); shows the rest look.
    void setLooks(const Looks& looks);
    void showRest();

private:
    void showLook(const QString& bitmap);

    Looks looks_;
};
