#include "platform/ui/controls/UiList.h"

#include "platform/scene/Scene.h"

QQuickItem* UiList::AddRow() {
    return rows.emplace_back(Scene::Current().Instantiate(*rowTemplate, container));
}

void UiList::Clear() {
    for (QQuickItem* row : std::exchange(rows, {})) {
        row->setVisible(false);
        row->deleteLater();
    }
}
