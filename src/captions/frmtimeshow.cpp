#include "captions/frmtimeshow.h"

frmTimeShow::frmTimeShow(QWidget *parent) : LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmTimeShow"));
    setWindowTitle(QStringLiteral("时间设置"));
    setFixedSize(341, 193);
}
