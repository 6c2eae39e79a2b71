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

// Renames matter only to a tool that has read the name. Qt makes an interface for every
// control it shows, so watching from the start would cost every control a connection;
// Qt may also make one control more than one interface.
void TZelvoAccessibleShape::watchObjectName() const
{
    if (m_watchingObjectName) return;
    m_watchingObjectName = true;
    auto* watched = const_cast<TZelvoSizingShape*>(shape());
    QObject::connect(watched, &QObject::objectNameChanged, watched, &TZelvoSizingShape::announceObjectNameAsName,
                     Qt::UniqueConnection);
}

QString TZelvoAccessibleShape::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        watchObjectName();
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

void InstallZelvoAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(shapeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceAccessibleName(TZelvoSizingShape* shape)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(shape, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace Zelvo
