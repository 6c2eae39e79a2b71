#pragma once
// TForm: a top-level window whose layout is a form file, read when the form is created.
// A subclass registers its handlers, then calls LoadLayout; OnCreate runs at the end.

#include "ClassRegistry.h"
#include "Color.h"
#include "Events.h"
#include "Font.h"
#include "FormReader.h"
#include "Loadable.h"
#include "ZelvoPlatformExport.h"

#include <QDialog>

namespace Zelvo {


/// Results of a modal form.
/// @{
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2;
/// @}

/// A top-level window whose layout is a form file, read when the form is created.
class ZELVO_PLATFORM_EXPORT TForm : public QDialog, public TLoadable {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int ClientWidth READ width WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ height WRITE SetClientHeight)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
public:
    /// Where the form appears when shown.
    enum TPosition { poDesigned, poScreenCenter, poMainFormCenter };
    Q_ENUM(TPosition)
    /// The frame of the window: bsSizeable, an ordinary resizable window; bsSingle, an
    /// ordinary window of a fixed size; bsDialog, a dialog of a fixed size.  BorderIcons
    /// chooses the title bar's buttons within what the frame allows.
    enum TBorderStyle { bsSizeable, bsDialog, bsSingle };
    Q_ENUM(TBorderStyle)
    /// The title bar's buttons, one bit each (TBorderIcons is a set of them).
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    /// Creates an empty form.
    explicit TForm(QWidget* parent = nullptr);

    /// @{ The size of the client area in pixels; a form of a fixed-size frame keeps the new size.
    void SetClientWidth(int width) { setClientSize(width, height()); }
    void SetClientHeight(int height) { setClientSize(width(), height); }
    /// @}
    /// @{ The background colour.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    /// @}
    /// @{ The font of the form and the controls that take it; setting copies the given font.
    TFont* Font() const { return &m_font; }
    void SetFont(const TFont* font) { if (font) m_font.Assign(*font); }
    /// @}
    /// @{ Where the form appears when shown.
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    /// @}
    /// @{ The window frame, and with it the window's type and buttons (see TBorderStyle).
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    /// @}
    /// @{ The title bar's buttons: the system menu with the close button, minimise, maximise
    /// and help.  Without biSystemMenu there are none; a fixed-size frame has no maximise
    /// button, a dialog frame no minimise button either; help shows on a dialog frame, or
    /// on another without minimise and maximise.  [biSystemMenu, biMinimize, biMaximize]
    /// by default.
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    /// @}
    /// @{ Whether the controls show their hints.
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { m_showHint = show; }
    /// @}

    /// Shows the form modally and returns its modal result (0 when closed by the frame).
    int ShowModal();

    /// Raised once the layout has been read.
    TNotifyEvent OnCreate;

protected:
    /// Reads the layout from a Qt resource, binding the events to handlers.
    void LoadLayout(const QString& resource, const THandlerTable& handlers);
    /// The layout's object of that name and class; a layout without it is an error.
    template <typename T>
    T* Field(const char* name) const
    {
        T* object = findChild<T*>(QLatin1String(name));
        if (!object)
            throw Exception(QStringLiteral("The layout of %1 has no %2 of class %3")
                                .arg(objectName(), QLatin1String(name), ClassNameOf(T::staticMetaObject)));
        return object;
    }
    /// Chains the focus of the controls in their TabOrder once loading is over.
    void Loaded() override;
    /// Raises OnCreate, reporting any error in it; the form is complete all the same.
    void DoCreate();
    /// @{ Place the form by Position when shown; Escape presses the Cancel button of a modal form.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// @}

private:
    void applyFont();
    void applyBorderStyle();
    void setClientSize(int width, int height);
    TColor m_color = clBtnFace;
    mutable TFont m_font; // mutable: handed out for editing
    TPosition m_position = poDesigned;
    TBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu) | biMinimize | biMaximize;
    bool m_showHint = false;
    bool m_shown = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

} // namespace Zelvo
