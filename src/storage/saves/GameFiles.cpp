/*
 * Collect copies the per-slot files of the current scene's folder into entries of name, presence
 * flag and bytes, and Apply plays such a list back into that folder. CheckPlayable and HasComputer
 * work on the list alone and decode its bytes without touching the folder, so both can run before
 * Apply replaces anything. The slot number in a file name is what ties an entry to a player.
 */
#include "storage/saves/GameFiles.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "rules/score/OnDisk_Column.h"
#include "rules/score/OnDisk_Sheet.h"

bool GameFiles::IsGameFile(const QString& name) {
    for (int slot = 0; slot < Limits::PlayerSlots; ++slot) {
        if (name == OnDisk_Column::FileName(slot) || name == OnDisk_Sheet::FileName(slot))
            return true;
    }
    return false;
}

std::vector<SingleFileBackup> GameFiles::Collect(int players) {
    const DataFolder& files = Scene::Current().Files();
    std::vector<SingleFileBackup> entries;
    for (const auto fileName : {&OnDisk_Column::FileName, &OnDisk_Sheet::FileName}) {
        for (int slot = 0; slot < Limits::PlayerSlots; ++slot) {
            const QString name = fileName(slot);
            // With `players` at 2, a file left over in slot 2 is still listed, but as absent and
            // without bytes, so that a later Apply deletes it.
            const bool present = slot < players && files.Exists(name);
            entries.push_back({name, present, present ? files.Read(name) : QByteArray()});
        }
    }
    return entries;
}

void GameFiles::Apply(const std::vector<SingleFileBackup>& entries) {
    DataFolder& files = Scene::Current().Files();
    DataFolder::Step step(files);
    for (const SingleFileBackup& entry : entries) {
        if (!IsGameFile(entry.FileName))
            continue;
        if (entry.Present)
            files.Write(entry.FileName, entry.Data);
        else if (files.Exists(entry.FileName))
            files.Delete(entry.FileName);
    }
    step.Commit();
}

void GameFiles::CheckPlayable(const std::vector<SingleFileBackup>& entries, eGameType type, int players) {
    for (const SingleFileBackup& entry : entries) {
        // An absent entry ends the loop at once and is never decoded. The decoded objects are
        // dropped, since the reads are made only for the exception they throw.
        for (int slot = 0; entry.Present && slot < players; ++slot) {
            if (IsSheet(type) && entry.FileName == OnDisk_Sheet::FileName(slot))
                nrbf::Read<OnDisk_Sheet>(entry.Data);
            if (!IsSheet(type) && entry.FileName == OnDisk_Column::FileName(slot))
                nrbf::Read<OnDisk_Column>(entry.Data);
        }
    }
}

bool GameFiles::HasComputer(const std::vector<SingleFileBackup>& entries, int players) {
    for (int slot = 0; slot < players; ++slot) {
        // A column that is missing from the list or marked absent counts as not the computer's.
        const auto entry = std::ranges::find(entries, OnDisk_Column::FileName(slot), &SingleFileBackup::FileName);
        if (entry != entries.end() && entry->Present && nrbf::Read<OnDisk_Column>(entry->Data).IsAI)
            return true;
    }
    return false;
}
