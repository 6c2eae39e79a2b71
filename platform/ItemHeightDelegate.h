#pragma once
// TItemHeightDelegate: draws list items as the style does, each exactly Height pixels
// high (a drop-down list's ItemHeight), whatever the style would make of them.

#include "ZelvoPlatformExport.h"

#include <QStyledItemDelegate>

namespace Zelvo {

class ZELVO_PLATFORM_EXPORT TItemHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// The platform's drop-down list item height.
    static constexpr int DefaultHeight = 16;

    explicit TItemHeightDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
    }

private:
    int m_height = DefaultHeight;
};

} // namespace Zelvo
