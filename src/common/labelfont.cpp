/*
 * Copies font and text colour between a label and a FontChoice, so a choice can be read, edited
 * and put back.
 */
#include "common/labelfont.h"

#include <QLabel>

FontChoice labelFontChoice(const QLabel *label)
{
    const QFont font = label->font();
    FontChoice choice;
    choice.family = font.family();
    choice.pointSize = font.pointSizeF();
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    // Drops the alpha byte: opaque red 0xFFFF0000 becomes 0xFF0000.
    choice.rgb = label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
    return choice;
}

void applyLabelFont(QLabel *label, const FontChoice &choice)
{
    // Starting from the label's own font keeps attributes that FontChoice doesn't carry.
    QFont font = label->font();
    font.setFamily(choice.family);
    font.setPointSizeF(choice.pointSize);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    QPalette palette = label->palette();
    // fromRgb() ignores alpha and gives an opaque colour, so the masked value still shows.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(choice.rgb));
    label->setPalette(palette);
}
