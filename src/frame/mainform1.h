#pragma once

#include <QWidget>

// The station's console window.
class MainForm1 : public QWidget {
    Q_OBJECT
public:
    explicit MainForm1(QWidget *parent = nullptr);
};
