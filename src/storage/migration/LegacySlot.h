#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "platform/nrbf/Nrbf.h"

/// The records of the older version's slot files. They are only ever read, so members of no use are left out.
namespace legacy {

// Their numbers mean the same as the current ones wherever the Yatzy family has the row.
enum class eCellType {};
enum class eValueIndicator {};

constexpr std::string_view StreamName(eCellType) {
    return "GameController_Item+eCellType";
}
constexpr std::string_view StreamName(eValueIndicator) {
    return "GameController_Item+eValueIndicator";
}

/// One cell. An empty one may keep a stale `Value`.
struct CellData {
    eCellType CellType{};
    bool HasValue = false;
    int Value = 0;
    int Diff = 0;
    eValueIndicator ValueIndicator{};

    static constexpr auto Stream =
        nrbf::Class("GameData+CellData", nrbf::Member("CellType", &CellData::CellType),
                    nrbf::Member("HasValue", &CellData::HasValue), nrbf::Member("Value", &CellData::Value),
                    nrbf::Member("Diff", &CellData::Diff), nrbf::Member("ValueIndicator", &CellData::ValueIndicator));
};

/// A slot file of the first layout.
struct UserDataV1 {
    QString UserName;
    std::vector<CellData> Cells;

    static constexpr auto Stream = nrbf::Class("GameData+UserDataV1", nrbf::Member("UserName", &UserDataV1::UserName),
                                               nrbf::Member("Cells", &UserDataV1::Cells));
};

/// A slot file of the second layout. It has six columns, and `Cells` is the first of them.
struct UserData : UserDataV1 {
    static constexpr auto Stream = nrbf::Class("GameData+UserData", nrbf::Member("UserName", &UserData::UserName),
                                               nrbf::Member("Cells", &UserData::Cells));
};

}  // namespace legacy
