#pragma once

#include <QList>
#include <QString>

// A text as a Chinese voice should read it: times and dates written in
// digits become Chinese numerals ("9:05" 九点零五分, "9:00整" 九点整,
// "2024-05-06" 二〇二四年五月六日), which the voice would otherwise read digit
// by digit. The voice speaks the rewritten text; every position it reports
// maps back to the original text, so the text box and its word marks stay
// those of the original. Positions count UTF-16 units, as QString does.
class NumeralReading {
public:
    // traditional: 點 and 兩 for the Cantonese voice in place of 点 and 两.
    NumeralReading(const QString &original, bool traditional);

    // What the voice speaks.
    const QString &text() const { return m_text; }

    struct Range {
        qsizetype start;
        qsizetype length;
    };
    // The part of the original text that text()'s characters from start,
    // length of them, stand for: a word inside a rewritten time or date
    // stands for the whole time or date. Positions past the end map to the
    // original's end.
    Range originalRange(qsizetype start, qsizetype length) const;

private:
    void appendKept(QChar c, qsizetype at);
    void appendRewritten(const QString &reading, qsizetype start, qsizetype end);

    QString m_text;
    // For each character of m_text, the original range [start, end) it comes from.
    QList<qsizetype> m_fromStart;
    QList<qsizetype> m_fromEnd;
    qsizetype m_originalSize;
};
