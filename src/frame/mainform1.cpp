#include "frame/mainform1.h"

MainForm1::MainForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("澜岱多媒体定时播放系统"));
    resize(800, 600);
}
