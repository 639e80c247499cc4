/*
 * Switches a tile between empty, loading and showing; both `LoadImage` and `ShowPicture` end in
 * `Show`, which sets picture, clickability and loading flag together before it signals.
 */
#include "settings-dialog/pictures/ImageViewer.h"

#include <QFileInfo>

void ImageViewer::LoadImage(const QString& FilePath) {
    setVisible(!FilePath.isEmpty());
    // `PlaceTiles` passes the same file again at every scroll, and the tile then keeps its
    // picture.
    if (!Change(file, FilePath))
        return;
    label->SetText(QFileInfo(file).fileName());
    Show({}, !file.isEmpty());
}

void ImageViewer::ShowPicture(const QImage& picture) {
    Show(picture, false);
}

void ImageViewer::Show(const QImage& picture, bool loading) {
    image->SetSprite(Sprite::Photo(picture));
    SetInteractable(!picture.isNull());
    isLoading = loading;
    emit StateChanged();
}

void ImageViewer::SetChosen(bool chosen) {
    if (Change(isChosen, chosen))
        emit StateChanged();
}
