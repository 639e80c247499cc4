import QtQuick
import Velmorrin

// What the window shows while the first real scene is being built.
Splash {
    Yatzy_Settings {}
    LoadScene {}
}
