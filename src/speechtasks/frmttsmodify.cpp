#include "speechtasks/frmttsmodify.h"

frmTTSModify::frmTTSModify(QWidget *parent) : LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmTTSModify"));
    setWindowTitle(QStringLiteral("编辑播音任务"));
}
