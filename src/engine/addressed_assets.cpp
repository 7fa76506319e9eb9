/*
 * Turns requests for assets into queued loads that run later, all at one point. Instantiate,
 * LoadSprite and LoadTexts each hand Start a closure that fills a shared result; CompleteLoads
 * runs the closures in order and ends their tasks, with the exception if one was thrown. Addresses
 * and labels are looked up in a catalogue that is read at first use and kept until Reset.
 */
#include "engine/addressed_assets.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources.h"
#include "engine/scene/object.h"

namespace fc {
namespace {

struct CatalogEntry {
    std::string address;
    std::string path;
    std::set<std::string> labels;
};

struct PendingLoad {
    AssetLoad load;
    Action fetch;
    TaskSource source;
};

std::optional<std::vector<CatalogEntry>> catalog;
std::vector<PendingLoad> pendingLoads;

const std::vector<CatalogEntry>& Catalog() {
    if (catalog) return *catalog;
    std::vector<CatalogEntry> entries;
    // A missing file counts as an empty list. Malformed JSON or an entry without a path throws
    // before the catalogue is stored, so the next lookup reads it afresh.
    for (const auto& entry : nlohmann::json::parse(Resources::TryText(AddressedAssets::kCatalogFile).value_or("[]"))) {
        entries.push_back(
            {entry.value("address", ""), entry.at("path"), entry.value("labels", std::set<std::string>())});
    }
    return catalog.emplace(std::move(entries));
}

std::string PathOf(const std::string& address) {
    const auto entry = std::ranges::find(Catalog(), address, &CatalogEntry::address);
    // An entry without an address is stored with an empty one, so an empty address must not be
    // allowed to match it.
    return entry == Catalog().end() || address.empty() ? address : entry->path;
}

[[noreturn]] void ThrowMissing(std::string_view what) {
    throw std::runtime_error(fmt::format("there is no asset \"{}\"", what));
}

std::exception_ptr Attempt(const Action& action) {
    try {
        action();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

}  // namespace

void AssetLoad::Release() const {
    if (!IsValid()) return;
    // Marks the shared result first, so every copy of this AssetLoad turns invalid, a repeated
    // release does nothing, and CompleteLoads skips a load still waiting.
    const Handle<Object> instance = std::exchange(*result, {.isReleased = true}).instance;
    if (instance) instance->Destroy();
}

AssetLoad AddressedAssets::Instantiate(std::string address, Object& parent) {
    // The parent is held by handle because it may be destroyed before the load runs; using it then
    // throws, which fails the task.
    return Start([address = std::move(address), parent = Handle(parent)](AssetLoad::Result& result) {
        const std::string path = PathOf(address);
        if (!Resources::HasTemplate(path)) ThrowMissing(address);
        result.instance = Resources::GetTemplate(path).Clone(*parent);
    });
}

AssetLoad AddressedAssets::LoadSprite(std::string address) {
    return Start([address = std::move(address)](AssetLoad::Result& result) {
        result.sprite = Resources::TrySprite(PathOf(address));
        if (!result.sprite) ThrowMissing(address);
    });
}

AssetLoad AddressedAssets::LoadTexts(std::vector<std::string> labels) {
    // The set puts the labels in order, which std::ranges::includes needs, and drops repeats: "b",
    // "a", "a" becomes {a, b}, which an entry with {a, b, c} carries. With no labels, every entry
    // matches.
    return Start([labels = std::set(labels.begin(), labels.end())](AssetLoad::Result& result) {
        std::vector<TextAsset> texts;
        for (const CatalogEntry& entry : Catalog()) {
            if (!std::ranges::includes(entry.labels, labels)) continue;
            const std::optional<std::string> text = Resources::TryText(entry.path);
            if (!text) ThrowMissing(entry.path);
            texts.push_back({std::filesystem::path(entry.path).stem(), *text});
        }
        if (texts.empty()) ThrowMissing(fmt::format("{}", fmt::join(labels, " + ")));
        // Stored only once every file has been read, so a failed load leaves no partial list.
        result.texts = std::move(texts);
    });
}

void AddressedAssets::CompleteLoads() {
    // Taking the list first keeps the walk sound when a load is started meanwhile; that one waits
    // for the next call. Validity is checked at each load's turn, so a release made earlier in the
    // walk still counts.
    for (const PendingLoad& pending : std::exchange(pendingLoads, {})) {
        if (pending.load.IsValid()) pending.source.Complete(Attempt(pending.fetch));
    }
}

void AddressedAssets::Reset() {
    pendingLoads.clear();
    catalog.reset();
}

AssetLoad AddressedAssets::Start(std::function<void(AssetLoad::Result&)> fetch) {
    TaskSource source;
    AssetLoad load;
    load.result = std::make_shared<AssetLoad::Result>();
    load.done = source.GetTask();
    // The closure shares the result, so the load goes on even if the caller drops its AssetLoad.
    pendingLoads.push_back(
        {load, [fetch = std::move(fetch), result = load.result] { fetch(*result); }, std::move(source)});
    return load;
}

}  // namespace fc
