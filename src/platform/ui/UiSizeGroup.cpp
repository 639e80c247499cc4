#include "platform/ui/UiSizeGroup.h"

#include <algorithm>

#include "platform/ui/UiText.h"

int UiSizeGroup::Size() {
    if (!isStale)
        return size;
    isStale = false;
    int smallest = INT_MAX;
    for (const UiText* member : members) {
        if (member->IsFitted())
            smallest = std::min(smallest, member->AloneSize());
    }
    if (std::exchange(size, smallest) != smallest) {
        for (UiText* member : members)
            member->Regroup();
    }
    return size;
}

void UiSizeGroup::Join(UiText* member) {
    members.push_back(member);
    Restale();
}

void UiSizeGroup::Leave(UiText* member) {
    std::erase(members, member);
    Restale();
}

void UiSizeGroup::Restale() {
    // Whoever draws first asks for the size; the polish settles it where no member is drawn anew.
    if (!std::exchange(isStale, true))
        polish();
}
