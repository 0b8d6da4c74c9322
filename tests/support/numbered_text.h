#pragma once

#include <QString>

// A number spelt in letters, one per digit ("bc" for 12), so that a test
// can tell which numbered record a lookup gave back without a digit that a
// number search could find by mistake.
inline QString lettersOf(int n)
{
    QString word;
    for (QChar digit : QString::number(n))
        word += QChar(u'a' + digit.digitValue());
    return word;
}
