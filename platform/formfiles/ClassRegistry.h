#pragma once
// Classes that form files may name, created by their class name.

#include "ZelvoPlatformExport.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace Zelvo {

/// A class form files may name: its meta-object and how to create it under a parent.
struct ZELVO_PLATFORM_EXPORT TRegisteredClass {
    /// The class's meta-object.
    const QMetaObject* metaObject = nullptr;
    /// Creates an object of the class under parent.
    std::function<QObject*(QObject* parent)> create;
};

/// The name form files give a class: its C++ name without the Zelvo namespace
/// (TZelvoRect for Zelvo::TZelvoRect); a class of another namespace keeps its full name.
ZELVO_PLATFORM_EXPORT QString ClassNameOf(const QMetaObject& meta);

/// Registers the class under ClassNameOf its meta-object.
ZELVO_PLATFORM_EXPORT void RegisterClass(const TRegisteredClass& entry);
/// The class registered under name, or nullptr.
ZELVO_PLATFORM_EXPORT const TRegisteredClass* FindClass(const QString& name);

/// Registers T, created with its parent (a QWidget parent for a widget class).
template <typename T>
void RegisterClass()
{
    RegisterClass({&T::staticMetaObject, [](QObject* parent) -> QObject* {
                       if constexpr (std::is_base_of_v<QWidget, T>)
                           return new T(qobject_cast<QWidget*>(parent));
                       else
                           return new T(parent);
                   }});
}

} // namespace Zelvo
