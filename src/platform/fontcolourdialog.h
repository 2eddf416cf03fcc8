#pragma once

#include "platform/dialogservice.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

// One dialog for a font with its effects and its text colour, which Qt's
// own font dialog lacks. Lives as long as its opener, so its last values
// stay between uses; every opener primes it with its own.
class FontColourDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(QWidget *parent = nullptr);

    // Opens modally on choice; true with the confirmed choice.
    bool choose(FontChoice &choice);

private:
    void showColour();
    void pickColour();

    QFontDialog *m_fonts;
    QPushButton *m_colour;
    quint32 m_rgb = 0;
};
