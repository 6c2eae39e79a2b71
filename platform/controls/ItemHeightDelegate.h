#pragma once
// TItemHeightDelegate: draws list items as the style does, each exactly Height pixels
// high (a drop-down list's ItemHeight), whatever the style would make of them.

#include "ZelvoPlatformExport.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace Zelvo {

/// Draws list items as the style does, each exactly Height pixels high.
class ZELVO_PLATFORM_EXPORT TItemHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// The platform's drop-down list item height.
    static constexpr int DefaultHeight = 16;

    /// Creates the delegate with the default height.
    explicit TItemHeightDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    /// @{ The height of every item in pixels.
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    /// @}

    /// The style's width at Height pixels high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
    }

    /// The delegate of combo's list, given it the first time: the list is made only when it
    /// is first needed (Qt makes it then), and giving a delegate makes it.
    static TItemHeightDelegate* For(QComboBox* combo, int height)
    {
        auto* delegate = qobject_cast<TItemHeightDelegate*>(combo->itemDelegate());
        if (!delegate) {
            delegate = new TItemHeightDelegate(combo);
            combo->setItemDelegate(delegate);
        }
        delegate->SetHeight(height);
        return delegate;
    }

private:
    int m_height = DefaultHeight;
};

} // namespace Zelvo
