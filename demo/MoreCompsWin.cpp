#include "MoreCompsWin.h"

TMoreComps* MoreComps = nullptr;

TMoreComps::TMoreComps(QWidget* parent) : TForm(parent)
{
    MoreComps = this;
    LoadLayout(QStringLiteral(":/forms/MoreCompsWin.frm"), {});
    DoCreate();
}
