/*
 * Translates line breaks between the memo's LF and the program's CR LF.
 */
#include "platform/widgets/memo_text.h"

#include <QPlainTextEdit>

QString memoText(const QPlainTextEdit* memo)
{
    return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void setMemoText(QPlainTextEdit* memo, const QString& text)
{
    QString lines = text;
    // CR LF is replaced first, so its CR does not become a second, empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(lines);
}
