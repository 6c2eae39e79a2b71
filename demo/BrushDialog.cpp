/*
 * Edits a brush's colour and style through two list controls and a preview shape. Load() fills the
 * controls and the preview, the change handlers copy each new choice to the preview, and Store()
 * reads the controls back into a brush. The caller's brush is untouched until Store().
 */
#include "BrushDialog.h"

#include <array>

using namespace Zelvo;

TBrushWin* BrushWin = nullptr;

namespace {
// The order must match the items of the style list: item 4 is bsBDiagonal and item 5 bsFDiagonal.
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
    // An index outside the table, such as the -1 from ItemOfStyle(), gives bsSolid.
    return item >= 0 && item < int(kStyleOfItem.size()) ? kStyleOfItem[item] : bsSolid;
}

TBrushWin::TBrushWin(QWidget* parent) : TForm(parent)
{
    BrushWin = this;
    LoadLayout(QStringLiteral(":/forms/BrushDialog.frm"),
               THandlerTable{MakeHandler<TNotifyEvent>(QStringLiteral("colorboxSelect"), [this](TObject* s) { colorboxSelect(s); }),
                             MakeHandler<TNotifyEvent>(QStringLiteral("styleboxChange"), [this](TObject* s) { styleboxChange(s); })});
    Shape1 = Field<TShape>("Shape1");
    colorbox = Field<TColorBox>("colorbox");
    stylebox = Field<TComboBox>("stylebox");
    OKbtn = Field<TButton>("OKbtn");
    Cancelbtn = Field<TButton>("Cancelbtn");
    DoCreate();
}

void TBrushWin::colorboxSelect(TObject*) { Shape1->Brush()->SetColor(colorbox->Selected()); }
void TBrushWin::styleboxChange(TObject*) { Shape1->Brush()->SetStyle(StyleOfItem(stylebox->ItemIndex())); }

void TBrushWin::Load(TColor color, TBrushStyle style)
{
    colorbox->SetSelected(color);
    stylebox->SetItemIndex(ItemOfStyle(style));
    // The preview takes the style itself, so it is right even for a style the list lacks.
    Shape1->Brush()->SetColor(color);
    Shape1->Brush()->SetStyle(style);
}

void TBrushWin::Store(TBrush* brush) const
{
    brush->SetColor(colorbox->Selected());
    brush->SetStyle(StyleOfItem(stylebox->ItemIndex()));
}
