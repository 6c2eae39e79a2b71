#pragma once
// The pen dialog: colour, width, style and mode of one pen, with a live preview.

#include <ExtCtrls.h>
#include <Forms.h>
#include <StdCtrls.h>

using namespace Zelvo;

class TPenWin : public TForm {
    Q_OBJECT
public:
    explicit TPenWin(QWidget* parent = nullptr);

    // Shows a pen's values in the controls and the preview.
    void Load(TColor color, int width, TPenStyle style, TPenMode mode);
    // Writes the values the controls show into pen, in place.
    void Store(TPen* pen) const;

    TShape* Shape1 = nullptr;
    TColorBox* ColorBox = nullptr;
    TComboBox* stylebox = nullptr;
    TComboBox* modebox = nullptr;
    TSpinEdit* widthbox = nullptr;
    TButton* OKbtn = nullptr;
    TButton* Cancelbtn = nullptr;

private:
    static void assign(TPen* pen, TColor color, int width, TPenStyle style, TPenMode mode);
    void ColorBoxSelect(TObject* sender);
    void widthboxChange(TObject* sender);
    void styleboxChange(TObject* sender);
    void modeboxChange(TObject* sender);
};

extern TPenWin* PenWin;
