#pragma once
// Reading and writing a property through moc's accessor for the class that declares it:
// what QMetaProperty calls for a gadget, and for an object at the end of qt_metacall's walk
// down every base class. Form files read and write every stored property of every object,
// so they skip that walk and, where the value's type is known, the QVariant round trip.

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace Zelvo {

struct PropertyAccessor {
    QMetaObject::Data::StaticMetacallFunction call = nullptr; // none: use QMetaProperty
    int index = 0;

    PropertyAccessor() = default;
    explicit PropertyAccessor(const QMetaProperty& property)
    {
        // A QVariant property is read and written as the variant itself, not into one.
        if (property.metaType() == QMetaType::fromType<QVariant>()) return;
        if (const QMetaObject* declaring = property.enclosingMetaObject()) {
            call = declaring->d.static_metacall;
            index = property.relativePropertyIndex();
        }
    }
    // holder is the object or the gadget; data the value's storage, of the property's type.
    void access(void* holder, QMetaObject::Call what, void* data) const
    {
        int status = -1;
        int flags = 0;
        void* argv[] = {data, nullptr, &status, &flags};
        call(static_cast<QObject*>(holder), what, index, argv);
    }
};

} // namespace Zelvo
