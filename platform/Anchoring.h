#pragma once
// Keeps a control's distances to the edges of its parent that its Anchors name, when the
// parent is resized: anchored left and right it stretches, anchored right only it moves.

#include "PlatformEnums.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;
class TAnchorWatcher;

class TAnchoring : public QObject {
public:
    // anchors reads the control's current Anchors; place gives it new bounds.
    TAnchoring(QWidget* control, std::function<TAnchors()> anchors, std::function<void(const QRect&)> place);
    ~TAnchoring() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TAnchorWatcher;
    void capture();
    void follow();
    void watchParent(QWidget* parent);

    QWidget* m_control;
    QPointer<TAnchorWatcher> m_watcher;
    std::function<TAnchors()> m_anchors;
    std::function<void(const QRect&)> m_place;
    int m_right = 0;
    int m_bottom = 0;
};
