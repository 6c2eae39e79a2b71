#include "ZelvoAccessibleShape_p.h"

#include "ZelvoSizingShape.h"

namespace Zelvo {

namespace {

QAccessibleInterface* shapeInterface(const QString&, QObject* object)
{
    auto* shape = qobject_cast<TZelvoSizingShape*>(object);
    return shape ? new TZelvoAccessibleShape(shape) : nullptr;
}

} // namespace

TZelvoAccessibleShape::TZelvoAccessibleShape(TZelvoSizingShape* shape)
    : QAccessibleWidget(shape, QAccessible::Graphic)
{
}

const TZelvoSizingShape* TZelvoAccessibleShape::shape() const
{
    return static_cast<const TZelvoSizingShape*>(widget());
}

QString TZelvoAccessibleShape::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return shape()->Hint().isEmpty() ? shape()->objectName() : shape()->Hint();
    case QAccessible::Description:
        return QStringLiteral("%1, %2 by %3 at %4, %5")
            .arg(QLatin1String(shape()->m_traits.kind))
            .arg(shape()->Width())
            .arg(shape()->Height())
            .arg(shape()->Left())
            .arg(shape()->Top());
    default:
        return QAccessibleWidget::text(t);
    }
}

void InstallZelvoAccessibility(TZelvoSizingShape* shape)
{
    static const bool installed = [] {
        QAccessible::installFactory(shapeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The object name is the name only while there is no hint.
    QObject::connect(shape, &QObject::objectNameChanged, shape, [shape] {
        if (shape->Hint().isEmpty()) AnnounceAccessibleName(shape);
    });
}

void AnnounceAccessibleName(TZelvoSizingShape* shape)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(shape, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace Zelvo
