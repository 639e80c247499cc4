/*
 * Lists the pictures of the device's picture folder in a scrolling grid and writes a tapped one to
 * the settings at once. `ViewImages` remembers the current background and opens on the access
 * panel; `ViewWithPermission` replaces that with the grid, either directly or after the permission
 * has been granted. `PlaceTiles` assigns files to a fixed set of tiles, and `Update` hands them
 * their pictures as `thumbnails` finishes decoding them. Since choosing has already changed the
 * settings, saving only closes, while cancelling writes the remembered values back.
 */
#include "settings-dialog/pictures/FileBrowser.h"

#include <QCollator>
#include <QDir>
#include <algorithm>

#include "platform/scene/Stage.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/Culture.h"

namespace {

constexpr auto ReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
constexpr QSizeF WindowSize(600, 860);
constexpr int Columns = 3;
constexpr double RowHeight = 175;
constexpr double TileGap = 10;
constexpr int TileSide = 180;  // no tile is larger

// Absolute paths in the order of the current culture, or an empty list when there is no such
// folder. Qt matches the name patterns without regard to case, so "A.JPG" is found too.
QStringList ListPictures() {
    Log::Always("VelmorrinV2: FileBrowser start");
    const QString path = Scene::Current().Hardware().PictureFolder();
    if (!QFileInfo(path).isDir()) {
        Log::Always("VelmorrinV2: FileBrowser Directory not found");
        return {};
    }
    Log::Always("VelmorrinV2: FileBrowser Directory found");

    const QDir folder(path);
    QStringList files = folder.entryList({"*.jpg", "*.png"}, QDir::Files, QDir::Unsorted);
    std::ranges::sort(files, QCollator(CurrentCulture()));
    for (QString& file : files) {
        file = folder.absoluteFilePath(file);
        Log::Always("VelmorrinV2: FileBrowser File: [{0}]", file);
    }
    return files;
}

}  // namespace

void FileBrowser::Awake() {
    ModalPanel::Awake();
    On(giveAccessButton, &UiButton::Clicked, &FileBrowser::Button_GiveAccess_Pressed);
    On(saveButton, &UiButton::Clicked, &FileBrowser::CloseAndSave);
    On(cancelButton, &UiButton::Clicked, &FileBrowser::CloseAndCancel);
    On(scrollView, &UiScrollView::Scrolled, &FileBrowser::PlaceTiles);
    On(grid, &QQuickItem::widthChanged, &FileBrowser::PlaceTiles);
}

void FileBrowser::ViewImages() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    // Both values are needed to cancel: a tap changes the path and also switches the image on.
    initialImage = settings->PersonalizedBackgroundImage();
    initialUseImage = settings->UsePersonalizedBackgroundImage();

    scrollView->setVisible(false);
    emptyText->setVisible(false);
    giveAccessPanel->setVisible(true);
    Open(WindowSize);
    // The settings dialog beneath has dimmed the sheet already.
    popup->SetColor(Qt::transparent);
    if (Scene::Current().Hardware().HasPermission(ReadPermission))
        ViewWithPermission();
}

void FileBrowser::Button_GiveAccess_Pressed() {
    Log::Line("VelmorrinV2: FilesInPictureFolder.RequestPermission");
    // The answer can come after the browser has been closed or destroyed, hence the guarded
    // pointer and the check that it is open. After a refusal the access panel simply stays, and
    // the button can be pressed again.
    const auto granted = [self = QPointer(this)] {
        Log::Line("VelmorrinV2: FilesInPictureFolder.OnGrantButtonPress [granted]");
        if (self && self->IsOpen())
            self->ViewWithPermission();
    };
    const auto denied = [] { Log::Line("VelmorrinV2: FilesInPictureFolder.OnGrantButtonPress [not granted]"); };
    Guarded("VelmorrinV2: FilesInPictureFolder.OnGrantButtonPress exception: {0}",
            [&] { Scene::Current().Hardware().RequestPermission(ReadPermission, granted, denied); });
}

void FileBrowser::ViewWithPermission() {
    // 860 / 175 + 2 gives 6 rows, so 18 tiles: the view spans almost 5 rows and can cut through
    // one at either end. The tiles are kept, so opening the browser again adds none.
    while (tiles.size() < size_t(WindowSize.height() / RowHeight + 2) * Columns)
        AddTile();
    SetFiles(ListPictures());
    Log::Line("VelmorrinV2: FileBrowser.ViewImages files: {0}", Files.size());
    giveAccessPanel->setVisible(false);
    emptyText->setVisible(Files.isEmpty());
    scrollView->setVisible(!Files.isEmpty());
    scrollView->SetValue(1);
}

void FileBrowser::AddTile() {
    ImageViewer* tile = tiles.emplace_back(grid->Add<ImageViewer>());
    // The file is asked for at the click, because a tile changes files as the grid scrolls.
    On(tile, &UiButton::Clicked, [this, tile] { Choose(tile->File()); });
}

void FileBrowser::SetFiles(const QStringList& files) {
    Files = files;
    // Rounds up, so that 7 files take 3 rows and none take 0. The height covers all files, though
    // only a few have a tile.
    const int rows = int(Files.size() + Columns - 1) / Columns;
    grid->setImplicitHeight(rows * RowHeight);
    PlaceTiles();
}

void FileBrowser::PlaceTiles() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    const QString chosen = settings->UsePersonalizedBackgroundImage() ? settings->PersonalizedBackgroundImage() : "";
    const double columnWidth = (grid->width() + TileGap) / Columns;
    // The first row in view, held at 0 when the grid is pulled below its top. Scrolled by 400
    // units, 400 / 175 gives row 2 and position 6.
    const int first = std::max(0, int(-AreaIn(scrollView, grid).top() / RowHeight)) * Columns;
    for (int position = first; position < first + std::ssize(tiles); ++position) {
        // A file keeps its tile for as long as it stays in view.
        ImageViewer* tile = tiles[position % tiles.size()];
        const int row = position / Columns;
        // Positions past the last file yield an empty name, which hides the tile.
        tile->LoadImage(Files.value(position));
        tile->SetChosen(tile->File() == chosen);
        tile->setPosition({position % Columns * columnWidth, row * RowHeight});
        tile->setSize({columnWidth - TileGap, RowHeight - TileGap});
    }
}

// Polls for pictures while the browser is open. Tiles are served before `Advance` runs, so what
// that collects is shown at the next update. A null image counts as found and ends the tile's
// loading.
void FileBrowser::Update() {
    if (!IsOpen())
        return;
    QStringList wanted;
    for (ImageViewer* tile : tiles) {
        if (!tile->IsLoading())
            continue;
        if (const QImage* picture = thumbnails.Find(tile->File()))
            tile->ShowPicture(*picture);
        else
            wanted << tile->File();
    }
    const int side = qCeil(TileSide * Scene::Current().Screen().PixelsPerUnit());
    // Called even when nothing is wanted, since it also collects finished decodings.
    thumbnails.Advance(wanted, {side, side});
}

bool FileBrowser::IsLoading() const {
    return std::ranges::any_of(tiles, &ImageViewer::IsLoading);
}

void FileBrowser::Choose(const QString& file) {
    Yatzy_Settings::Instance()->SetPersonalizedBackgroundImage(file);
    Yatzy_Settings::Instance()->SetUsePersonalizedBackgroundImage(true);
    GameState::Instance()->SkinChanged = true;
    // Moves the mark from the old choice to the new one.
    PlaceTiles();
}

void FileBrowser::CloseAndSave() {
    Log::Line("VelmorrinV2: FileBrowser.CloseAndSave");
    Close();
}

void FileBrowser::CloseAndCancel() {
    Log::Line("VelmorrinV2: FileBrowser.CloseAndCancel");
    Yatzy_Settings::Instance()->SetPersonalizedBackgroundImage(initialImage);
    Yatzy_Settings::Instance()->SetUsePersonalizedBackgroundImage(initialUseImage);
    GameState::Instance()->BackgroundChanged = true;
    Close();
}

void FileBrowser::Close() {
    // Without files each tile drops its picture and stops loading.
    SetFiles({});
    thumbnails.Clear();
    // Named with its class, because this class's own `ClosePanel` leads back here and would
    // recurse without end.
    ModalPanel::ClosePanel();
}
