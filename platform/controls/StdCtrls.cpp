#include "StdCtrls.h"

#include "AccessibleComboBox_p.h"
#include "ItemHeightDelegate.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <climits>

namespace Zelvo {

namespace {

// A caption's line breaks as QLabel's.
QString captionLines(QString caption)
{
    return caption.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

QString CaptionToLabelText(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            text += caption.at(++i);
        } else if (c == QLatin1Char('\r')) {
            text += QLatin1Char('\n');
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('\n')) ++i;
        } else {
            text += c;
        }
    }
    return text;
}

TLabel::TLabel(QWidget* owner) : TControlOf(owner) {}

void TLabel::SetCaption(const QString& caption)
{
    m_caption = caption;
    setText(shownText());
    fit();
    nameFocusControl();
}

void TLabel::SetFocusControl(QWidget* control)
{
    setBuddy(control);
    nameFocusControl();
    // Only a caption with an access key or an ampersand reads differently now.
    const QString shown = shownText();
    if (shown == text()) return;
    setText(shown);
    fit();
}

// Qt names most fields by their label's text, but a combo box by its current entry on
// Unix; the caption is given to it as its accessible name, which screen readers announce
// and which follows the caption.  A name the program set itself stays.
void TLabel::nameFocusControl()
{
    auto* box = qobject_cast<QComboBox*>(buddy());
    if (box != m_named) releaseName();
    if (!box) return;
    const QString current = box->accessibleName();
    if (!current.isEmpty() && !(box == m_named && current == m_givenName)) return;
    m_named = box;
    m_givenName = CaptionToLabelText(m_caption);
    box->setAccessibleName(m_givenName);
}

// The combo box this caption no longer belongs to loses the name it gave, not one set since.
void TLabel::releaseName()
{
    if (m_named && m_named->accessibleName() == m_givenName) m_named->setAccessibleName(QString());
    m_named = nullptr;
    m_givenName.clear();
}

QString TLabel::shownText() const
{
    // A label with a buddy reads '&' as the caption does (the access key, "&&" for '&');
    // one without shows it as it stands.
    return buddy() ? captionLines(m_caption) : CaptionToLabelText(m_caption);
}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void TLabel::fit()
{
    if (m_autoSize) resize(sizeHint());
}

TButton::TButton(QWidget* owner) : TControlOf(owner)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        Raise(OnClick, this);
        if (m_modalResult == 0) return;
        if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(m_modalResult);
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isDefault()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TCheckBox::TCheckBox(QWidget* owner) : TControlOf(owner)
{
    connect(this, &QCheckBox::clicked, this, [this] { Raise(OnClick, this); });
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == isChecked()) return;
    setChecked(checked);
    Raise(OnClick, this);
}

TComboBox::TComboBox(QWidget* owner) : TControlOf(owner)
{
    InstallComboBoxAccessibility();
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] { Raise(OnChange, this); });
}

int TComboBox::ItemHeight() const { return m_itemHeight; }

// A negative height is refused; the list keeps its height.
void TComboBox::SetItemHeight(int height)
{
    if (height < 0) return;
    m_itemHeight = height;
    if (!m_listShown) return;
    TItemHeightDelegate::For(this, height);
    view()->doItemsLayout();
}

void TComboBox::showPopup()
{
    TItemHeightDelegate::For(this, m_itemHeight);
    m_listShown = true;
    TControlOf::showPopup();
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

// While loading the items may come after the index, so the index waits for them.
void TComboBox::SetItemIndex(int index)
{
    if (Loading()) m_pendingIndex = index;
    setCurrentIndex(index);
}

void TComboBox::Loaded()
{
    if (m_pendingIndex >= 0) setCurrentIndex(m_pendingIndex);
    m_pendingIndex = -1;
}

TSpinEdit::TSpinEdit(QWidget* owner) : TControlOf(owner)
{
    applyRange();
    // Every edit of the text, not only those that make a valid number (QSpinBox::textChanged
    // stays silent on "" or "-"): such a text reads as 0 and that is passed on at once.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Raise(OnChange, this); });
}

void TSpinEdit::SetMaxValue(int value)
{
    m_max = value;
    applyRange();
}

void TSpinEdit::SetMinValue(int value)
{
    m_min = value;
    applyRange();
}

void TSpinEdit::applyRange()
{
    if (m_min == 0 && m_max == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(m_min, m_max);
}

void TSpinEdit::fixup(QString& input) const
{
    QSpinBox::fixup(input);
    bool ok = false;
    input.trimmed().toInt(&ok);
    if (!ok) input = QStringLiteral("0");
}

int TSpinEdit::Value() const
{
    bool ok = false;
    const int value = cleanText().toInt(&ok);
    return ok ? value : 0;
}

TMemo::TMemo(QWidget* owner) : TControlOf(owner)
{
    // Tab moves on to the next control, as in any edit of a dialog; it types no tab.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText && !Loading()) Raise(OnChange, this);
    });
}

QStringList TMemo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines)
{
    m_settingText = true;
    setPlainText(lines.join(QLatin1Char('\n')));
    m_settingText = false;
}

QString TMemo::Text() const
{
    return Lines().join(QStringLiteral("\r\n"));
}

} // namespace Zelvo
