/*
 * Shows one dice skin on a tile and turns a click on it into `OnDieSelected` with the material
 * name that `SetDie` stored.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiTab.h"

/// The tile of one dice skin.
class GameController_DiceSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiTab, tile)

public:
    using Component::Component;

    void SetDie(const Sprite& sprite, const QString& materialName) {
        MaterialName = materialName;
        tile->setObjectName(materialName);
        tile->image->SetSprite(sprite);
        // The name is read at the click, not captured here.
        On(tile, &UiTab::Clicked, [this] { emit OnDieSelected(MaterialName); });
    }

    QString MaterialName;

signals:
    void OnDieSelected(const QString& materialName);
};
