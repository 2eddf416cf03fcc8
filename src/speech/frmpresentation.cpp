#include "speech/frmpresentation.h"

frmPresentation::frmPresentation(QWidget *parent) : LongLivedWindow(parent)
{
    setObjectName(QStringLiteral("frmPresentation"));
}
