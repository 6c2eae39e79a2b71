#pragma once
// The standard windowed controls that the demo's layouts use, each a thin mapping onto
// the Qt widget that does the job, with only the properties and events the layouts need.

#include "ControlOf.h"
#include "Events.h"
#include "ZelvoPlatformExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace Zelvo {

/// A caption as the platform writes it: "&&" is a literal ampersand, a lone "&" marks the
/// access key, and CR or CR LF breaks the line.  For a label, the text to show.
ZELVO_PLATFORM_EXPORT QString CaptionToLabelText(const QString& caption);

class TItemHeightDelegate;

class ZELVO_PLATFORM_EXPORT TLabel : public TControlOf<QLabel> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
public:
    explicit TLabel(QWidget* owner = nullptr);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);

private:
    void fit();
    QString m_caption;
    bool m_autoSize = true;
};

class ZELVO_PLATFORM_EXPORT TGroupBox : public TControlOf<QGroupBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ title WRITE setTitle)
public:
    explicit TGroupBox(QWidget* owner = nullptr) : TControlOf(owner) {}
};

class ZELVO_PLATFORM_EXPORT TButton : public TControlOf<QPushButton> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Default READ isDefault WRITE setDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
public:
    explicit TButton(QWidget* owner = nullptr);
    /// Pressed by the Escape key of its form.
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    /// Non-zero: clicking it closes its modal form with this result.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    TNotifyEvent OnClick;

protected:
    /// Enter presses the button that has the focus, default button or not.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_cancel = false;
    int m_modalResult = 0;
};

class ZELVO_PLATFORM_EXPORT TCheckBox : public TControlOf<QCheckBox> {
    Q_OBJECT
    ZELVO_CONTROL_PROPERTIES
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
public:
    explicit TCheckBox(QWidget* owner = nullptr);
    bool Checked() const { return isChecked(); }
    /// Changing the state by code raises OnClick too, as a click would.
    void SetChecked(bool checked);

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
    explicit TComboBox(QWidget* owner = nullptr);
    int ItemHeight() const;
    void SetItemHeight(int height);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    TNotifyEvent OnChange;

protected:
    void Loaded() override;

private:
    TItemHeightDelegate* m_delegate;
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
    explicit TSpinEdit(QWidget* owner = nullptr);
    int MaxValue() const { return m_max; }
    void SetMaxValue(int value);
    int MinValue() const { return m_min; }
    void SetMinValue(int value);
    int Value() const;
    void SetValue(int value) { setValue(value); }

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
    explicit TMemo(QWidget* owner = nullptr);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    /// The whole text, lines joined by CR LF.
    QString Text() const;

    TNotifyEvent OnChange;

private:
    bool m_settingText = false;
};

} // namespace Zelvo
