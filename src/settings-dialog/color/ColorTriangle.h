#pragma once

#include <QColor>

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/controls/UiSlider.h"
#include "settings-dialog/color/ColorWheel.h"

/// The colour picker: edits one colour of the personalised skin, which the game screen follows as it changes.
class ColorTriangle : public ModalPanel, public Singleton<ColorTriangle> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiText, headerText)
    SCREEN_OBJECT(ColorWheel, triangleWidget)
    SCREEN_OBJECT(UiSlider, redSlider)
    SCREEN_OBJECT(UiSlider, greenSlider)
    SCREEN_OBJECT(UiSlider, blueSlider)
    SCREEN_OBJECT(UiInputField, inputField)
    SCREEN_OBJECT(UiButton, saveButton)
    SCREEN_OBJECT(UiButton, cancelButton)
    Q_PROPERTY(QColor initialColor MEMBER initialColor NOTIFY ColorShown)
    Q_PROPERTY(QColor lastColor MEMBER lastColor NOTIFY ColorShown)

public:
    enum class eObjectToColorize { Background, TextNormal, TextPositive, TextNegative };

    using ModalPanel::ModalPanel;
    void Awake() override;

    /// Opens on the colour that the settings hold for `target`.
    void OpenPanel(eObjectToColorize target);
    void CloseAndSave();
    void CloseAndCancel();
    void ClosePanel() override { CloseAndSave(); }
    /// Escape closes the picker alone, as a tap beside it does, and keeps the colour: only the cancel button puts back
    /// the one that it was opened with.
    void Dismiss() override { CloseAndSave(); }

signals:
    void ColorShown();

private:
    void Place();
    void HandleChangedSlider();
    void inputFieldValueChanged(const QString& value);
    void SetColor(const QColor& color);
    void Pick(const QColor& color);
    void Store(const QColor& color, bool useImage) const;
    void ShowColor();

    eObjectToColorize ObjectToColorize = eObjectToColorize::Background;
    QColor initialColor;
    QColor lastColor;
    bool initialUseImage = false;
};
