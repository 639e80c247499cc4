#include "platform/ui/controls/UiList.h"

#include "platform/scene/Scene.h"

QQuickItem* UiList::AddRow() {
    return rows.emplace_back(Scene::Current().Instantiate(*rowTemplate, container));
}

void UiList::Clear() {
    for (QQuickItem* row : std::exchange(rows, {})) {
        row->setVisible(false);
        row->setParentItem(nullptr);
        row->deleteLater();
    }
    // A layout lets go of its items only when it is polished, and one that is resized before then uses deleted ones.
    container->ensurePolished();
}
