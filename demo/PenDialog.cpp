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
    Shape1 = findChild<TShape*>(QStringLiteral("Shape1"));
    ColorBox = findChild<TColorBox*>(QStringLiteral("ColorBox"));
    stylebox = findChild<TComboBox*>(QStringLiteral("stylebox"));
    modebox = findChild<TComboBox*>(QStringLiteral("modebox"));
    widthbox = findChild<TSpinEdit*>(QStringLiteral("widthbox"));
    OKbtn = findChild<TButton*>(QStringLiteral("OKbtn"));
    Cancelbtn = findChild<TButton*>(QStringLiteral("Cancelbtn"));
    DoCreate();
}

void TPenWin::ColorBoxSelect(TObject*) { Shape1->Pen()->SetColor(ColorBox->Selected()); }
void TPenWin::widthboxChange(TObject*) { Shape1->Pen()->SetWidth(widthbox->Value()); }
void TPenWin::styleboxChange(TObject*) { Shape1->Pen()->SetStyle(TPenStyle(stylebox->ItemIndex())); }
void TPenWin::modeboxChange(TObject*) { Shape1->Pen()->SetMode(TPenMode(modebox->ItemIndex())); }
