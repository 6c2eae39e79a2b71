"""The editor API in Python: the gesture that sizingStarted and sizingFinished carry, to
slots that take it and to slots written before it existed, and the bounds filter as a Python
callable: it has the last word on mouse and key steps, goes with None, cannot crash the
control by raising or by returning something else, and is released with its control."""

import gc
import sys
import weakref

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QEventLoop, QMetaObject, QPoint, QRect, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QWidget

import zelvo

NONE = Qt.KeyboardModifier.NoModifier
SHIFT = Qt.KeyboardModifier.ShiftModifier
START = QRect(100, 60, 120, 80)


@pytest.fixture
def shape(window):
    """A rectangle at START in the shown window, with keyboard sizing, the pointer away from it."""
    QTest.mouseMove(window.windowHandle(), QPoint(399, 299))
    shape = zelvo.TZelvoRect(window)
    shape.SetGeometry(START)
    shape.SetKeyboardSizing(True)
    shape.show()
    return shape


def press_and_move(window, grab, target, modifiers=NONE):
    handle = window.windowHandle()
    QTest.mouseMove(handle, grab)
    QTest.mousePress(handle, Qt.MouseButton.LeftButton, modifiers, grab)
    QTest.mouseMove(handle, target)


def release(window, at, modifiers=NONE):
    QTest.mouseRelease(window.windowHandle(), Qt.MouseButton.LeftButton, modifiers, at)


def body_drag(window, shape):
    press_and_move(window, QPoint(160, 100), QPoint(173, 105))
    release(window, QPoint(173, 105))


def corner_drag_with_shift(window, shape):
    # SizingModifiers is off: Shift keeps no ratio, the gesture only reports it.
    press_and_move(window, QPoint(219, 139), QPoint(240, 150), SHIFT)
    release(window, QPoint(240, 150), SHIFT)


def key_move(window, shape):
    QTest.keyClick(shape, Qt.Key.Key_Right)


def key_resize(window, shape):
    QTest.keyClick(shape, Qt.Key.Key_Down, SHIFT)


def drag_cancelled_by_escape(window, shape):
    press_and_move(window, QPoint(160, 100), QPoint(173, 105))
    QTest.keyClick(shape, Qt.Key.Key_Escape)
    release(window, QPoint(173, 105))


# (what the user does, the gesture's zone, byKey, cancelled and modifiers, the bounds after)
@pytest.mark.parametrize("act, zone, by_key, cancelled, modifiers, after", [
    pytest.param(body_drag, zelvo.hzBody, False, False, NONE, QRect(113, 65, 120, 80), id="body drag"),
    pytest.param(corner_drag_with_shift, zelvo.hzBottomRight, False, False, SHIFT, QRect(100, 60, 140, 90),
                 id="box drag"),
    pytest.param(key_move, zelvo.hzBody, True, False, NONE, QRect(101, 60, 120, 80), id="key move"),
    # A key resize acts as a drag of the bottom-right corner.
    pytest.param(key_resize, zelvo.hzBottomRight, True, False, SHIFT, QRect(100, 60, 120, 81), id="key resize"),
    pytest.param(drag_cancelled_by_escape, zelvo.hzBody, False, True, NONE, START, id="Escape"),
])
def test_signals_carry_the_gesture(window, shape, act, zone, by_key, cancelled, modifiers, after):
    started, finished = [], []
    shape.sizingStarted.connect(lambda bounds, gesture: started.append((QRect(bounds), gesture)))
    shape.sizingFinished.connect(lambda before, after, gesture: finished.append((QRect(before), QRect(after), gesture)))
    act(window, shape)

    # Kept past the slots: the gestures are Python's own copies.
    assert [bounds for bounds, _ in started] == [START]
    assert [(before, after_) for before, after_, _ in finished] == [(START, after)]
    begun, ended = started[0][1], finished[0][2]
    for gesture in (begun, ended):
        assert gesture.zone() is zone
        assert gesture.byKey() is by_key
        assert gesture.modifiers() == modifiers
        assert gesture.startBounds() == START
        assert f"zone={zone.name}" in repr(gesture)
    assert begun.cancelled() is False
    assert ended.cancelled() is cancelled
    # Equal when every field is: only Escape changes one between the two signals.
    assert (ended == begun) is not cancelled
    assert (ended != begun) is cancelled
    assert shape.geometry() == after


def test_default_gesture_is_a_mouse_move_from_empty_bounds(app):
    gesture = zelvo.TZelvoGesture()
    assert (gesture.zone(), gesture.byKey(), gesture.cancelled(), gesture.modifiers(), gesture.startBounds()) == (
        zelvo.hzBody, False, False, NONE, QRect())
    assert gesture == zelvo.TZelvoGesture() and not gesture != zelvo.TZelvoGesture()
    assert gesture != "hzBody"
    assert repr(gesture) == ("zelvo.TZelvoGesture(zone=hzBody, byKey=False, cancelled=False, "
                             "modifiers=NoModifier, startBounds=QRect(0, 0, 0, 0))")


class Recorder:
    """Slots as methods, as code written before the gesture has them and as new code has them."""

    def __init__(self, calls):
        self.calls = calls

    def started(self, bounds):
        self.calls.append(("started", QRect(bounds)))

    def finished(self, before, after):
        self.calls.append(("finished", QRect(before), QRect(after)))

    def started_with_gesture(self, bounds, gesture):
        self.calls.append(("started", QRect(bounds), gesture.zone()))

    def finished_with_gesture(self, before, after, gesture):
        self.calls.append(("finished", QRect(before), QRect(after), gesture.zone()))


def lambdas(calls):
    return (lambda bounds: calls.append(("started", QRect(bounds))),
            lambda before, after: calls.append(("finished", QRect(before), QRect(after))))


def lambdas_with_gesture(calls):
    return (lambda bounds, gesture: calls.append(("started", QRect(bounds), gesture.zone())),
            lambda before, after, gesture: calls.append(("finished", QRect(before), QRect(after), gesture.zone())))


def methods(calls):
    recorder = Recorder(calls)
    return recorder.started, recorder.finished


def methods_with_gesture(calls):
    recorder = Recorder(calls)
    return recorder.started_with_gesture, recorder.finished_with_gesture


# Connected without an index: the slot that takes fewer arguments gets fewer.
@pytest.mark.parametrize("slots, with_gesture", [
    pytest.param(lambdas, False, id="lambdas without the gesture"),
    pytest.param(lambdas_with_gesture, True, id="lambdas with it"),
    pytest.param(methods, False, id="methods without the gesture"),
    pytest.param(methods_with_gesture, True, id="methods with it"),
])
def test_both_slot_forms_are_called(window, shape, slots, with_gesture):
    calls = []
    started, finished = slots(calls)
    shape.sizingStarted.connect(started)
    shape.sizingFinished.connect(finished)
    corner_drag_with_shift(window, shape)
    zone = (zelvo.hzBottomRight,) if with_gesture else ()
    assert calls == [("started", START, *zone), ("finished", START, QRect(100, 60, 140, 90), *zone)]


def not_left_of_150(proposed, gesture):
    return QRect(max(proposed.left(), 150), proposed.top(), proposed.width(), proposed.height())


def fast_drag_left(window, shape):
    # One move of 160 pixels from the body's middle: from a left of 200, a proposal of 40.
    grab = QPoint(shape.x() + 60, 100)
    target = grab - QPoint(160, 0)
    press_and_move(window, grab, target)
    release(window, target)


def ten_keys_left(window, shape):
    QTest.keyClick(shape, Qt.Key.Key_Left, Qt.KeyboardModifier.ControlModifier)


# (where the control starts, what the user does, what the filter is given, whether by the keys)
@pytest.mark.parametrize("left, act, proposed, by_key", [
    pytest.param(200, fast_drag_left, QRect(40, 60, 120, 80), False, id="fast drag"),
    pytest.param(155, ten_keys_left, QRect(145, 60, 120, 80), True, id="Ctrl+Left"),
])
def test_filter_has_the_last_word(window, shape, left, act, proposed, by_key):
    shape.SetGeometry(QRect(left, 60, 120, 80))
    calls, finished = [], []

    def record_and_clamp(proposed, gesture):
        calls.append((QRect(proposed), gesture.zone(), gesture.byKey(), gesture.startBounds()))
        return not_left_of_150(proposed, gesture)

    shape.SetBoundsFilter(record_and_clamp)
    del record_and_clamp  # the control's reference is enough
    gc.collect()
    shape.sizingFinished.connect(lambda before, after: finished.append(QRect(after)))
    act(window, shape)
    assert calls == [(proposed, zelvo.hzBody, by_key, QRect(left, 60, 120, 80))]
    assert shape.geometry() == QRect(150, 60, 120, 80)
    assert finished == [QRect(150, 60, 120, 80)]


def test_filter_removed_with_none_and_kept_on_bad_input(window, shape):
    shape.SetGeometry(QRect(200, 60, 120, 80))
    shape.SetBoundsFilter(not_left_of_150)
    with pytest.raises(TypeError, match="SetBoundsFilter"):
        shape.SetBoundsFilter(150)
    fast_drag_left(window, shape)
    assert shape.geometry() == QRect(150, 60, 120, 80)
    shape.SetBoundsFilter(None)
    fast_drag_left(window, shape)
    assert shape.geometry() == QRect(-10, 60, 120, 80)


def raises(proposed, gesture):
    raise ValueError("no bounds today")


def returns_none(proposed, gesture):
    return None


def returns_a_tuple(proposed, gesture):
    return (150, 60, 120, 80)


# A failure goes to sys.unraisablehook, naming the filter, and the step applies the proposal.
@pytest.mark.parametrize("failing, error, message", [
    pytest.param(raises, ValueError, "no bounds today", id="raises"),
    pytest.param(returns_none, TypeError, "the bounds filter returned NoneType, not QRect", id="returns None"),
    pytest.param(returns_a_tuple, TypeError, "the bounds filter returned tuple, not QRect", id="returns a tuple"),
])
def test_failing_filter_is_reported_and_the_proposal_applied(window, shape, monkeypatch, failing, error, message):
    reports = []
    monkeypatch.setattr(sys, "unraisablehook",
                        lambda report: reports.append((type(report.exc_value), str(report.exc_value), report.object)))
    shape.SetGeometry(QRect(200, 60, 120, 80))
    shape.SetBoundsFilter(failing)
    fast_drag_left(window, shape)
    assert reports == [(error, message, failing)]
    assert shape.geometry() == QRect(40, 60, 120, 80)
    # The failure left no exception behind for the code that runs next.
    assert sys.exc_info() == (None, None, None)


# The filter's last reference goes in the middle of its own call.
@pytest.mark.parametrize("then, after, reported", [
    pytest.param(not_left_of_150, QRect(150, 60, 120, 80), [], id="returns"),
    pytest.param(raises, QRect(40, 60, 120, 80), [ValueError], id="raises"),
])
def test_filter_may_remove_itself_while_it_runs(window, shape, monkeypatch, then, after, reported):
    reports = []
    monkeypatch.setattr(sys, "unraisablehook", lambda report: reports.append(type(report.exc_value)))
    shape.SetGeometry(QRect(200, 60, 120, 80))

    def once(proposed, gesture):
        shape.SetBoundsFilter(None)
        return then(proposed, gesture)

    shape.SetBoundsFilter(once)
    gone = weakref.ref(once)
    del once
    fast_drag_left(window, shape)
    assert shape.geometry() == after
    assert reports == reported
    gc.collect()
    assert gone() is None
    fast_drag_left(window, shape)
    assert shape.geometry() == after.translated(-160, 0)


class Held:
    """What a filter holds, watched with a weak reference."""


def parentless(_):
    return zelvo.TZelvoRect(), None


def with_parent(_):
    parent = QWidget()
    return zelvo.TZelvoRect(parent), parent


def replaced_by_none(shape, parent):
    shape.SetBoundsFilter(None)


def replaced_by_another(shape, parent):
    shape.SetBoundsFilter(lambda proposed, gesture: proposed)


def collected(shape, parent):
    pass  # the test's own reference is the last one


def by_sip_delete(shape, parent):
    sip.delete(shape)


def by_delete_later(shape, parent):
    # Deleted in an event loop, which runs with the GIL released; the quit is queued after it.
    shape.deleteLater()
    loop = QEventLoop()
    QMetaObject.invokeMethod(loop, "quit", Qt.ConnectionType.QueuedConnection)
    loop.exec()


def by_parent_deleted(shape, parent):
    sip.delete(parent)


# (how the control is made, how its filter goes)
@pytest.mark.parametrize("make, drop", [
    pytest.param(with_parent, replaced_by_none, id="replaced by None"),
    pytest.param(with_parent, replaced_by_another, id="replaced by another"),
    pytest.param(parentless, collected, id="parentless control collected"),
    pytest.param(parentless, by_sip_delete, id="sip.delete"),
    pytest.param(with_parent, by_delete_later, id="deleteLater"),
    pytest.param(with_parent, by_parent_deleted, id="parent deleted"),
])
def test_filter_is_released_with_its_control(app, make, drop):
    shape, parent = make(None)
    held = Held()
    shape.SetBoundsFilter(lambda proposed, gesture, held=held: proposed)
    alive = weakref.ref(held)
    del held
    gc.collect()
    assert alive() is not None, "the control holds its filter"
    drop(shape, parent)
    del shape
    gc.collect()
    assert alive() is None


def test_interpreter_exits_with_filters_set(app, exits_cleanly):
    # Released as the interpreter finishes, or never where C++ keeps the control: either
    # way without a crash or a report.
    exits_cleanly(
        "from PyQt6 import sip\n"
        "from PyQt6.QtWidgets import QApplication, QWidget\n"
        "import zelvo\n"
        "app = QApplication([])\n"
        "parent = QWidget()\n"
        "kept = QWidget()\n"
        "sip.transferto(kept, None)\n"
        "shapes = [zelvo.TZelvoRect(parent), zelvo.TZelvoRect(), zelvo.TZelvoRect(kept)]\n"
        "for shape in shapes:\n"
        "    shape.SetBoundsFilter(lambda proposed, gesture, shape=shape: proposed)\n")


def one_key_left(window, shape):
    # The press alone: its release would go to the control the filter deleted.
    QTest.keyPress(shape, Qt.Key.Key_Left)


@pytest.mark.parametrize("act", [fast_drag_left, one_key_left], ids=["drag", "key"])
def test_filter_may_delete_its_control(window, shape, act):
    shape.SetGeometry(QRect(200, 60, 120, 80))
    seen = []

    def delete_and_answer(proposed, gesture):
        seen.append(gesture.zone())
        sip.delete(shape)
        return proposed

    shape.SetBoundsFilter(delete_and_answer)
    act(window, shape)
    assert seen == [zelvo.hzBody]
    assert sip.isdeleted(shape)
