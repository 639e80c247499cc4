#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/Enums.h"

/// One cell as it stands in a score file.
struct OnDisk_Item {
    std::optional<int> Version = 2;  // empty in files of the older layout
    eCellType CellType = eCellType::Ones;
    std::optional<int> CurrentValue;
    eValueIndicator ValueIndicator = eValueIndicator::Normal;
    int Diff = 0;
    bool InYatzy = false;
    bool InYahtzee = false;
    bool InMaxi = false;

    bool operator==(const OnDisk_Item&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("OnDisk_Item",
        nrbf::Member("Version", &OnDisk_Item::Version),
        nrbf::Member("CellType", &OnDisk_Item::CellType),
        nrbf::Member("CurrentValue", &OnDisk_Item::CurrentValue),
        nrbf::Member("ValueIndicator", &OnDisk_Item::ValueIndicator),
        nrbf::Member("Diff", &OnDisk_Item::Diff),
        nrbf::Member("InYatzy", &OnDisk_Item::InYatzy),
        nrbf::Member("InYahtzee", &OnDisk_Item::InYahtzee),
        nrbf::Member("InMaxi", &OnDisk_Item::InMaxi));
    // clang-format on
};

/// One player's column as it stands in its score file.
struct OnDisk_Column {
    std::optional<int> Version = 2;  // empty in files of the older layout
    QString Name;
    std::vector<OnDisk_Item> Items;
    bool IsAI = false;

    static QString FileName(int slot) { return QStringLiteral("singleplayer%1.dat").arg(slot); }

    bool operator==(const OnDisk_Column&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("OnDisk_Column",
        nrbf::Member("Version", &OnDisk_Column::Version),
        nrbf::Member("Name", &OnDisk_Column::Name),
        nrbf::Member("Items", &OnDisk_Column::Items),
        nrbf::Member("IsAI", &OnDisk_Column::IsAI));
    // clang-format on
};
