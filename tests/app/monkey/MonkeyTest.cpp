/*
 * Lets one seeded monkey loose on a freshly started app, has it find its way back to the game and
 * prints what it did, with the trail, the log and a picture if anything failed.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "app/monkey/Monkey.h"

namespace {

// A variable that is set but holds no number counts as 0, not as the default.
int FromEnvironment(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// VELMORRIN_MONKEY_EVENTS and VELMORRIN_MONKEY_SEED make a longer run, or another one. With VELMORRIN_MONKEY_TRACE each
// event is printed before it is made.
TEST(Monkey, NeverBreaksTheAppOrItsSums) {
    const int seed = FromEnvironment("VELMORRIN_MONKEY_SEED", 1);
    const QTemporaryDir pictures;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(pictures.filePath("lake.png")));

    // The pad is created unstarted so that the picture folder is in place before the first start.
    // The same seed drives the app and the monkey.
    DicePad pad(Pad::Unstarted, seed);
    pad.device.pictureFolder = pictures.path();
    pad.Restart();
    Monkey monkey(pad, seed);
    monkey.Run(FromEnvironment("VELMORRIN_MONKEY_EVENTS", 1500));
    monkey.ExpectWayBackToTheGame();

    std::cout << "seed " << seed << ", " << monkey.events << " events";
    for (const auto& [what, count] : monkey.tally)
        std::cout << ", " << what.toStdString() << ' ' << count;
    std::cout << std::endl;
    if (HasFailure()) {
        std::cout << "The last events:\n" << monkey.trail.join('\n').toStdString() << std::endl;
        std::cout << "The end of the log:\n" << pad.lines.join('\n').toStdString() << std::endl;
        pad.Photograph(Format("monkey-{0}", seed));
    }
}

}  // namespace
