/*
 * Function-local statics give each state string one shared instance, created on first use.
 */
#include "shell/navigation_state.h"

QString& HoverItem()
{
    static QString item = QStringLiteral("0");
    return item;
}

QString& OpenLevel()
{
    static QString level = QStringLiteral("1");
    return level;
}
