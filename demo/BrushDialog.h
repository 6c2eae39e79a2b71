#pragma once
// The brush dialog: colour and style of one brush, with a live preview.

#include <ExtCtrls.h>
#include <Forms.h>
#include <StdCtrls.h>

using namespace Zelvo;

class TBrushWin : public TForm {
    Q_OBJECT
public:
    explicit TBrushWin(QWidget* parent = nullptr);

    // Shows a brush's values in the controls and the preview.
    void Load(TColor color, TBrushStyle style);
    // Writes the values the controls show into brush, in place.
    void Store(TBrush* brush) const;

    // The style list shows bsBDiagonal before bsFDiagonal, so items and styles are mapped.
    static int ItemOfStyle(TBrushStyle style);
    static TBrushStyle StyleOfItem(int item);

    TShape* Shape1 = nullptr;
    TColorBox* colorbox = nullptr;
    TComboBox* stylebox = nullptr;
    TButton* OKbtn = nullptr;
    TButton* Cancelbtn = nullptr;

private:
    void colorboxSelect(TObject* sender);
    void styleboxChange(TObject* sender);
};

extern TBrushWin* BrushWin;
