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

    TShape* Shape1 = nullptr;
    TColorBox* ColorBox = nullptr;
    TComboBox* stylebox = nullptr;
    TComboBox* modebox = nullptr;
    TSpinEdit* widthbox = nullptr;
    TButton* OKbtn = nullptr;
    TButton* Cancelbtn = nullptr;

private:
    void ColorBoxSelect(TObject* sender);
    void widthboxChange(TObject* sender);
    void styleboxChange(TObject* sender);
    void modeboxChange(TObject* sender);
};

extern TPenWin* PenWin;
