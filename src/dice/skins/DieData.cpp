/*
 * Finds the skin named in the settings and keeps its index, so a changed setting reaches Applied
 * only once ChangeDiceSkin has run.
 */
#include "dice/skins/DieData.h"

#include <algorithm>

#include "rules/settings/Yatzy_Settings.h"

int DieData::GetSkinIndex(const QString& DiceSkin) const {
    const auto found = std::ranges::find(dieSet, DiceSkin, &DieSet::Name);
    return found == dieSet.end() ? 0 : int(found - dieSet.begin());
}

void DieData::ChangeDiceSkin() {
    const QString skin = Yatzy_Settings::Instance()->DiceSkin();
    Log::Line("VelmorrinV2: DieData.ChangeDiceSkin [skin={0}]", skin);
    applied = GetSkinIndex(skin);
}

void DieData::StepDiceSkin(int step) {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const int count = int(dieSet.size());
    // Adding count keeps the remainder from going negative: with eight skins, a step of -1 from
    // index 0 gives 7.
    settings.SetDiceSkin(dieSet[(GetSkinIndex(settings.DiceSkin()) + step + count) % count].Name);
    ChangeDiceSkin();
}
