/*
 * Reads form text without the program that owns it. The text is scanned for event bindings to
 * build a table of do-nothing handlers, and its root class is looked up in the registry. An
 * unregistered root is read into a plain TForm, while a registered one is created by the reader
 * and must prove to be a widget. Class registration has to come before that lookup.
 */
#include "FormStandIns.h"

#include <ClassRegistry.h>
#include <Events.h>
#include <FormReader.h>
#include <Forms.h>
#include <StandardClasses.h>
#include <ZelvoRegistration.h>

#include <QRegularExpression>

namespace Zelvo {

namespace {

// A handler that does nothing, of the event type the published event name has.
void addNoOpHandler(THandlerTable& handlers, QStringView event, const QString& name)
{
    // Takes any number and type of arguments, so one lambda fits all the event signatures below.
    const auto ignore = [](auto&&...) {};
    if (event == u"OnMouseDown" || event == u"OnMouseUp")
        AddHandler<TMouseEvent>(handlers, name, ignore);
    else if (event == u"OnMouseMove")
        AddHandler<TMouseMoveEvent>(handlers, name, ignore);
    else if (event == u"OnContextPopup")
        AddHandler<TContextPopupEvent>(handlers, name, ignore);
    else
        AddHandler<TNotifyEvent>(handlers, name, ignore);
}

THandlerTable noOpHandlersNamedIn(const QString& text)
{
    // For "OnClick = Button1Click" the captures are "OnClick", which selects the event type, and
    // "Button1Click", the name registered.
    static const QRegularExpression binding(QStringLiteral(R"(\b(On\w+)\s*=\s*(\w+))"));
    THandlerTable handlers;
    for (const QRegularExpressionMatch& match : binding.globalMatch(text))
        addNoOpHandler(handlers, match.capturedView(1), match.captured(2));
    return handlers;
}

void registerClassesOnce()
{
    // A static local is initialised once, even with concurrent callers, so later calls register
    // nothing again.
    static const bool registered = [] {
        RegisterStandardClasses();
        RegisterZelvoComponents();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

std::unique_ptr<QWidget> ReadFormWithStandIns(const QString& text)
{
    registerClassesOnce();
    const THandlerTable handlers = noOpHandlersNamedIn(text);
    // Without the multiline option ^ matches only at the start of the text, so nested objects are
    // not considered. "object Main: TMainForm" captures "TMainForm".
    static const QRegularExpression header(QStringLiteral(R"(^\s*object\s+\w*\s*:\s*(\w+))"));
    const QRegularExpressionMatch root = header.match(text);
    if (root.hasMatch() && !FindClass(root.captured(1))) {
        // The program's own form class: read into a plain form, as that form reads its layout.
        QString asForm = text;
        // Only the class name is swapped, with no line break added, so line numbers in errors
        // still fit the caller's text.
        asForm.replace(root.capturedStart(1), root.capturedLength(1), QStringLiteral("TForm"));
        auto form = std::make_unique<TForm>();
        ReadComponentInto(form.get(), asForm, handlers);
        return form;
    }
    std::unique_ptr<QObject> tree = ReadComponent(text, nullptr, handlers);
    // If this throws, tree still owns the object and deletes it.
    if (!qobject_cast<QWidget*>(tree.get())) throw EFormError(1, QStringLiteral("the root is not a widget"));
    return std::unique_ptr<QWidget>(static_cast<QWidget*>(tree.release()));
}

} // namespace Zelvo
