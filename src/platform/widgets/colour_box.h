#pragma once

#include <QColor>
#include <QComboBox>
#include <QStringList>

// A drop-down of the sixteen standard colours, each shown with a swatch and
// its name; black is chosen at first.
class ColourBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int ColourCount = 16;

    explicit ColourBox(QWidget* parent);

    QColor selected() const;
    // Names the colours in their order: black, maroon, green, olive, navy,
    // purple, teal, grey, silver, red, lime, yellow, blue, fuchsia, aqua,
    // white. A list of another length changes nothing.
    void setColourNames(const QStringList& names);
};
