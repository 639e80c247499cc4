/*
 * Tests the colour picker and the picture browser from touch and typing to the settings they
 * change. A choice takes effect at once, Cancel restores what was there before, and Save or simply
 * closing the colour picker keeps it. The fixture selects the personal skin and points the device
 * at a temporary folder, which the tests fill with pictures of known colours. Results are read
 * from the settings and, where the look itself matters, from pixels of the drawn window.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"
#include "settings-dialog/color/ColorTriangle.h"
#include "settings-dialog/pictures/FileBrowser.h"

using enum ColorTriangle::eObjectToColorize;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class Pickers : public testing::Test {
protected:
    Pickers() {
        pad.device.pictureFolder = pictures.path();
        // The last skin in the list is the personal one. It has to be active for the chosen
        // colours to show on the sheet.
        ActiveSkin::Instance()->SetSkin(int(ActiveSkin::Instance()->Skins.size()) - 1);
        pad.Frame();
    }

    void Pick(ColorTriangle::eObjectToColorize target) {
        ColorTriangle::Instance()->OpenPanel(target);
        pad.Frame();
    }

    void TypeHex(const QString& text) {
        pad.Tap(pad.Named("hex"));
        pad.Type(text);
    }

    QString AddPicture(const QString& name, const QColor& color) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(image.save(pictures.filePath(name)));
        return pictures.filePath(name);
    }

    void Browse() {
        FileBrowser::Instance()->ViewImages();
        AwaitPictures();
    }

    void AwaitPictures() {
        // Draws at least one frame, even if nothing is loading. After 30 seconds the wait just
        // ends, and it is left to the checks that follow to notice what is absent.
        const QDeadlineTimer patience(30'000);
        do
            pad.Frame();
        while (FileBrowser::Instance()->IsLoading() && !patience.hasExpired());
    }

    /// The shown tiles in reading order.
    std::vector<ImageViewer*> Tiles() const {
        std::vector tiles = FindAll<ImageViewer>(pad.Root());
        std::erase_if(tiles, [](const ImageViewer* tile) { return !tile->isVisible(); });
        // Compares y first and x second, so a tile at the right end of one row comes before the
        // leftmost tile of the next. Indexes such as Tiles()[2] depend on this order.
        std::ranges::sort(tiles, {}, [](const ImageViewer* tile) { return std::pair(tile->y(), tile->x()); });
        return tiles;
    }

    QStringList TileNames() const {
        QStringList names;
        for (const ImageViewer* tile : Tiles())
            names << QFileInfo(tile->File()).fileName();
        return names;
    }

    // Expects the point in the coordinates of the root item, so callers map from their own item
    // first. A new picture is taken per call.
    QColor ColorOnScreen(QPointF point) { return pad.Picture().pixelColor(pad.Root()->mapToScene(point).toPoint()); }

    // Declared before the pad and therefore destroyed after it, so the folder exists for as long
    // as the pad does.
    QTemporaryDir pictures;
    Pad pad;
};

// Passes if no channel is off by more than 6: 250, 131, 2 is about 255, 128, 0, but 248, 128, 0 is
// not. Alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    *result_listener << arg.name().toStdString();
    return std::max({std::abs(arg.red() - color.red()), std::abs(arg.green() - color.green()),
                     std::abs(arg.blue() - color.blue())}) <= 6;
}

TEST_F(Pickers, AHexCodeIsFilteredAndAppliesAtItsSixthDigit) {
    const QColor before = pad.Settings().PersonlizedTextColor();
    Pick(TextNormal);
    // The dash and the g are dropped and the rest is put in capitals, which leaves five digits.
    // That is one short of a colour, so the setting must not change yet.
    TypeHex("ab-1g2c");
    EXPECT_EQ(pad.Named<UiInputField>("hex")->Text(), "AB12C");
    EXPECT_EQ(pad.Settings().PersonlizedTextColor(), before);

    // The d completes AB12CD, and the 9 would be a seventh digit and is ignored. The parts are
    // 171, 18 and 205, so the green slider stands at 18.
    pad.Type("d9");
    pad.Frame();
    EXPECT_EQ(pad.Named<UiInputField>("hex")->Text(), "AB12CD");
    EXPECT_EQ(pad.Named<UiSlider>("Picker_Green")->Value(), 18);
    // The sheet already wears the colour before Save is pressed.
    EXPECT_EQ(pad.Cell(0, eCellType::Ones).view->label->Color(), QColor(171, 18, 205));

    pad.Press("Picker_Save");
    EXPECT_FALSE(ColorTriangle::Instance()->IsOpen());
    EXPECT_EQ(pad.Settings().PersonlizedTextColor(), QColor(171, 18, 205));
}

TEST_F(Pickers, BothSwatchesStandOutInTheColourOfTheirWindow) {
    Pick(Background);  // both show the window's own colour
    for (const char* name : {"colour before", "colour after"}) {
        const QQuickItem* swatch = pad.Named(name);
        ASSERT_TRUE(swatch) << name;
        const QPointF middle(swatch->width() / 2, swatch->height() / 2);
        const QColor inside = ColorOnScreen(swatch->mapToItem(pad.Root(), middle));
        // A point 1.2 from the left side, at half height, falls on the border and not on the fill.
        // The border must differ from the fill by more than 64 in lightness, which runs from 0 to
        // 255.
        const QColor edge = ColorOnScreen(swatch->mapToItem(pad.Root(), {1.2, middle.y()}));
        EXPECT_THAT(inside, IsAbout(pad.Settings().PersonlizedSkinColor()));
        EXPECT_THAT(edge, Not(IsAbout(inside))) << name;
        EXPECT_GT(std::abs(edge.lightness() - inside.lightness()), 64) << name;
    }
}

TEST_F(Pickers, TheSlidersSetTheColourThatWasAskedFor) {
    // Remembered to prove that editing the negative colour leaves its positive counterpart alone.
    const QColor other = pad.Settings().PersonlizedTextPositiveColor();
    Pick(TextNegative);
    for (const auto& [name, value] : {std::pair("Picker_Red", 255), {"Picker_Green", 128}, {"Picker_Blue", 0}})
        pad.Slide(pad.Named<UiSlider>(name), value);
    EXPECT_THAT(pad.Settings().PersonlizedTextNegativeColor(), IsAbout(QColor(255, 128, 0)));
    // The wheel has to follow the sliders, since both show the same colour.
    EXPECT_THAT(pad.Named<ColorWheel>("colorWheel")->Color(), IsAbout(QColor(255, 128, 0)));
    EXPECT_EQ(pad.Settings().PersonlizedTextPositiveColor(), other);
}

TEST_F(Pickers, TheWheelGivesTheColourUnderTheFinger) {
    Pick(TextPositive);
    auto* wheel = pad.Named<ColorWheel>("colorWheel");
    const auto at = [&](QPointF point) { return wheel->mapToItem(pad.Root(), point); };
    const auto picked = [&] { return pad.Settings().PersonlizedTextPositiveColor(); };
    const QPointF middle = wheel->boundingRect().center();

    // A drag that leaves the triangle stays with it, and stops at the corner.
    pad.Drag(at(middle), at(middle + (wheel->Corners()[0] - middle) * 1.3));
    // Two thirds of the way round is hue 240, blue. A tap on the ring changes only the hue, so
    // together with the pure corner it gives full blue.
    pad.Tap(at(wheel->RingPoint(2.0 / 3)));
    EXPECT_THAT(picked(), IsAbout(QColor(Qt::blue)));

    const auto [pure, white, black] = wheel->Corners();
    // The weights of each point add up to 1, which keeps it inside the triangle: one lies near the
    // pure corner, the other near black.
    for (const QPointF point : {pure * 0.6 + white * 0.3 + black * 0.1, pure * 0.2 + white * 0.2 + black * 0.6}) {
        // Read before the tap, so that nothing the tap draws at this point can alter the expected
        // colour.
        const QColor seen = ColorOnScreen(at(point));
        pad.Tap(at(point));
        EXPECT_THAT(picked(), IsAbout(seen));
    }
}

TEST_F(Pickers, ABackgroundColourReplacesThePictureUntilItIsCancelled) {
    pad.Settings().SetPersonalizedBackgroundImage(AddPicture("a.png", Qt::red));
    pad.Settings().SetUsePersonalizedBackgroundImage(true);
    const QColor before = pad.Settings().PersonlizedSkinColor();
    Pick(Background);
    // Opening the picker alone must not switch the picture off; only a picked colour does that.
    EXPECT_TRUE(pad.Settings().UsePersonalizedBackgroundImage());

    TypeHex("123456");
    EXPECT_FALSE(pad.Settings().UsePersonalizedBackgroundImage());
    EXPECT_EQ(pad.Settings().PersonlizedSkinColor(), QColor(0x12, 0x34, 0x56));

    // Two settings have changed by now, the colour and the use of the picture, and Cancel has to
    // bring back both.
    pad.Press("Picker_Cancel");
    EXPECT_TRUE(pad.Settings().UsePersonalizedBackgroundImage());
    EXPECT_EQ(pad.Settings().PersonlizedSkinColor(), before);
}

TEST_F(Pickers, EscapeClosesThePickerAloneAndKeepsItsColourAsATapBesideItDoes) {
    const std::pair<const char*, std::function<void()>> closers[]{
        {"a tap beside it", [&] { pad.Tap(QPointF(5, 5)); }},
        {"Escape", [&] { pad.Key(Qt::Key_Escape); }},
    };
    const int personal = int(ActiveSkin::Instance()->Skins.size()) - 1;
    // Green goes to 50 in the first round and 100 in the second, so a colour left over from the
    // first round cannot make the second one pass.
    for (int green = 0; const auto& [closer, close] : closers) {
        SCOPED_TRACE(closer);
        pad.Menu("settings");
        pad.Tap(pad.Named("appearanceTab"));
        pad.Choose(pad.Named<UiDropdown>("SkinsDropdown"), personal);
        pad.Tap(pad.Named("TextColorButton"));
        pad.Slide(ColorTriangle::Instance()->greenSlider, green += 50);
        const QColor picked = pad.Settings().PersonlizedTextColor();
        ASSERT_EQ(picked.green(), green);

        // Closes the picker only. The settings window beneath must stay open, and closing that one
        // afterwards must not undo the colour either.
        close();
        pad.Frame();
        EXPECT_FALSE(ColorTriangle::Instance()->IsOpen());
        ASSERT_TRUE(GameController_SettingsModalPanel::Instance()->IsOpen());
        EXPECT_EQ(pad.Settings().PersonlizedTextColor(), picked);
        pad.Tap(pad.Named("close"));
        EXPECT_EQ(pad.Settings().PersonlizedTextColor(), picked);
        // The picked colour is held as a copy, so after the restart it is compared with what was
        // read back from storage.
        pad.Restart();
        EXPECT_EQ(pad.Settings().PersonlizedTextColor(), picked) << "in the settings file";
    }
}

TEST_F(Pickers, ATappedPictureIsTheBackgroundAtOnceAndCancelTakesItBack) {
    const QString first = AddPicture("a.png", Qt::red);
    AddPicture("c.png", Qt::blue);
    // Capitals in the name and the extension must not matter: the file is listed, and between a
    // and c, where a case-sensitive order would put it first. The bmp file is not listed at all.
    AddPicture("B.JPG", Qt::green);
    AddPicture("d.bmp", Qt::black);
    const Sprite plain = pad.Game().gameBackgroundImage->GetSprite();

    Browse();
    ASSERT_THAT(TileNames(), ElementsAre("a.png", "B.JPG", "c.png"));
    // The third tile is c.png. Its picture must reach the background before anything is saved, and
    // Cancel must then restore the plain sprite.
    pad.Tap(Tiles()[2]);
    pad.Frame();
    EXPECT_NE(pad.Game().gameBackgroundImage->GetSprite(), plain);
    pad.Press("Picker_Cancel");
    pad.Frame();
    EXPECT_EQ(pad.Game().gameBackgroundImage->GetSprite(), plain);

    Browse();
    pad.Tap(Tiles()[0]);
    pad.Press("Picker_Save");
    EXPECT_EQ(pad.Settings().PersonalizedBackgroundImage(), first);
    EXPECT_TRUE(pad.Settings().UsePersonalizedBackgroundImage());
}

TEST_F(Pickers, ALongFolderScrollsToItsLastPictureOnAFewTiles) {
    // Makes 99 pictures, and the one below is the hundredth. With three digits throughout, the
    // order of the names is also that of the numbers. The pale colours keep the others from being
    // mistaken for the magenta one.
    for (int number = 100; number < 199; ++number)
        AddPicture(Format("{0}.png", number), QColor::fromHsv(number * 37 % 360, 120, 200));
    const QString last = AddPicture("199.png", Qt::magenta);
    Browse();
    // A hundred pictures are shown on fewer than 25 tiles, so tiles have to take on other pictures
    // while scrolling.
    EXPECT_LT(Tiles().size(), 25);
    pad.Tap(Tiles()[4]);
    pad.Photograph("pictures");

    // Zero is the lower end of the list. The tiles now show other files, so their loading is
    // awaited before a pixel is read.
    pad.Named<UiScrollView>("pictures")->SetValue(0);
    AwaitPictures();
    EXPECT_THAT(ColorOnScreen(pad.Centre(Tiles().back())), IsAbout(QColor(Qt::magenta)));
    pad.Tap(Tiles().back());
    EXPECT_EQ(pad.Settings().PersonalizedBackgroundImage(), last);
}

TEST_F(Pickers, AnEmptyDamagedOrAbsurdPictureCannotBeChosen) {
    for (const auto& [name, bytes] : {std::pair("empty.jpg", ""), {"text.png", "not a picture"}}) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }
    // At one bit per pixel this image takes 18 MB here, but 144 million pixels at four bytes each
    // would need 576 MB once decoded in full colour.
    QImage absurd(12'000, 12'000, QImage::Format_Mono);
    absurd.fill(0);
    ASSERT_TRUE(absurd.save(pictures.filePath("huge.png")));

    Browse();
    pad.Photograph("pictures-bad");
    // The three bad files still get a tile, and loading must come to an end for them too. Tapping
    // them must leave the background unchanged.
    ASSERT_EQ(Tiles().size(), 3);
    EXPECT_FALSE(FileBrowser::Instance()->IsLoading());
    for (ImageViewer* tile : Tiles())
        pad.Tap(tile);
    EXPECT_FALSE(pad.Settings().UsePersonalizedBackgroundImage());
}

TEST_F(Pickers, PicturesAreListedOnlyOnceAccessIsGiven) {
    AddPicture("a.png", Qt::red);
    // Access is neither given nor granted on request, so the first press is refused and the list
    // stays empty. Once the device grants it, the same button fills the list without the browser
    // being reopened.
    pad.device.hasPermission = pad.device.grantsPermission = false;
    Browse();
    pad.Press("Pictures_GiveAccess");
    EXPECT_THAT(TileNames(), IsEmpty());

    pad.device.grantsPermission = true;
    pad.Press("Pictures_GiveAccess");
    EXPECT_THAT(TileNames(), ElementsAre("a.png"));
    EXPECT_FALSE(pad.Shows("Pictures_GiveAccess"));
}

TEST_F(Pickers, EveryTextFitsInEveryLanguageAndOrientation) {
    // The folder does not exist, so with access the browser shows its notice about no pictures
    // instead of tiles.
    pad.device.pictureFolder = pictures.filePath("missing");
    for (const QString& language : Translator::Languages()) {
        for (const QSize size : {Pad::Portrait, Pad::Landscape}) {
            // Checks and photographs the page that is open, then cancels it. A page must therefore
            // be opened anew before each call.
            const auto check = [&](const char* page) {
                const QString name = Format("{0}-{1}-{2}", page, language, size.width());
                EXPECT_THAT(pad.BadTexts(), IsEmpty()) << name.toStdString();
                pad.Photograph(name);
                pad.Press("Picker_Cancel");
            };
            pad->Texts().SetLanguage(language);
            pad.Resize(size);
            Pick(TextNegative);
            check("color");
            for (const bool allowed : {false, true}) {
                pad.device.hasPermission = allowed;
                Browse();
                EXPECT_EQ(pad.Shows("Pictures_None"), allowed);
                check(allowed ? "no-pictures" : "access");
            }
        }
    }
}

}  // namespace
