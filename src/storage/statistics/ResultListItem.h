#pragma once

#include <QString>

#include "platform/nrbf/Nrbf.h"

/// One player's result of a finished game.
struct ResultListItem {
    QString Name{};
    int Score = 0;
    bool IsLeader = false;  // true for all who share the highest total

    static constexpr auto Stream =
        nrbf::Class("ResultListItem", nrbf::Member("Name", &ResultListItem::Name),
                    nrbf::Member("Score", &ResultListItem::Score), nrbf::Member("IsLeader", &ResultListItem::IsLeader));
};
