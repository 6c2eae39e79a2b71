#pragma once
// Classes that form files may name, created by their class name.

#include "ZelvoPlatformExport.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace Zelvo {

struct ZELVO_PLATFORM_EXPORT TRegisteredClass {
    const QMetaObject* metaObject = nullptr;
    std::function<QObject*(QObject* parent)> create;
};

/// The name form files give a class: its C++ name without the Zelvo namespace
/// (TZelvoRect for Zelvo::TZelvoRect); a class of another namespace keeps its full name.
ZELVO_PLATFORM_EXPORT QString ClassNameOf(const QMetaObject& meta);

/// Registers the class under ClassNameOf its meta-object.
ZELVO_PLATFORM_EXPORT void RegisterClass(const TRegisteredClass& entry);
/// The class registered under name, or nullptr.
ZELVO_PLATFORM_EXPORT const TRegisteredClass* FindClass(const QString& name);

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
