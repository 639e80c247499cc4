#pragma once

#include <QString>

/// What the board's buttons and its shield show.
struct BoardControls {
    struct Button {
        bool shown = false;
        bool interactable = false;
    };

    Button Throw;
    Button Take;
    Button Register;
    QString throwLabel;
    QString takeLabel;
    bool shieldShown = false;
};
