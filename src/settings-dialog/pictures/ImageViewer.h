#pragma once

#include <QImage>

#include "platform/ui/controls/UiButton.h"

/// One tile of the picture browser. It shows its file's name until it has the picture, and only then can be chosen.
class ImageViewer : public UiButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading MEMBER isLoading NOTIFY StateChanged)
    Q_PROPERTY(bool isChosen MEMBER isChosen NOTIFY StateChanged)

public:
    using UiButton::UiButton;

    QString File() const { return file; }
    bool IsLoading() const { return isLoading; }

    /// Empties the tile for another file. Without a file the tile is hidden.
    void LoadImage(const QString& FilePath);
    /// Ends the loading. A null picture leaves a tile that cannot be chosen.
    void ShowPicture(const QImage& picture);
    void SetChosen(bool chosen);

signals:
    void StateChanged();

private:
    void Show(const QImage& picture, bool loading);

    QString file;
    bool isLoading = false;
    bool isChosen = false;
};
