// The tree is first copied into the widgets QUiLoader would make for it, so that
// QFormBuilder writes class names the loader and uic know; each copy keeps the designable
// properties that differ from its new state, which are what the .ui file stores, as
// Designer stores only what was changed.  A drop-down list's entries are added to the file
// afterwards: QFormBuilder saves an entry's text only through Designer's own text builder.

#include "FormToUi.h"

#include <Loadable.h>

#include <QBuffer>
#include <QComboBox>
#include <QFormBuilder>
#include <QHash>
#include <QIODevice>
#include <QMetaProperty>
#include <QSet>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Zelvo {

namespace {

using StoredProperties = QHash<const QObject*, QSet<QString>>;
// The entries of each drop-down list by the list's name.
using ListEntries = QHash<QString, QStringList>;

// Saves only the properties the copy was given.
class ChangedPropertiesBuilder : public QFormBuilder {
public:
    explicit ChangedPropertiesBuilder(const StoredProperties& stored) : m_stored(stored) {}

protected:
    // A widget the copy did not make is a control's own inner part (a spin box's line edit).
    DomWidget* createDom(QWidget* widget, DomWidget* parent, bool recursive) override
    {
        return m_stored.contains(widget) ? QFormBuilder::createDom(widget, parent, recursive) : nullptr;
    }

    bool checkProperty(QObject* object, const QString& name) const override
    {
        const auto it = m_stored.constFind(object);
        return it != m_stored.constEnd() && it->contains(name);
    }

    // Qt 6 reads an enumeration as a value of its own type, which QFormBuilder writes by
    // name only when it is handed as an int.
    DomProperty* createProperty(QObject* object, const QString& name, const QVariant& value) override
    {
        const QMetaObject* meta = object->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.toLatin1().constData()));
        if (property.isEnumType() && value.metaType().id() != QMetaType::Int)
            return QFormBuilder::createProperty(object, name, QVariant(value.toInt()));
        return QFormBuilder::createProperty(object, name, value);
    }

private:
    const StoredProperties& m_stored;
};

// The class itself if the loader makes it, else its nearest base class the loader makes.
QString loadableClass(const QMetaObject* meta, const QStringList& available)
{
    for (; meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (available.contains(name)) return name;
    }
    return QStringLiteral("QWidget");
}

// Font and palette read as what the widget shows, inherited or not; only a widget's own
// setting belongs in the file.
bool ownValue(const QWidget& source, const QMetaProperty& property)
{
    if (qstrcmp(property.name(), "font") == 0) return source.testAttribute(Qt::WA_SetFont);
    if (qstrcmp(property.name(), "palette") == 0) return source.testAttribute(Qt::WA_SetPalette);
    return true;
}

// Pictures live in the form file itself; a .ui file refers to pictures by file or resource
// and has no place for them.
bool isPicture(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QPixmap || type == QMetaType::QIcon || type == QMetaType::QImage;
}

// Whether uic, which puts the widget's class before an enumeration's bare name, reaches it.
bool uicNamesValues(const QMetaObject* meta, const QMetaProperty& property)
{
    if (!property.isEnumType()) return true;
    const QByteArray scope = property.enumerator().scope();
    for (; meta; meta = meta->superClass())
        if (scope == meta->className()) return true;
    return false;
}

void copyProperties(const QWidget& source, QWidget& copy, QSet<QString>& stored, UiReader reader)
{
    const QMetaObject* meta = copy.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable() || !property.isDesignable() || qstrcmp(property.name(), "objectName") == 0
            || !ownValue(source, property) || (reader == UiReader::Uic && !uicNamesValues(meta, property)))
            continue;
        const QVariant value = source.property(property.name());
        if (!value.isValid() || isPicture(value) || value == property.read(&copy)) continue;
        property.write(&copy, value);
        stored.insert(QString::fromLatin1(property.name()));
    }
}

// A drop-down list's entries by their text: a drawn icon, such as a colour swatch, and the
// value behind an entry have no place in a .ui file.  Copied before the properties, so that
// the current entry is one the copy has.
void copyEntries(const QWidget& source, QWidget& copy, ListEntries& entries)
{
    const auto* from = qobject_cast<const QComboBox*>(&source);
    auto* to = qobject_cast<QComboBox*>(&copy);
    if (!from || !to || from->count() == 0) return;
    QStringList& texts = entries[copy.objectName()];
    for (int i = 0; i < from->count(); ++i) texts << from->itemText(i);
    to->addItems(texts);
}

// Copies the .ui text in, adding each listed widget's entries as Designer writes them
// (an <item> with its "text" property), after the widget's own properties.
bool writeWithEntries(const QByteArray& ui, const ListEntries& entries, QIODevice* out, QString* error)
{
    QXmlStreamReader reader(ui);
    QXmlStreamWriter writer(out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    QStringList open; // the names of the widget elements being copied, innermost last
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isWhitespace()) continue;
        if (reader.isStartElement() && reader.name() == QLatin1String("widget"))
            open << reader.attributes().value(QLatin1String("name")).toString();
        if (reader.isEndElement() && reader.name() == QLatin1String("widget")) {
            const auto it = entries.constFind(open.isEmpty() ? QString() : open.takeLast());
            if (it != entries.constEnd())
                for (const QString& text : *it) {
                    writer.writeStartElement(QStringLiteral("item"));
                    writer.writeStartElement(QStringLiteral("property"));
                    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("text"));
                    writer.writeTextElement(QStringLiteral("string"), text);
                    writer.writeEndElement();
                    writer.writeEndElement();
                }
        }
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        if (error) *error = reader.errorString();
        return false;
    }
    if (writer.hasError()) {
        if (error) *error = out->errorString();
        return false;
    }
    return true;
}

class TreeCopier {
public:
    TreeCopier(const QStringList& pluginPaths, UiReader reader) : m_reader(reader)
    {
        for (const QString& path : pluginPaths) m_loader.addPluginPath(path);
        m_available = m_loader.availableWidgets();
    }

    QWidget* copy(const QWidget& source, QWidget* parent)
    {
        const QString className = loadableClass(source.metaObject(), m_available);
        QWidget* copy = m_loader.createWidget(className, parent, source.objectName());
        if (!copy) return nullptr;
        copyEntries(source, *copy, m_entries);
        copyProperties(source, *copy, m_stored[copy], m_reader);
        // The loader and uic add a list's entries after its properties and then choose the
        // stored index; the current text, which may have set it here, would come too early.
        if (const auto* list = qobject_cast<const QComboBox*>(copy); list && list->count() > 0 && list->currentIndex() != 0)
            m_stored[copy].insert(QStringLiteral("currentIndex"));
        // Only what the form file made: a standard control's own inner widgets are its own.
        for (QObject* child : source.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && dynamic_cast<const TLoadable*>(widget)) this->copy(*widget, copy);
        }
        return copy;
    }

    const StoredProperties& stored() const { return m_stored; }
    const ListEntries& entries() const { return m_entries; }

private:
    UiReader m_reader;
    QUiLoader m_loader;
    QStringList m_available;
    StoredProperties m_stored;
    ListEntries m_entries;
};

} // namespace

bool SaveAsUi(QWidget* root, QIODevice* out, const QStringList& pluginPaths, QString* error, UiReader reader)
{
    TreeCopier copier(pluginPaths, reader);
    std::unique_ptr<QWidget> copy(copier.copy(*root, nullptr));
    if (!copy) {
        if (error) *error = QStringLiteral("QUiLoader cannot make a %1").arg(QLatin1String(root->metaObject()->className()));
        return false;
    }
    ChangedPropertiesBuilder builder(copier.stored());
    QBuffer ui;
    ui.open(QIODevice::WriteOnly);
    builder.save(&ui, copy.get());
    if (!builder.errorString().isEmpty()) {
        if (error) *error = builder.errorString();
        return false;
    }
    if (error) error->clear();
    return writeWithEntries(ui.data(), copier.entries(), out, error);
}

} // namespace Zelvo
