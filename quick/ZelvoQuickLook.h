#pragma once
// The looks of the QML types as grouped properties, in the idiom of Rectangle's color and
// border: `look.color: "white"; look.border.color: "black"; look.border.width: 2`, and the
// same for activeLook, boxLook and activeBoxLook.

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace Zelvo {

/// An outline: colour, width in item units and line style (Qt.SolidLine, Qt.DashLine, ...).
class TZelvoQuickBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(Qt::PenStyle style READ style WRITE setStyle NOTIFY styleChanged)
public:
    explicit TZelvoQuickBorder(QObject* parent = nullptr) : QObject(parent) {}

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int width() const { return m_width; }
    /// A negative width is refused with a warning and changes nothing.
    void setWidth(int width);
    Qt::PenStyle style() const { return m_style; }
    void setStyle(Qt::PenStyle style);

Q_SIGNALS:
    void colorChanged();
    void widthChanged();
    void styleChanged();
    /// Any of the three changed: the shape repaints.
    void changed();

private:
    QColor m_color{Qt::black};
    int m_width = 1;
    Qt::PenStyle m_style = Qt::SolidLine;
};

/// A fill colour ("transparent" for none) and its outline.
class TZelvoQuickLook : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Zelvo::TZelvoQuickBorder* border READ border CONSTANT)
public:
    explicit TZelvoQuickLook(QObject* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    TZelvoQuickBorder* border() { return &m_border; }
    const TZelvoQuickBorder* border() const { return &m_border; }

Q_SIGNALS:
    void colorChanged();
    /// The fill or the outline changed: the shape repaints.
    void changed();

private:
    QColor m_color{Qt::white};
    TZelvoQuickBorder m_border;
};

} // namespace Zelvo
