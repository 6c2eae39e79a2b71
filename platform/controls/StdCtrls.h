#pragma once
// The standard windowed controls that the demo's layouts use, each a thin mapping onto
// the Qt widget that does the job, with only the properties and events the layouts need.

#include "ControlOf.h"
#include "Events.h"
#include "ItemHeightDelegate.h"
#include "ZelvoPlatformExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace Zelvo {

/// A caption as the platform writes it: "&&" is a literal ampersand, a lone "&" marks the
/// access key, and CR or CR LF breaks the line.  For a label, the text to show.
ZELVO_PLATFORM_EXPORT QString CaptionToLabelText(const QString& caption);

/// A static text; with a FocusControl, the caption of that control.
class ZELVO_PLATFORM_EXPORT TLabel : public TControlOf<QLabel> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
public:
    /// Creates an empty label that sizes itself to its caption.
    explicit TLabel(QWidget* owner = nullptr);
    /// @{ The text, written as a platform caption (see CaptionToLabelText).
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    /// @}
    /// @{ Whether the label resizes itself to fit its caption.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    /// @}
    /// @{ The control the caption belongs to (QLabel's buddy): assistive tools name it by
    /// the caption, and the caption's access key focuses it.  A combo box takes the caption,
    /// without its access key, as its accessible name, unless it has a name of its own.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control);
    /// @}

private:
    QString shownText() const;
    void fit();
    void nameFocusControl();
    void releaseName();
    QString m_caption;
    bool m_autoSize = true;
    // The combo box this caption named, and the name it gave.
    QPointer<QComboBox> m_named;
    QString m_givenName;
};

/// A frame with a title that groups controls.
class ZELVO_PLATFORM_EXPORT TGroupBox : public TControlOf<QGroupBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ title WRITE setTitle)
public:
    /// Creates an empty group box.
    explicit TGroupBox(QWidget* owner = nullptr) : TControlOf(owner) {}
};

/// A push button.
class ZELVO_PLATFORM_EXPORT TButton : public TControlOf<QPushButton> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
public:
    /// Creates a button with no caption.
    explicit TButton(QWidget* owner = nullptr);
    /// Pressed by the Escape key of its form.
    /// @{
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    /// @}
    /// Non-zero: clicking it closes its modal form with this result.
    /// @{
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }
    /// @}

    /// Raised when the button is clicked.
    TNotifyEvent OnClick;

protected:
    /// Enter presses the button that has the focus, default button or not.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_cancel = false;
    int m_modalResult = 0;
};

/// A check box with a caption.
class ZELVO_PLATFORM_EXPORT TCheckBox : public TControlOf<QCheckBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
public:
    /// Creates an unchecked check box.
    explicit TCheckBox(QWidget* owner = nullptr);
    /// @{ Whether the box is checked.
    bool Checked() const { return isChecked(); }
    /// Changing the state by code raises OnClick too, as a click would.
    void SetChecked(bool checked);
    /// @}

    /// Raised when the box is clicked or its state is set by code.
    TNotifyEvent OnClick;
};

/// A non-editable drop-down list.  OnChange follows the user's choices only.
class ZELVO_PLATFORM_EXPORT TComboBox : public TControlOf<QComboBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
public:
    /// Creates an empty list.
    explicit TComboBox(QWidget* owner = nullptr);
    /// @{ The height of every item in the drop-down list in pixels.
    int ItemHeight() const;
    void SetItemHeight(int height);
    /// @}
    /// @{ The entries of the list.
    QStringList Items() const;
    void SetItems(const QStringList& items);
    /// @}
    /// @{ The chosen entry, or -1 for none; one set while loading is applied once the items are.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    /// @}

    /// Raised when the user chooses an entry.
    TNotifyEvent OnChange;

    /// Drops the list open, with every item ItemHeight pixels high.
    void showPopup() override;

protected:
    /// Applies the entry chosen while loading, now that the items are there.
    void Loaded() override;

private:
    int m_itemHeight = TItemHeightDelegate::DefaultHeight;
    bool m_listShown = false;
    int m_pendingIndex = -1;
};

/// A whole-number edit with up and down buttons.  MinValue and MaxValue both 0 mean no
/// limits; text that is not a whole number reads as 0.
class ZELVO_PLATFORM_EXPORT TSpinEdit : public TControlOf<QSpinBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(int Increment READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
public:
    /// Creates an edit without limits holding 0.
    explicit TSpinEdit(QWidget* owner = nullptr);
    /// @{ The highest value; see MinValue.
    int MaxValue() const { return m_max; }
    void SetMaxValue(int value);
    /// @}
    /// @{ The lowest value; both 0 means no limits.
    int MinValue() const { return m_min; }
    void SetMinValue(int value);
    /// @}
    /// @{ The value; text that is not a whole number reads as 0.
    int Value() const;
    void SetValue(int value) { setValue(value); }
    /// @}

    /// Raised at every edit of the text, whether or not it makes a valid number.
    TNotifyEvent OnChange;

protected:
    /// When the edit settles (focus leaves, Enter), a text that is not a whole number
    /// becomes "0", the value it reads as, instead of going back to the last number.
    void fixup(QString& input) const override;

private:
    void applyRange();
    int m_min = 0;
    int m_max = 0;
};

/// A multi-line plain-text edit.  OnChange follows the user's edits, not the loading.
class ZELVO_PLATFORM_EXPORT TMemo : public TControlOf<QPlainTextEdit> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
public:
    /// Creates an empty memo.
    explicit TMemo(QWidget* owner = nullptr);
    /// @{ The text as lines.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    /// @}
    /// @{ Whether long lines wrap at the edit's width.
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    /// @}
    /// The whole text, lines joined by CR LF.
    QString Text() const;

    /// Raised when the user edits the text.
    TNotifyEvent OnChange;

private:
    bool m_settingText = false;
};

} // namespace Zelvo
