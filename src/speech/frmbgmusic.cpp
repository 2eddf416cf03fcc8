#include "speech/frmbgmusic.h"

#include "platform/programfolder.h"
#include "store/class1.h"

#include <QListWidget>
#include <QVBoxLayout>

frmBGmusic::frmBGmusic(QWidget *parent) : LongLivedWindow(parent), List1(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmBGmusic"));
    setWindowTitle(QStringLiteral("预设背景音乐列表"));
    resize(549, 380);
    List1->setObjectName(QStringLiteral("List1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(List1);
}

void frmBGmusic::Form_Load()
{
    Class1 ini;
    ini.SpecifyIni(programFile(QStringLiteral("【BGMUSIC】.ini")));
    const QString section = QStringLiteral("BGMUSIC");
    bool isNumber = false;
    const int count = ini.ReadString(section, QStringLiteral("BGCOUNT")).trimmed().toInt(&isNumber);
    List1->clear();
    if (!isNumber)
        return;
    for (int i = 0; i < count; ++i)
        List1->addItem(ini.ReadString(section, QStringLiteral("BG%1").arg(i)));
}
