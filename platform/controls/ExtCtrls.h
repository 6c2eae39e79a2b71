#pragma once
// The extra controls of the demo's dialogs: a shape that shows a pen and a brush, a
// bevel line, and a drop-down list of colours.

#include "Brush.h"
#include "ControlOf.h"
#include "GraphicControl.h"
#include "Pen.h"
#include "ZelvoPlatformExport.h"

#include <QComboBox>

namespace Zelvo {

/// TShape: a rectangle drawn with its own pen and brush; any change to them repaints it.
class ZELVO_PLATFORM_EXPORT TShape : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TBrush* Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(TPen* Pen READ Pen WRITE SetPen)
public:
    /// Creates the shape with a white brush and a black pen.
    explicit TShape(QWidget* owner = nullptr);
    /// @{ The fill; setting copies the given brush.
    TBrush* Brush() const { return &m_brush; }
    void SetBrush(const TBrush* brush) { if (brush) m_brush.Assign(*brush); }
    /// @}
    /// @{ The outline; setting copies the given pen.
    TPen* Pen() const { return &m_pen; }
    void SetPen(const TPen* pen) { if (pen) m_pen.Assign(*pen); }
    /// @}

protected:
    /// Draws the rectangle with the pen and brush.
    void Paint() override;

private:
    mutable TBrush m_brush; // mutable: handed out for editing
    mutable TPen m_pen;
};

/// TBevel: a lowered line along one edge of its bounds.
class ZELVO_PLATFORM_EXPORT TBevel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TBevelShape Shape READ Shape WRITE SetShape)
public:
    /// Which edge the line runs along, or the whole box.
    enum TBevelShape { bsBox, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
    Q_ENUM(TBevelShape)

    /// Creates a box bevel.
    explicit TBevel(QWidget* owner = nullptr) : TGraphicControl(owner) {}
    /// @{ Which edge the line runs along, or the whole box.
    TBevelShape Shape() const { return m_shape; }
    void SetShape(TBevelShape shape);
    /// @}

protected:
    /// Draws the bevel.
    void Paint() override;

private:
    TBevelShape m_shape = bsBox;
};

/// A drop-down list of colours, each with a swatch.
/// TColorBox: the named colours by name without their prefix, each with a swatch; with
/// cbCustomColor, a first entry that opens Qt's colour picker and then shows the colour
/// chosen there.  OnSelect follows the user's choices.  With AutoDropDown, typing into the
/// closed list drops it open, the typed text searching its entries.
class ZELVO_PLATFORM_EXPORT TColorBox : public TControlOf<QComboBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(TColorBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TColor Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(bool AutoDropDown READ AutoDropDown WRITE SetAutoDropDown)
    Q_PROPERTY(TNotifyEvent OnSelect MEMBER OnSelect)
public:
    /// The entries the list holds: groups of named colours and the custom entry.
    enum TColorBoxStyleFlag { cbStandardColors = 0x1, cbExtendedColors = 0x2, cbSystemColors = 0x4, cbCustomColor = 0x8 };
    Q_DECLARE_FLAGS(TColorBoxStyle, TColorBoxStyleFlag)
    Q_FLAG(TColorBoxStyle)
    /// The caption of the custom entry.
    static inline const QString CustomCaption = QStringLiteral("Custom...");

    /// Creates the list with the standard, extended and system colours.
    explicit TColorBox(QWidget* owner = nullptr);
    /// @{ The entries the list holds.
    TColorBoxStyle Style() const { return m_style; }
    void SetStyle(TColorBoxStyle style);
    /// @}
    /// @{
    TColor Selected() const;
    /// A colour not in the list goes into the custom entry, where there is one.
    void SetSelected(TColor color);
    /// @}
    /// The colour of the entry at index.
    TColor Colors(int index) const;
    /// @{ Whether typing into the closed list drops it open.
    bool AutoDropDown() const { return m_autoDropDown; }
    void SetAutoDropDown(bool on) { m_autoDropDown = on; }
    /// @}

    /// Raised when the user chooses a colour.
    TNotifyEvent OnSelect;

    /// Drops the list open, every item as high as the platform's.
    void showPopup() override;

protected:
    /// Typing into the closed list drops it open with AutoDropDown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    void userChose(int index);
    void setCustomColor(TColor color);
    TColorBoxStyle m_style = TColorBoxStyle(cbStandardColors) | cbExtendedColors | cbSystemColors;
    int m_lastIndex = -1;
    bool m_autoDropDown = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TColorBox::TColorBoxStyle)

} // namespace Zelvo
