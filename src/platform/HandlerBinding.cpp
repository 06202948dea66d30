#include "HandlerBinding.h"

#include "Form.h"
#include "LayoutProperties.h"
#include "Protected.h"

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
                             [&form, index, button] { Invoke(form, index, button); });
        } else if (auto* item = qobject_cast<QAction*>(control)) {
            QObject::connect(item, &QAction::triggered, &form,
                             [&form, index, item] { Invoke(form, index, item); });
        } else {
            throw std::logic_error("Layout of " + form.objectName().toStdString() + ": control " +
                                   control->objectName().toStdString() +
                                   " has a click handler but cannot be clicked");
        }
    }
}

void Invoke(TForm& form, int methodIndex, QObject* sender)
{
    RunProtected([&form, methodIndex, sender] {
        // A direct call: the handler runs inside the protected region, so what it throws reaches
        // RunProtected's catch. A handler that could not be called is a fault, never a silent no-op.
        const QMetaMethod handler = form.metaObject()->method(methodIndex);
        if (!handler.invoke(&form, Qt::DirectConnection, Q_ARG(TObject*, sender))) {
            throw std::logic_error("The handler " + handler.methodSignature().toStdString() + " of " +
                                   form.objectName().toStdString() + " could not be called");
        }
    });
}

} // namespace handler_binding
