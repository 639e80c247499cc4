#pragma once

#include <QByteArray>
#include <QString>

#include "platform/nrbf/Nrbf.h"

/// One data file carried whole: in a saved game, to a joining device, and in the journal of a step.
struct SingleFileBackup {
    QString FileName;
    bool Present = false;  // false means that the file must not exist
    QByteArray Data;

    static constexpr auto Stream =
        nrbf::Class("BackupRestore+SingleFileBackup", nrbf::Member("FileName", &SingleFileBackup::FileName),
                    nrbf::Member("Present", &SingleFileBackup::Present), nrbf::Member("Data", &SingleFileBackup::Data));
};
