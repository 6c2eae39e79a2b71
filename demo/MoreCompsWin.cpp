/*
 * Loads the window's layout and publishes the instance through a global; it passes no handlers.
 */
#include "MoreCompsWin.h"

using namespace Zelvo;

TMoreComps* MoreComps = nullptr;

TMoreComps::TMoreComps(QWidget* parent) : TForm(parent)
{
    MoreComps = this;
    LoadLayout(QStringLiteral(":/forms/MoreCompsWin.frm"), {});
    DoCreate();
}
