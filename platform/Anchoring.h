#pragma once
// Keeps a control's distances to the edges of its parent that its Anchors name, when the
// parent is resized: anchored left and right it stretches, anchored right only it moves.

#include "PlatformEnums.h"

#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

class TAnchoring : public QObject {
public:
    // anchors reads the control's current Anchors; place gives it new bounds.
    TAnchoring(QWidget* control, std::function<TAnchors()> anchors, std::function<void(const QRect&)> place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void capture();
    void follow();

    QWidget* m_control;
    QObject* m_watchedParent = nullptr;
    std::function<TAnchors()> m_anchors;
    std::function<void(const QRect&)> m_place;
    int m_right = 0;
    int m_bottom = 0;
};
