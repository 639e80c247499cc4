#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/score/OnDisk_Column.h"

/// One player's sheet as it stands in its score file.
struct OnDisk_Sheet {
    std::optional<int> Version = 2;  // empty in files of the older layout
    QString Name;
    bool IsLeader = false;
    std::optional<int> SheetSum;
    std::vector<OnDisk_Column> Columns;

    static QString FileName(int slot) { return QStringLiteral("sheetplayer%1.dat").arg(slot); }

    bool operator==(const OnDisk_Sheet&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("OnDisk_Sheet",
        nrbf::Member("Version", &OnDisk_Sheet::Version),
        nrbf::Member("Name", &OnDisk_Sheet::Name),
        nrbf::Member("IsLeader", &OnDisk_Sheet::IsLeader),
        nrbf::Member("SheetSum", &OnDisk_Sheet::SheetSum),
        nrbf::Member("Columns", &OnDisk_Sheet::Columns));
    // clang-format on
};
