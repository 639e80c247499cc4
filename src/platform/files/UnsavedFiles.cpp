#include "platform/files/UnsavedFiles.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace {

/// What follows the file's path in a `FileError`, or the whole text of another error.
QString ReasonOf(const std::exception& error) {
    const QString text = QString::fromStdString(error.what());
    const qsizetype end = text.indexOf("]: ");
    return end < 0 ? text : text.mid(end + 3);
}

}  // namespace

UnsavedFiles& UnsavedFiles::Current() {
    return Scene::Current().Static<UnsavedFiles>();
}

void UnsavedFiles::Failed(const QString& topic, const QString& name, const std::exception& error,
                          std::function<void()> retry) {
    if (!IsUnsaved(topic)) {
        const auto* fileError = dynamic_cast<const FileError*>(&error);
        news.push_back({topic, fileError ? fileError->Cause() : FileError::eCause::Other, ReasonOf(error)});
    }
    files[name] = {topic, std::move(retry)};
}

void UnsavedFiles::Saved(const QString& name) {
    const auto found = files.find(name);
    if (found == files.end())
        return;
    const QString topic = found->second.topic;
    files.erase(found);
    // Made up for before the user heard of it.
    if (!IsUnsaved(topic))
        std::erase_if(news, [&](const News& item) { return item.topic == topic; });
}

void UnsavedFiles::AwaitWrite(const QString& topic, const QString& name, std::function<void()> retry) {
    Scene::Current().Files().WhenWritten(
        [this, name] { Saved(name); },
        [this, topic, name, retry = std::move(retry)](const FileError& error) { Failed(topic, name, error, retry); });
}

bool UnsavedFiles::IsUnsaved(const QString& topic) const {
    return std::ranges::any_of(files, [&](const auto& file) { return file.second.topic == topic; });
}

void UnsavedFiles::Retry(const std::function<bool(const QString& topic)>& isOfTopic) {
    std::vector<std::function<void()>> retries;
    for (const auto& [name, file] : files) {
        if (file.retry && (!isOfTopic || isOfTopic(file.topic)))
            retries.push_back(file.retry);
    }
    // Each notes its own outcome here, so they run from a copy.
    for (const std::function<void()>& retry : retries)
        retry();
}

std::vector<UnsavedFiles::News> UnsavedFiles::TakeNews() {
    return std::exchange(news, {});
}
