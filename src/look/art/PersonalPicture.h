#pragma once

#include <QImage>

#include "platform/ui/Sprite.h"

/// A picture file of the user's, decoded no larger than it takes to cover `largest`, and turned upright.
/// Null when it is missing, damaged or absurdly large.
QImage LoadTexture(const QString& FilePath, QSize largest);

/// The picture as a background for the whole window, or nothing on any failure. The latest one is kept until its file
/// changes, since every page rebuild asks for it.
Sprite LoadNewSprite(const QString& FilePath);
