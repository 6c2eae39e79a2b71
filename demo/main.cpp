/*
 * Runs the main window, where panel controls change the live rectangle sr and sr's own events
 * update the labels and the overlay. The constructor loads the layout with a table that maps
 * handler names to methods, then binds the named controls to fields. Pen and brush buttons load
 * the current values into a shared modal dialog and write them back only on OK. Those dialogs are
 * reached through globals, so CreateDemoForms() must have built them before such a button is
 * clicked.
 */
#include "main.h"

#include "BrushDialog.h"
#include "MoreCompsWin.h"
#include "PenDialog.h"

#include <IniFile.h>

#include <QCoreApplication>
#include <QDir>
#include <array>

using namespace Zelvo;

TZelvoRectDemo* ZelvoRectDemo = nullptr;

namespace {

// The cursor of each entry of the DefaultCursor list ("crBeam" is the I-beam).
constexpr std::array kCursorTable{crAppStart, crArrow,     crCross,    crDefault,  crDrag,    crHandPoint, crHourGlass,
                                  crHSplit,   crIBeam,     crMultiDrag, crNo,      crNoDrop,  crSizeAll,   crSizeNESW,
                                  crSizeNS,   crSizeNWSE,  crSizeWE,   crSQLWait,  crUpArrow, crVSplit};

} // namespace

// The shortcut folder is set in the initialiser list, before the layout is loaded, so it is ready
// whenever FormCreate runs.
TZelvoRectDemo::TZelvoRectDemo(QWidget* parent, const QString& shortcutFolder)
    : TForm(parent),
      m_shortcutFolder(shortcutFolder.isEmpty() ? QCoreApplication::applicationDirPath() : shortcutFolder)
{
    ZelvoRectDemo = this;
    // The table is built while sr and the other fields are still null; bindFields() sets them once
    // the layout is loaded.
    LoadLayout(QStringLiteral(":/forms/main.frm"), handlers());
    bindFields();
    DoCreate();
}

// The results of the later constructors are not kept, because each form stores itself in its own
// global.
TZelvoRectDemo* CreateDemoForms(const QString& shortcutFolder)
{
    auto* form = new TZelvoRectDemo(nullptr, shortcutFolder);
    new TBrushWin(form);
    new TPenWin(form);
    new TMoreComps(form);
    return form;
}

THandlerTable TZelvoRectDemo::handlers()
{
    THandlerTable table;
    // The names must match the handler names in the layout. The stored lambda copies the method
    // pointer, since the table outlives this helper and its parameters.
    const auto notify = [&](const char* name, void (TZelvoRectDemo::*method)(TObject*)) {
        AddHandler<TNotifyEvent>(table, QLatin1String(name), [this, method](TObject* s) { (this->*method)(s); });
    };
    notify("FormCreate", &TZelvoRectDemo::FormCreate);
    notify("ActiveAnimationClick", &TZelvoRectDemo::ActiveAnimationClick);
    notify("ActiveBoxAnimationClick", &TZelvoRectDemo::ActiveBoxAnimationClick);
    notify("AutoHideBoxesClick", &TZelvoRectDemo::AutoHideBoxesClick);
    notify("DisplayInfoClick", &TZelvoRectDemo::DisplayInfoClick);
    notify("boxposChange", &TZelvoRectDemo::boxposChange);
    notify("boxsizeChange", &TZelvoRectDemo::boxsizeChange);
    notify("CenterMarkRadiusChange", &TZelvoRectDemo::CenterMarkRadiusChange);
    notify("CenterMarkChange", &TZelvoRectDemo::CenterMarkChange);
    notify("DefaultCursorChange", &TZelvoRectDemo::DefaultCursorChange);
    notify("DisplayInfoFormatChange", &TZelvoRectDemo::DisplayInfoFormatChange);
    notify("NormalDisplayFontbtnClick", &TZelvoRectDemo::NormalDisplayFontbtnClick);
    notify("ActiveDisplayFontbtnClick", &TZelvoRectDemo::ActiveDisplayFontbtnClick);
    notify("PPClick", &TZelvoRectDemo::PPClick);
    notify("srResize", &TZelvoRectDemo::srResize);
    notify("srPaint", &TZelvoRectDemo::srPaint);
    notify("Button1Click", &TZelvoRectDemo::Button1Click);
    AddHandler<TMouseMoveEvent>(table, QStringLiteral("srMouseMove"),
                                [this](TObject* s, TShiftState shift, int x, int y) { srMouseMove(s, shift, x, y); });
    // The eight colour buttons: each edits one style object of sr in place.
    const auto pen = [&](const char* name, TPen* (TZelvoRect::*object)() const) {
        // Only the getter's address is captured; sr is read at the click, because it is still null
        // when the table is built.
        AddHandler<TNotifyEvent>(table, QLatin1String(name), [this, object](TObject*) { editPen((sr->*object)()); });
    };
    const auto brush = [&](const char* name, TBrush* (TZelvoRect::*object)() const) {
        AddHandler<TNotifyEvent>(table, QLatin1String(name), [this, object](TObject*) { editBrush((sr->*object)()); });
    };
    brush("NBrushClick", &TZelvoRect::NormalBrush);
    brush("ABrushClick", &TZelvoRect::ActiveBrush);
    brush("NBBrushClick", &TZelvoRect::NormalBoxBrush);
    brush("ABBrushClick", &TZelvoRect::ActiveBoxBrush);
    pen("NPenClick", &TZelvoRect::NormalPen);
    pen("APenClick", &TZelvoRect::ActivePen);
    pen("NBPenClick", &TZelvoRect::NormalBoxPen);
    pen("ABPenClick", &TZelvoRect::ActiveBoxPen);
    return table;
}

// Each string is a control's name in the layout, so renaming a control there means changing it
// here too.
void TZelvoRectDemo::bindFields()
{
    sr = Field<TZelvoRect>("sr");
    Label6 = Field<TLabel>("Label6");
    Label9 = Field<TLabel>("Label9");
    ActiveAnimation = Field<TCheckBox>("ActiveAnimation");
    ActiveBoxAnimation = Field<TCheckBox>("ActiveBoxAnimation");
    AutoHideBoxes = Field<TCheckBox>("AutoHideBoxes");
    DisplayInfo = Field<TCheckBox>("DisplayInfo");
    PP = Field<TCheckBox>("PP");
    boxpos = Field<TComboBox>("boxpos");
    CenterMark = Field<TComboBox>("CenterMark");
    DefaultCursor = Field<TComboBox>("DefaultCursor");
    boxsize = Field<TSpinEdit>("boxsize");
    CenterMarkRadius = Field<TSpinEdit>("CenterMarkRadius");
    DisplayInfoFormat = Field<TMemo>("DisplayInfoFormat");
    DFont = Field<TFontDialog>("DFont");
    ADFont = Field<TFontDialog>("ADFont");
    images = Field<TImageList>("images");
    OpenPictureDialog1 = Field<TOpenPictureDialog>("OpenPictureDialog1");
}

// Writes the same three keys each time it runs, so changes made to them in the shortcut file do
// not last.
void TZelvoRectDemo::FormCreate(TObject*)
{
    TIniFile ini(QDir(m_shortcutFolder).filePath(ShortcutFileName));
    ini.WriteString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), WebSiteUrl);
    ini.WriteInteger(QStringLiteral("InternetShortcut"), QStringLiteral("IconIndex"), 1);
    ini.WriteString(QStringLiteral("InternetShortcut"), QStringLiteral("IconFile"),
                    QLatin1Char('"') + QCoreApplication::applicationFilePath() + QLatin1Char('"'));
}

void TZelvoRectDemo::ActiveAnimationClick(TObject*) { sr->SetActiveAnimation(ActiveAnimation->Checked()); }
void TZelvoRectDemo::ActiveBoxAnimationClick(TObject*) { sr->SetActiveBoxAnimation(ActiveBoxAnimation->Checked()); }
void TZelvoRectDemo::AutoHideBoxesClick(TObject*) { sr->SetAutoHideBoxes(AutoHideBoxes->Checked()); }
void TZelvoRectDemo::DisplayInfoClick(TObject*) { sr->SetDisplayInfo(DisplayInfo->Checked()); }

void TZelvoRectDemo::boxposChange(TObject*)
{
    const int index = boxpos->ItemIndex();
    // The item index is used as the enum value, 0 to 2, so the list must keep the order of
    // TDragBoxPos. An index of -1, for no selection, is ignored.
    if (index >= dbpInside && index <= dbpOutside) sr->SetBoxPos(TDragBoxPos(index));
}

void TZelvoRectDemo::boxsizeChange(TObject*) { sr->SetBoxSize(boxsize->Value()); }
void TZelvoRectDemo::CenterMarkRadiusChange(TObject*) { sr->SetCenterMarkRadius(CenterMarkRadius->Value()); }

void TZelvoRectDemo::CenterMarkChange(TObject*)
{
    const int index = CenterMark->ItemIndex();
    // Items follow the order of TCenterMark, 0 for cmCircle to 5 for cmXMark; other indexes leave
    // the mark as it is.
    if (index < cmCircle || index > cmXMark) return;
    // The mark is set before the dialog opens, so cancelling the dialog for item 2, cmCustom,
    // still selects the custom mark with the picture it already has.
    sr->SetCenterMark(TCenterMark(index));
    // The picture loads itself in place; a failed load keeps the previous picture.
    if (index == cmCustom && OpenPictureDialog1->Execute())
        sr->CustomCenterMark()->LoadFromFile(OpenPictureDialog1->FileName());
}

void TZelvoRectDemo::DefaultCursorChange(TObject*)
{
    const int index = DefaultCursor->ItemIndex();
    // The list must have the order of kCursorTable: item 8 gives crIBeam. The check skips -1 and
    // anything past the last entry, 19.
    if (index >= 0 && index < int(kCursorTable.size())) sr->SetDefaultCursor(kCursorTable[index]);
}

void TZelvoRectDemo::DisplayInfoFormatChange(TObject*) { sr->SetDisplayInfoFormat(DisplayInfoFormat->Text()); }

void TZelvoRectDemo::NormalDisplayFontbtnClick(TObject*)
{
    // Cancelling the dialog leaves the font of sr unchanged.
    if (DFont->Execute()) sr->SetNormalDisplayFont(DFont->Font());
}

void TZelvoRectDemo::ActiveDisplayFontbtnClick(TObject*)
{
    if (ADFont->Execute()) sr->SetActiveDisplayFont(ADFont->Font());
}

// Nothing is copied to sr: srPaint reads the check box itself, so a repaint is enough to show or
// remove the overlay.
void TZelvoRectDemo::PPClick(TObject*) { sr->Invalidate(); }

void TZelvoRectDemo::srMouseMove(TObject*, TShiftState shift, int, int)
{
    // The hint is chosen again on each move, since the pointer can pass between a box and the body
    // without leaving sr.
    sr->SetHint(sr->IsOverBox() ? QStringLiteral("Resize me, gently...") : QStringLiteral("Drag me baby!"));
    // The position label changes only while the left button is down, as it is during a drag.
    if (shift.testFlag(ssLeft))
        Label6->SetCaption(QStringLiteral("Left: %1 Top: %2").arg(sr->ShapeLeft()).arg(sr->ShapeTop()));
}

// Reports the measures of the shape, while srPaint works from the size of the whole control.
void TZelvoRectDemo::srResize(TObject*)
{
    Label9->SetCaption(QStringLiteral("Height: %1 Width: %2 ; Center: %3, %4")
                           .arg(sr->ShapeHeight())
                           .arg(sr->ShapeWidth())
                           .arg(sr->ShapeCenter().X)
                           .arg(sr->ShapeCenter().Y));
}

void TZelvoRectDemo::srPaint(TObject*)
{
    if (!PP->Checked()) return;
    // The 64-bit type keeps the sums below from overflowing with a very large box size.
    const std::int64_t box = sr->BoxSize();
    const std::int64_t room = 3 * box + 24;
    // Past this check, both drawing coordinates are greater than box. With box 8, room is 48: a
    // control 49 wide draws at 49 - 16 - 24 = 9, and one 48 wide draws nothing.
    if (sr->Width() <= room || sr->Height() <= room) return;
    // The position is measured from the right and bottom edges, so the image follows that corner
    // as sr is resized. With box 8, a 200 by 100 control draws it at 160, 60.
    images->Draw(sr->Canvas(), SaturateToInt(sr->Width() - 2 * box - 24), SaturateToInt(sr->Height() - 2 * box - 24), 0);
}

void TZelvoRectDemo::SetPenParams(TColor color, int width, TPenStyle style, TPenMode mode)
{
    PenWin->Load(color, width, style, mode);
}

void TZelvoRectDemo::SetPen(TPen* pen) { PenWin->Store(pen); }

void TZelvoRectDemo::SetBrushParams(TColor color, TBrushStyle style) { BrushWin->Load(color, style); }

// Four buttons share the one pen dialog, so it is loaded afresh each time and shows nothing left
// from another pen. While it is open only its preview changes; any result but mrOk leaves the pen
// as it was.
void TZelvoRectDemo::editPen(TPen* pen)
{
    SetPenParams(pen->Color(), pen->Width(), pen->Style(), pen->Mode());
    if (PenWin->ShowModal() == mrOk) SetPen(pen);
}

// Works as editPen() does, for the four brushes of sr. The pointer is to the object sr returned,
// so Store() changes that brush directly and nothing has to be set on sr afterwards.
void TZelvoRectDemo::editBrush(TBrush* brush)
{
    SetBrushParams(brush->Color(), brush->Style());
    if (BrushWin->ShowModal() == mrOk) BrushWin->Store(brush);
}

// The window is created once by CreateDemoForms() and shown again on each click, so its controls
// keep their state between openings.
void TZelvoRectDemo::Button1Click(TObject*)
{
    MoreComps->ShowModal();
}
