#include "HandlerBinding.h"

#include "Form.h"
#include "LayoutProperties.h"

#include <QAbstractButton>
#include <QAction>
#include <QMetaMethod>
#include <QMetaObject>
#include <QVariant>

#include <stdexcept>

namespace handler_binding {

namespace {

QString HandlerName(const QObject& object, const char* event)
{
    return layout_properties::Value(object, event).toString();
}

} // namespace

int Resolve(const TForm& form, const QObject& control, const QString& name)
{
    const QMetaObject* meta = form.metaObject();
    // Looked up by its signature: one search of the method table, no copy of each method's name.
    const int index = meta->indexOfMethod((name.toUtf8() + "(TObject*)").constData());
    // The form's own handlers only: those declared below the form base.
    if (index >= TForm::staticMetaObject.methodCount() &&
        meta->method(index).returnMetaType() == QMetaType::fromType<void>()) {
        return index;
    }
    throw std::logic_error("Layout of " + form.objectName().toStdString() + ": control " +
                           control.objectName().toStdString() + " names the handler \"" + name.toStdString() +
                           "\", but " + meta->className() + " has no handler " + name.toStdString() +
                           "(TObject*)");
}

void BindClicks(TForm& form)
{
    for (QObject* control : form.findChildren<QObject*>()) {
        const QString name = HandlerName(*control, "OnClick");
        if (name.isEmpty()) {
            continue;
        }
        const int index = Resolve(form, *control, name);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QObject::connect(button, &QAbstractButton::clicked, &form,
                             [&form, index, button] { form.InvokeHandler(index, button); });
        } else if (auto* item = qobject_cast<QAction*>(control)) {
            QObject::connect(item, &QAction::triggered, &form,
                             [&form, index, item] { form.InvokeHandler(index, item); });
        } else {
            throw std::logic_error("Layout of " + form.objectName().toStdString() + ": control " +
                                   control->objectName().toStdString() +
                                   " has a click handler but cannot be clicked");
        }
    }
}

} // namespace handler_binding
