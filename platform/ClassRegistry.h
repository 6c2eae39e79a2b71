#pragma once
// Classes that form files may name, created by their class name.

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

struct TRegisteredClass {
    const QMetaObject* metaObject = nullptr;
    std::function<QObject*(QObject* parent)> create;
};

void RegisterClass(const TRegisteredClass& entry);
// The class registered under name, or nullptr.
const TRegisteredClass* FindClass(const QString& name);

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
