/*
 * Paints a rectangle and a bevel line on their own canvases, and keeps a combo box filled with
 * colour swatches. Each colour entry carries its colour as item data, so the selection is read
 * back from the items and not stored beside them. Whether index 0 is the custom entry depends on
 * the style, so code that handles that index tests the flag first. A user's choice ends in
 * OnSelect, while a selection set from code does not.
 */
#include "ExtCtrls.h"

#include "AccessibleComboBox_p.h"
#include "ItemHeightDelegate.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace Zelvo {

TShape::TShape(QWidget* owner) : TGraphicControl(owner)
{
    // Brush() and Pen() hand out pointers, so an edit made through them repaints the shape only by
    // way of these handlers.
    m_brush.OnChange = [this](TGraphicsObject*) { Invalidate(); };
    m_pen.OnChange = [this](TGraphicsObject*) { Invalidate(); };
}

// The outline stays inside the bounds however wide the pen is.
void TShape::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->SetPen(&m_pen);
    canvas->SetBrush(&m_brush);
    // A pen straddles the line it follows, so half its width is kept free: a 5-pixel pen gives an
    // inset of 2, a 1-pixel pen 0.
    const int inset = m_pen.Width() / 2;
    canvas->Rectangle(inset, inset, Width() - inset, Height() - inset);
}

void TBevel::SetShape(TBevelShape shape)
{
    m_shape = shape;
    Invalidate();
}

void TBevel::Paint()
{
    QPainter* painter = Canvas()->Painter();
    const QColor shadow = ColorToQColor(clBtnShadow), light = ColorToQColor(clBtnHighlight);
    const int w = Width(), h = Height();
    const auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        painter->setPen(c);
        painter->drawLine(x1, y1, x2, y2);
    };
    switch (m_shape) {
    case bsTopLine: line(shadow, 0, 0, w - 1, 0); line(light, 0, 1, w - 1, 1); break;
    case bsBottomLine: line(shadow, 0, h - 2, w - 1, h - 2); line(light, 0, h - 1, w - 1, h - 1); break;
    case bsLeftLine: line(shadow, 0, 0, 0, h - 1); line(light, 1, 0, 1, h - 1); break;
    case bsRightLine: line(shadow, w - 2, 0, w - 2, h - 1); line(light, w - 1, 0, w - 1, h - 1); break;
    case bsBox:
        painter->setPen(shadow);
        // drawRect covers one pixel more than the size given: with w = 10 the shadow frame has its
        // sides in columns 0 and 8, the light one in 1 and 9. The light frame comes second and
        // wins where they cross.
        painter->drawRect(0, 0, w - 2, h - 2);
        painter->setPen(light);
        painter->drawRect(1, 1, w - 2, h - 2);
        break;
    }
}

namespace {

// The colour inside a 1-pixel black frame.  Set pixel by pixel: a box holds some forty,
// and a painter begun for each was most of what making a colour box cost.
QIcon swatch(TColor color)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(ColorToQColor(color));
    const QRgb frame = qRgb(0, 0, 0);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, frame);
        image.setPixel(x, image.height() - 1, frame);
    }
    for (int y = 1; y < image.height() - 1; ++y) {
        image.setPixel(0, y, frame);
        image.setPixel(image.width() - 1, y, frame);
    }
    return QIcon(QPixmap::fromImage(std::move(image)));
}

int firstSystemIndex() { return ColorIdents().indexOf(QStringLiteral("clScrollBar")); }
int firstExtendedIndex() { return ColorIdents().indexOf(QStringLiteral("clMoneyGreen")); }

} // namespace

TColorBox::TColorBox(QWidget* owner) : TControlOf(owner)
{
    InstallComboBoxAccessibility();
    setEditable(false);
    fill();
    // activated comes from the user's choices only, so setCurrentIndex in SetSelected raises no
    // OnSelect.
    connect(this, &QComboBox::activated, this, [this](int index) { userChose(index); });
}

void TColorBox::showPopup()
{
    TItemHeightDelegate::For(this, TItemHeightDelegate::DefaultHeight);
    TControlOf::showPopup();
}

void TColorBox::SetStyle(TColorBoxStyle style)
{
    // Read before fill() clears the items that hold it.
    const TColor selected = Selected();
    m_style = style;
    fill();
    SetSelected(selected);
}

void TColorBox::fill()
{
    clear();
    if (m_style.testFlag(cbCustomColor)) addItem(swatch(clBlack), CustomCaption, QVariant::fromValue(clBlack));
    const QStringList& idents = ColorIdents();
    const int firstSystem = firstSystemIndex();
    const int firstExtended = firstExtendedIndex();
    for (int i = 0; i < idents.size(); ++i) {
        const TColor color = *IdentToColor(idents[i]);
        if (color == clNone || color == clDefault) continue;
        // The groups follow from the order of ColorIdents(): standard names, then extended from
        // clMoneyGreen, then system from clScrollBar.
        const bool system = i >= firstSystem;
        const bool extended = !system && i >= firstExtended;
        const TColorBoxStyleFlag group = system ? cbSystemColors : extended ? cbExtendedColors : cbStandardColors;
        if (m_style.testFlag(group)) addItem(swatch(color), idents[i].mid(2), QVariant::fromValue(color));
    }
}

TColor TColorBox::Colors(int index) const
{
    return itemData(index).value<TColor>();
}

TColor TColorBox::Selected() const
{
    return currentIndex() >= 0 ? Colors(currentIndex()) : clBlack;
}

void TColorBox::SetSelected(TColor color)
{
    // The search skips the custom entry, so a named colour is selected under its name even when
    // the custom entry holds the same one.
    const int first = m_style.testFlag(cbCustomColor) ? 1 : 0;
    for (int i = first; i < count(); ++i)
        if (Colors(i) == color) {
            setCurrentIndex(i);
            m_lastIndex = i;
            return;
        }
    // Without a custom entry, an unlisted colour leaves the selection as it is.
    if (first == 0) return;
    setCustomColor(color);
    setCurrentIndex(0);
    m_lastIndex = 0;
}

void TColorBox::setCustomColor(TColor color)
{
    setItemData(0, QVariant::fromValue(color));
    setItemIcon(0, swatch(color));
}

void TColorBox::userChose(int index)
{
    if (index == 0 && m_style.testFlag(cbCustomColor)) {
        const QColor chosen = QColorDialog::getColor(ColorToQColor(Colors(0)), this, QString(),
                                                     QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid()) {
            // The box already shows the custom entry by now, so cancelling has to bring back the
            // earlier one; OnSelect stays silent.
            setCurrentIndex(m_lastIndex);
            return;
        }
        setCustomColor(QColorToColor(chosen));
    }
    // Stored before the handler runs, so a SetSelected made there keeps its own index.
    m_lastIndex = index;
    Raise(OnSelect, this);
}

// Only printable text drops the list; the search then runs in the open list, so that the
// user still confirms the entry there.
void TColorBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!m_autoDropDown || !typed || view()->isVisible()) {
        TControlOf::keyPressEvent(event);
        return;
    }
    showPopup();
    // This key never reaches the base class, so its text is handed to the view; otherwise the
    // first letter would be lost.
    view()->keyboardSearch(text);
}

} // namespace Zelvo
