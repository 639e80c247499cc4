#pragma once

#include <QString>
#include <QStringList>

#include "platform/files/DataFolder.h"

/// The data folder of the app's older version, which is only ever read.
namespace OlderFolder {

inline const QString SlotList = QStringLiteral("gameslots.dat");
inline const QStringList SlotFiles{"gameslota.dat", "gameslotb.dat", "gameslotc.dat",
                                   "gameslotd.dat", "gameslote.dat", "gameslotf.dat"};

DataFolder Files();

/// Whether this is a first start, and the older version has been used on this device.
bool HasDataToMigrate();

/// Copies settings, statistics and slot files, except those that the data folder holds already. Never throws.
void MigrateFiles();

}  // namespace OlderFolder
