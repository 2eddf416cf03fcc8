/*
 * Registers ordered fallback families with QFont for the Chinese serif and sans face names.
 */
#include "platform/cjkfonts.h"

#include <QFont>
#include <QStringList>

void installCjkFontSubstitutes()
{
    // Order is preference: a later family serves only when the earlier ones are not installed. The
    // last entry is the same in both lists.
    const QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                           QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Droid Sans Fallback")};
    for (const QString &face : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("新宋体")})
        QFont::insertSubstitutions(face, serif);
    for (const QString &face : {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("微软雅黑")})
        QFont::insertSubstitutions(face, sans);
}
