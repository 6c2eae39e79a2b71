#pragma once
// The main window: one live rectangle `sr` and a panel of controls that set its
// properties, two read-outs of its geometry, an overlay drawn in its OnPaint, and the
// buttons that open the pen and brush dialogs and the More Components window.

#include <Dialogs.h>
#include <Forms.h>
#include <ImageList.h>
#include <StdCtrls.h>
#include <ZelvoRect.h>

using namespace Zelvo;

class TZelvoRectDemo : public TForm {
    Q_OBJECT
public:
    // shortcutFolder: where FormCreate writes the Internet shortcut; by default the
    // executable's folder.
    explicit TZelvoRectDemo(QWidget* parent = nullptr, const QString& shortcutFolder = QString());

    static inline const QString ShortcutFileName = QStringLiteral("Ravix Website.url");
    static inline const QString WebSiteUrl = QStringLiteral("https://zelvo.example.org/");

    // Loads a pen's values into the pen dialog, and writes the dialog's values into pen.
    void SetPenParams(TColor color, int width, TPenStyle style, TPenMode mode);
    void SetPen(TPen* pen);
    void SetBrushParams(TColor color, TBrushStyle style);

    // The controls of the layout, by their names there.
    TZelvoRect* sr = nullptr;
    TLabel *Label6 = nullptr, *Label9 = nullptr;
    TCheckBox *ActiveAnimation = nullptr, *ActiveBoxAnimation = nullptr, *AutoHideBoxes = nullptr,
              *DisplayInfo = nullptr, *PP = nullptr;
    TComboBox *boxpos = nullptr, *CenterMark = nullptr, *DefaultCursor = nullptr;
    TSpinEdit *boxsize = nullptr, *CenterMarkRadius = nullptr;
    TMemo* DisplayInfoFormat = nullptr;
    TFontDialog *DFont = nullptr, *ADFont = nullptr;
    TImageList* images = nullptr;
    TOpenPictureDialog* OpenPictureDialog1 = nullptr;

private:
    THandlerTable handlers();
    void bindFields();

    void FormCreate(TObject* sender);
    void ActiveAnimationClick(TObject* sender);
    void ActiveBoxAnimationClick(TObject* sender);
    void AutoHideBoxesClick(TObject* sender);
    void DisplayInfoClick(TObject* sender);
    void boxposChange(TObject* sender);
    void boxsizeChange(TObject* sender);
    void CenterMarkRadiusChange(TObject* sender);
    void CenterMarkChange(TObject* sender);
    void DefaultCursorChange(TObject* sender);
    void DisplayInfoFormatChange(TObject* sender);
    void NormalDisplayFontbtnClick(TObject* sender);
    void ActiveDisplayFontbtnClick(TObject* sender);
    void PPClick(TObject* sender);
    void srMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void srResize(TObject* sender);
    void srPaint(TObject* sender);
    void editPen(TPen* pen);
    void editBrush(TBrush* brush);
    void Button1Click(TObject* sender);

    QString m_shortcutFolder;
};

extern TZelvoRectDemo* ZelvoRectDemo;

// Creates the four forms in the program's order: the main window, then, owned by it, the
// brush and pen dialogs and the More Components window.  Shows none of them; the classes
// the layouts name must be registered first.  Returns the main window.
TZelvoRectDemo* CreateDemoForms(const QString& shortcutFolder = QString());
