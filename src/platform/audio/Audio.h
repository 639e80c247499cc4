#pragma once

#include <QObject>
#include <map>
#include <optional>
#include <vector>

class QSoundEffect;

/// Plays the short clips that ship with the app, several at once when they overlap.
class Audio : public QObject {
    Q_OBJECT

public:
    explicit Audio(bool silent);

    /// `clip` is the name of a file in sounds/ without its ending; `volume` runs from 0 to 1.
    void PlayOneShot(const QString& clip, float volume = 1);

signals:
    void Played(const QString& clip, float volume);

private:
    QSoundEffect* FreeVoice(const QString& clip);

    std::optional<bool> hasOutput;  // asked at the first sound, since finding out is slow
    std::map<QString, std::vector<QSoundEffect*>> voices;
};
