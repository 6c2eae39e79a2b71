#pragma once
// What assistive tools see of a sizing shape: a graphic named by its hint (or its object
// name) and described by its kind and bounds ("rectangle, 100 by 100 at 100, 122").

#include <QAccessibleWidget>

namespace Zelvo {

class TZelvoSizingShape;

class TZelvoAccessibleShape : public QAccessibleWidget {
public:
    explicit TZelvoAccessibleShape(TZelvoSizingShape* shape);
    QString text(QAccessible::Text t) const override;

private:
    const TZelvoSizingShape* shape() const;
    void watchObjectName() const;

    mutable bool m_watchingObjectName = false;
};

// Registers the factory that gives the four controls their interface; once per process.
void InstallZelvoAccessibility();
// Tells assistive tools, which keep the name they last read, that shape's name changed.
void AnnounceAccessibleName(TZelvoSizingShape* shape);

} // namespace Zelvo
