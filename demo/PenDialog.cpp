/*
 * Edits the colour, width, style and mode of a pen, with a shape as preview. Load() fills the
 * controls and the preview, each change handler copies one control's value to the preview's pen,
 * and Store() writes all four values to the caller's pen. Load() and Store() share assign(), so
 * both cover the same set of values.
 */
#include "PenDialog.h"

using namespace Zelvo;

TPenWin* PenWin = nullptr;

TPenWin::TPenWin(QWidget* parent) : TForm(parent)
{
    PenWin = this;
    LoadLayout(QStringLiteral(":/forms/PenDialog.frm"),
               THandlerTable{MakeHandler<TNotifyEvent>(QStringLiteral("ColorBoxSelect"), [this](TObject* s) { ColorBoxSelect(s); }),
                             MakeHandler<TNotifyEvent>(QStringLiteral("widthboxChange"), [this](TObject* s) { widthboxChange(s); }),
                             MakeHandler<TNotifyEvent>(QStringLiteral("styleboxChange"), [this](TObject* s) { styleboxChange(s); }),
                             MakeHandler<TNotifyEvent>(QStringLiteral("modeboxChange"), [this](TObject* s) { modeboxChange(s); })});
    // The change handlers reach the controls and the preview through these pointers.
    Shape1 = Field<TShape>("Shape1");
    ColorBox = Field<TColorBox>("ColorBox");
    stylebox = Field<TComboBox>("stylebox");
    modebox = Field<TComboBox>("modebox");
    widthbox = Field<TSpinEdit>("widthbox");
    OKbtn = Field<TButton>("OKbtn");
    Cancelbtn = Field<TButton>("Cancelbtn");
    DoCreate();
}

void TPenWin::ColorBoxSelect(TObject*) { Shape1->Pen()->SetColor(ColorBox->Selected()); }
void TPenWin::widthboxChange(TObject*) { Shape1->Pen()->SetWidth(widthbox->Value()); }
// The item index is cast straight to the enum, so the list must keep the order of TPenStyle: item
// 2 becomes TPenStyle(2). The mode list depends on TPenMode in the same way, and Load() relies on
// both orders in reverse.
void TPenWin::styleboxChange(TObject*) { Shape1->Pen()->SetStyle(TPenStyle(stylebox->ItemIndex())); }
void TPenWin::modeboxChange(TObject*) { Shape1->Pen()->SetMode(TPenMode(modebox->ItemIndex())); }

void TPenWin::Load(TColor color, int width, TPenStyle style, TPenMode mode)
{
    ColorBox->SetSelected(color);
    widthbox->SetValue(width);
    stylebox->SetItemIndex(style);
    modebox->SetItemIndex(mode);
    // The preview follows the values themselves, whatever the controls raised meanwhile.
    assign(Shape1->Pen(), color, width, style, mode);
}

void TPenWin::Store(TPen* pen) const
{
    assign(pen, ColorBox->Selected(), widthbox->Value(), TPenStyle(stylebox->ItemIndex()),
           TPenMode(modebox->ItemIndex()));
}

// A pen property added to the dialog must be set here to reach both the preview and the stored
// pen.
void TPenWin::assign(TPen* pen, TColor color, int width, TPenStyle style, TPenMode mode)
{
    pen->SetColor(color);
    pen->SetWidth(width);
    pen->SetStyle(style);
    pen->SetMode(mode);
}
