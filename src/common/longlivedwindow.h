#pragma once

#include <QWidget>

// A window that lives until the program ends: closing it only hides it, so
// its timers keep running.
class LongLivedWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shown, redrawn and in its normal state, as every opener shows it.
    void showNormalState();

protected:
    void closeEvent(QCloseEvent *event) override;
};
