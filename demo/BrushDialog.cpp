#include "BrushDialog.h"

#include <array>

using namespace Zelvo;

TBrushWin* BrushWin = nullptr;

namespace {
constexpr std::array kStyleOfItem{bsSolid, bsClear, bsHorizontal, bsVertical, bsBDiagonal, bsFDiagonal, bsCross, bsDiagCross};
} // namespace

int TBrushWin::ItemOfStyle(TBrushStyle style)
{
    for (size_t i = 0; i < kStyleOfItem.size(); ++i)
        if (kStyleOfItem[i] == style) return int(i);
    return -1;
}

TBrushStyle TBrushWin::StyleOfItem(int item)
{
    return item >= 0 && item < int(kStyleOfItem.size()) ? kStyleOfItem[item] : bsSolid;
}

TBrushWin::TBrushWin(QWidget* parent) : TForm(parent)
{
    BrushWin = this;
    LoadLayout(QStringLiteral(":/forms/BrushDialog.frm"),
               THandlerTable{MakeHandler<TNotifyEvent>(QStringLiteral("colorboxSelect"), [this](TObject* s) { colorboxSelect(s); }),
                             MakeHandler<TNotifyEvent>(QStringLiteral("styleboxChange"), [this](TObject* s) { styleboxChange(s); })});
    Shape1 = findChild<TShape*>(QStringLiteral("Shape1"));
    colorbox = findChild<TColorBox*>(QStringLiteral("colorbox"));
    stylebox = findChild<TComboBox*>(QStringLiteral("stylebox"));
    OKbtn = findChild<TButton*>(QStringLiteral("OKbtn"));
    Cancelbtn = findChild<TButton*>(QStringLiteral("Cancelbtn"));
    DoCreate();
}

void TBrushWin::colorboxSelect(TObject*) { Shape1->Brush()->SetColor(colorbox->Selected()); }
void TBrushWin::styleboxChange(TObject*) { Shape1->Brush()->SetStyle(StyleOfItem(stylebox->ItemIndex())); }
